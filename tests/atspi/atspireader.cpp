// atspireader PID: reads one application over AT-SPI the way a screen reader does.
//
// It listens to the events a screen reader listens to, moves the focus to the application's
// password field and prints "ready" once that focus has been reported to it, so everything
// the application does from then on reaches it. On "read" from its standard input it prints
// every node of the application, what a screen reader asks of a password field, and every
// event it got, then "end", and exits. Lines are tab-separated:
//   node <role> <name> <text>
//   password <way of reading> <text>
//   event <type> <source role> <detail1> <data>
#include <atspi/atspi.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

struct Reader {
    guint pid = 0;
    GMainLoop *loop = nullptr;
    AtspiAccessible *application = nullptr;
    AtspiAccessible *passwordField = nullptr;
    AtspiAccessible *otherField = nullptr;
    bool grabbing = false;
    bool passwordFocused = false;
    bool ready = false;
    std::vector<std::string> events;
};

Reader reader;

// One value per field: tabs and line breaks would split it.
std::string escaped(const char *text)
{
    std::string out;
    for (const char *c = text ? text : ""; *c; ++c) {
        if (*c == '\n')
            out += "\\n";
        else if (*c == '\t')
            out += "\\t";
        else if (*c == '\\')
            out += "\\\\";
        else
            out += *c;
    }
    return out;
}

// Takes ownership of a string that libatspi returned.
std::string taken(gchar *text)
{
    std::string out = escaped(text);
    g_free(text);
    return out;
}

void fail(const char *what)
{
    std::printf("error\t%s\n", what);
    std::exit(2);
}

AtspiAccessible *findApplication()
{
    AtspiAccessible *desktop = atspi_get_desktop(0);
    // Applications that joined since the last look are not in the cached children.
    atspi_accessible_clear_cache(desktop);
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible *child = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (child && atspi_accessible_get_process_id(child, nullptr) == reader.pid)
            return child;
        if (child)
            g_object_unref(child);
    }
    return nullptr;
}

// The password field and another text field, to move the focus between them.
void findFields(AtspiAccessible *node)
{
    const AtspiRole role = atspi_accessible_get_role(node, nullptr);
    if (role == ATSPI_ROLE_PASSWORD_TEXT && !reader.passwordField)
        reader.passwordField = static_cast<AtspiAccessible *>(g_object_ref(node));
    else if (role == ATSPI_ROLE_TEXT && !reader.otherField)
        reader.otherField = static_cast<AtspiAccessible *>(g_object_ref(node));
    const int count = atspi_accessible_get_child_count(node, nullptr);
    for (int i = 0; i < count; ++i) {
        if (AtspiAccessible *child = atspi_accessible_get_child_at_index(node, i, nullptr)) {
            findFields(child);
            g_object_unref(child);
        }
    }
}

void grabFocus(AtspiAccessible *node)
{
    if (AtspiComponent *component = atspi_accessible_get_component_iface(node)) {
        atspi_component_grab_focus(component, nullptr);
        g_object_unref(component);
    }
}

void becomeReady()
{
    reader.ready = true;
    std::printf("ready\n");
    std::fflush(stdout);
}

