// X11 measurements for the benchmark, on an X server without a window manager:
//
//   vandrel-bench-probe first-frame WIDTHxHEIGHT RESULT-FILE -- PROGRAM [ARGUMENTS...]
//       Becomes PROGRAM (same process id, so the caller can wait for it) while a forked
//       watcher times, from just before the exec, the map of PROGRAM's top-level window
//       of that size and its first complete frame: the first screen grab whose content then
//       stays unchanged for a while and is not a single colour. The watcher writes
//       "window=ID map_ms=N frame_ms=N" into RESULT-FILE.
//   vandrel-bench-probe ping WINDOW OUTPUT-FILE [INTERVAL-MS]
//       Sends _NET_WM_PING to WINDOW every INTERVAL-MS (default 5) until SIGINT, SIGTERM or
//       the window's end, and writes one line per answer: the wall-clock time the ping was
//       sent and its latency, both in milliseconds. A ping still unanswered at the end is
//       written as "pending". The longest latency is the longest the window's GUI thread
//       did not handle events.
//   vandrel-bench-probe close WINDOW
//       Asks WINDOW to close, as a window manager's close button does.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

// A frame counts as complete once it has stayed unchanged this long; shorter than the
// half-second blink of a text cursor.
constexpr auto stableFor = std::chrono::milliseconds(300);
constexpr auto firstFrameTimeout = std::chrono::seconds(120);

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

long long wallClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Display *openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "vandrel-bench-probe: cannot open the display\n");
        std::exit(1);
    }
    XSetErrorHandler(ignoreXErrors);
    return display;
}

Window windowArgument(const char *text)
{
    return static_cast<Window>(std::strtoul(text, nullptr, 0));
}

struct Grab {
    bool ok = false;
    unsigned long long hash = 0;
    bool singleColour = true;
};

Grab grabWindow(Display *display, Window window, int width, int height)
{
    Grab grab;
    XImage *image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return grab;
    const unsigned long first = XGetPixel(image, 0, 0);
    unsigned long long hash = 1469598103934665603ULL;
    for (int y = 0; y < height; ++y) {
        const char *row = image->data + static_cast<long>(y) * image->bytes_per_line;
        for (int x = 0; x + 8 <= image->bytes_per_line; x += 8) {
            unsigned long long word;
            std::memcpy(&word, row + x, sizeof word);
            hash = (hash ^ word) * 1099511628211ULL;
        }
        if (grab.singleColour) {
            for (int x = 0; x < width && grab.singleColour; x += 7)
                grab.singleColour = XGetPixel(image, x, y) == first;
        }
    }
    XDestroyImage(image);
    grab.ok = true;
    grab.hash = hash;
    return grab;
}

bool isWindowOfSize(Display *display, Window window, int width, int height)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.width == width &&
           attributes.height == height && !attributes.override_redirect;
}

void writeResult(const std::string &path, const std::string &text)
{
    const std::string temporary = path + ".part";
    if (FILE *file = std::fopen(temporary.c_str(), "w")) {
        std::fputs(text.c_str(), file);
        std::fclose(file);
        std::rename(temporary.c_str(), path.c_str());
    }
}