// Finds the application, then moves the focus to its password field. Until the application
// has taken in that this reader listens, it sends no events: each round moves the focus away
// and back until the password field's focus is reported. The focus is on the password field
// once a round is over.
gboolean step(gpointer)
{
    if (reader.ready)
        return G_SOURCE_REMOVE;
    if (!reader.application) {
        reader.application = findApplication();
        if (!reader.application)
            return G_SOURCE_CONTINUE;
        findFields(reader.application);
        if (!reader.passwordField)
            fail("no password field");
    }
    reader.grabbing = true;
    if (reader.otherField)
        grabFocus(reader.otherField);
    grabFocus(reader.passwordField);
    reader.grabbing = false;
    if (reader.passwordFocused)
        becomeReady();
    return reader.ready ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

void printTree(AtspiAccessible *node)
{
    std::string text;
    if (AtspiText *textInterface = atspi_accessible_get_text_iface(node)) {
        text = taken(atspi_text_get_text(textInterface, 0, -1, nullptr));
        g_object_unref(textInterface);
    }
    std::printf("node\t%s\t%s\t%s\n", taken(atspi_accessible_get_role_name(node, nullptr)).c_str(),
                taken(atspi_accessible_get_name(node, nullptr)).c_str(), text.c_str());
    const int count = atspi_accessible_get_child_count(node, nullptr);
    for (int i = 0; i < count; ++i) {
        if (AtspiAccessible *child = atspi_accessible_get_child_at_index(node, i, nullptr)) {
            printTree(child);
            g_object_unref(child);
        }
    }
}

// What a screen reader asks of a text field besides its whole text: the character, word
// and line at the caret (by the boundary calls, the ones Qt 5 answers), and the selected text.
void printPasswordReadings()
{
    AtspiText *text = atspi_accessible_get_text_iface(reader.passwordField);
    if (!text)
        fail("password field without text");
    const int caret = atspi_text_get_caret_offset(text, nullptr);
    const struct {
        const char *name;
        AtspiTextBoundaryType boundary;
    } ways[] = {{"char", ATSPI_TEXT_BOUNDARY_CHAR},
                {"word", ATSPI_TEXT_BOUNDARY_WORD_START},
                {"line", ATSPI_TEXT_BOUNDARY_LINE_START}};
    for (const auto &way : ways) {
        // Before the caret: the caret sits after the last typed character.
        if (AtspiTextRange *range =
                atspi_text_get_text_at_offset(text, caret - 1, way.boundary, nullptr)) {
            std::printf("password\t%s\t%s\n", way.name, escaped(range->content).c_str());
            g_free(range->content);
            g_free(range);
        }
    }
    const int length = atspi_text_get_character_count(text, nullptr);
    atspi_text_set_selection(text, 0, 0, length, nullptr);
    if (AtspiRange *selection = atspi_text_get_selection(text, 0, nullptr)) {
        std::printf("password\tselection\t%s\n",
                    taken(atspi_text_get_text(text, selection->start_offset, selection->end_offset,
                                              nullptr))
                        .c_str());
        g_free(selection);
    }
    g_object_unref(text);
}

void onEvent(const AtspiEvent *event)
{
    if (!event->source)
        return;
    std::string data;
    if (G_VALUE_HOLDS_STRING(&event->any_data))
        data = escaped(g_value_get_string(&event->any_data));
    const std::string role = taken(atspi_accessible_get_role_name(event->source, nullptr));
    reader.events.push_back(std::string(event->type) + '\t' + role + '\t' +
                            std::to_string(event->detail1) + '\t' + data);
    if (!reader.ready && role == "password text" &&
        g_str_equal(event->type, "object:state-changed:focused") && event->detail1 == 1) {
        reader.passwordFocused = true;
        if (!reader.grabbing)
            becomeReady();
    }
}

gboolean onInput(GIOChannel *channel, GIOCondition, gpointer)
{
    gchar *line = nullptr;
    const GIOStatus status = g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr);
    const bool read = status == G_IO_STATUS_NORMAL && g_str_has_prefix(line, "read");
    g_free(line);
    if (status == G_IO_STATUS_AGAIN)
        return G_SOURCE_CONTINUE;
    if (!read || !reader.ready)
        fail("asked to read before it was ready");
    printTree(reader.application);
    printPasswordReadings();
    // Events sent before the answers above are queued behind them.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    for (const std::string &event : reader.events)
        std::printf("event\t%s\n", event.c_str());
    std::printf("end\n");
    std::fflush(stdout);
    g_main_loop_quit(reader.loop);
    return G_SOURCE_REMOVE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        fail("usage: atspireader PID");
    reader.pid = static_cast<guint>(std::strtoul(argv[1], nullptr, 10));
    if (atspi_init() > 1)
        fail("no accessibility bus");
    AtspiEventListener *listener = atspi_event_listener_new_simple(onEvent, nullptr);
    // The focus last: once its events arrive, the application sends the others too.
    const char *types[] = {"object:text-changed", "object:text-caret-moved",
                           "object:text-selection-changed", "object:property-change",
                           "object:state-changed"};
    for (const char *type : types) {
        if (!atspi_event_listener_register(listener, type, nullptr))
            fail("cannot listen");
    }
    reader.loop = g_main_loop_new(nullptr, FALSE);
    GIOChannel *input = g_io_channel_unix_new(0);
    g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP), onInput, nullptr);
    g_timeout_add(200, step, nullptr);
    step(nullptr);
    g_main_loop_run(reader.loop);
    return 0;
}