// The watcher's side of first-frame.
int watchFirstFrame(Display *display, Clock::time_point start, int width, int height,
                    const std::string &resultPath)
{
    const auto deadline = start + firstFrameTimeout;
    Window window = 0;
    double mapMs = 0;
    while (!window) {
        if (Clock::now() > deadline) {
            writeResult(resultPath, "error=no-window\n");
            return 1;
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify &&
                isWindowOfSize(display, event.xmap.window, width, height)) {
                window = event.xmap.window;
                mapMs = millisecondsBetween(start, Clock::now());
                break;
            }
        }
        if (!window) {
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, 50);
        }
    }

    unsigned long long shownHash = 0;
    Clock::time_point shownSince;
    while (Clock::now() < deadline) {
        const auto before = Clock::now();
        const Grab grab = grabWindow(display, window, width, height);
        if (!grab.ok) {
            writeResult(resultPath, "error=window-gone\n");
            return 1;
        }
        if (grab.hash != shownHash) {
            shownHash = grab.hash;
            shownSince = before;
        } else if (!grab.singleColour && Clock::now() - shownSince >= stableFor) {
            char text[160];
            std::snprintf(text, sizeof text, "window=0x%lx map_ms=%.1f frame_ms=%.1f\n", window,
                          mapMs, millisecondsBetween(start, shownSince));
            writeResult(resultPath, text);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    writeResult(resultPath, "error=no-stable-frame\n");
    return 1;
}

int firstFrame(int argc, char *argv[])
{
    int width = 0;
    int height = 0;
    if (argc < 6 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 ||
        std::strcmp(argv[4], "--") != 0) {
        std::fprintf(stderr, "usage: %s first-frame WIDTHxHEIGHT RESULT-FILE -- PROGRAM...\n",
                     argv[0]);
        return 2;
    }
    Display *display = openDisplay();
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const auto start = Clock::now();
    const pid_t watcher = fork();
    if (watcher < 0) {
        std::perror("fork");
        return 1;
    }
    if (watcher == 0)
        _exit(watchFirstFrame(display, start, width, height, argv[3]));
    execvp(argv[5], argv + 5);
    std::perror(argv[5]);
    return 127;
}

bool advertisesPing(Display *display, Window window, Atom ping)
{
    Atom *protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        for (int i = 0; i < count; ++i)
            found = found || protocols[i] == ping;
        XFree(protocols);
    }
    return found;
}

int ping(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ping WINDOW OUTPUT-FILE [INTERVAL-MS]\n", argv[0]);
        return 2;
    }
    const Window window = windowArgument(argv[2]);
    const auto interval = std::chrono::milliseconds(argc > 4 ? std::atoi(argv[4]) : 5);
    Display *display = openDisplay();
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    if (!advertisesPing(display, window, pingAtom)) {
        std::fprintf(stderr, "vandrel-bench-probe: window 0x%lx does not answer _NET_WM_PING\n",
                     window);
        return 3;
    }
    FILE *output = std::fopen(argv[3], "w");
    if (!output) {
        std::perror(argv[3]);
        return 1;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // Qt sends the answers to the root window for its structure events; the root's
    // substructure events tell when the window ends.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);

    struct Sent {
        Clock::time_point at;
        long long wallMs;
    };
    std::map<long, Sent> outstanding;
    long nextId = 1;
    auto nextPing = Clock::now();
    bool windowGone = false;
    while (!stopRequested && !windowGone) {
        if (Clock::now() >= nextPing) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(pingAtom);
            event.xclient.data.l[1] = nextId;
            event.xclient.data.l[2] = static_cast<long>(window);
            outstanding[nextId++] = {Clock::now(), wallClockMs()};
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            nextPing += interval;
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                windowGone = true;
            } else if (event.type == ClientMessage && event.xclient.window == root &&
                       static_cast<Atom>(event.xclient.data.l[0]) == pingAtom) {
                const auto sent = outstanding.find(event.xclient.data.l[1]);
                if (sent == outstanding.end())
                    continue;
                std::fprintf(output, "%lld %.1f\n", sent->second.wallMs,
                             millisecondsBetween(sent->second.at, Clock::now()));
                outstanding.erase(sent);
            }
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextPing - Clock::now());
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(std::max<long long>(0, wait.count()))) < 0 &&
            errno != EINTR)
            break;
    }
    // The ping sent first is the one unanswered longest.
    if (!outstanding.empty() && !windowGone) {
        const auto &oldest = outstanding.begin()->second;
        std::fprintf(output, "%lld %.1f pending\n", oldest.wallMs,
                     millisecondsBetween(oldest.at, Clock::now()));
    }
    std::fclose(output);
    XCloseDisplay(display);
    return 0;
}

int closeWindow(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s close WINDOW\n", argv[0]);
        return 2;
    }
    Display *display = openDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowArgument(argv[2]);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "first-frame")
        return firstFrame(argc, argv);
    if (command == "ping")
        return ping(argc, argv);
    if (command == "close")
        return closeWindow(argc, argv);
    std::fprintf(stderr, "usage: %s first-frame|ping|close ...\n", argv[0]);
    return 2;
}
