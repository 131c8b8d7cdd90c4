/*
 * Checks what a screen reader gets from the running main window. Each test loads the window afresh
 * with a RecordingLauncher, then puts the interface into a state through launcher setters and
 * emitted signals. tree() flattens the visible accessible nodes into "Role: name" lines and maps
 * each line to its node in m_nodes, so a test can ask that node for its description, state or
 * actions. Lookups in m_nodes are only valid after a fresh tree() call that follows the last state
 * change. cleanup fails a test that left QML warnings.
 */
#include "qmlharness.h"
#include "recordinglauncher.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace
{

// The enum's key name gives the role as a word, for example QAccessible::Button becomes "Button",
// which is the prefix the expected lines use.
QString roleName(QAccessible::Role role)
{
    const QMetaObject &meta = QAccessible::staticMetaObject;
    return QString::fromLatin1(meta.enumerator(meta.indexOfEnumerator("Role")).valueToKey(role));
}

// Every shown node below `node` as "Role: name".
void collect(QAccessibleInterface *node, QStringList &lines,
             QHash<QString, QAccessibleInterface *> &byLine)
{
    // The walk is depth first, so a node's line comes before the lines of its children.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // Skipping an invisible node also skips its whole subtree, because the recursion below is
        // never reached for it.
        if (!child || child->state().invisible)
            continue;
        QString line =
            roleName(child->role()) + QStringLiteral(": ") + child->text(QAccessible::Name);
        lines.append(line);
        // Two nodes with the same line keep both entries in `lines`, but `byLine` holds only the
        // later node, since insert replaces the earlier one.
        byLine.insert(line, child);
        collect(child, lines, byLine);
    }
}

} // namespace

// Walks the accessible tree of the running window, as a screen reader meets it.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesEveryControl_data();
    void namesEveryControl();
    void stateChangesRenameTheChannel();
    void pressActionPressesTheButton();
    void statesFollowTheControl();
    void startButtonFollowsItsState_data();
    void startButtonFollowsItsState();
    void keyHelpIsDescribedInWords();

private:
    QStringList tree(QWindow *window);

    std::unique_ptr<QmlHarness> m_ui;
    RecordingLauncher *m_launcher = nullptr;
    // Filled by tree(). It points into the accessible interfaces of the currently loaded windows,
    // so it is cleared before they go away.
    QHash<QString, QAccessibleInterface *> m_nodes;
};

void TestAccessibility::init()
{
    m_ui = std::make_unique<QmlHarness>();
    // Not deleted here: per QmlHarness::load, the engine takes ownership through the image
    // provider registration.
    m_launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(m_launcher));
}

void TestAccessibility::cleanup()
{
    m_nodes.clear();
    // The warnings are read while the harness still holds the log. The harness is destroyed before
    // the check, so a failing check does not skip the teardown.
    const QStringList warnings = m_ui->qmlWarnings();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QStringList TestAccessibility::tree(QWindow *window)
{
    QStringList lines;
    m_nodes.clear();
    // With no interface for the window, the list comes back empty and every later contains() check
    // fails and shows the empty tree.
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (root)
        collect(root, lines, m_nodes);
    return lines;
}

using Setup = std::function<void(RecordingLauncher *, QmlHarness *)>;
// Registering the type lets a callable that prepares a state serve as a data column. Each row then
// brings its own setup code.
Q_DECLARE_METATYPE(Setup)

void TestAccessibility::namesEveryControl_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");

    // The login screen needs no setup; the window is already showing it after init.
    QTest::newRow("login screen") << Setup([](RecordingLauncher *, QmlHarness *) {
    }) << QStringList{"Pane: Log in to Vandrel", "EditableText: User name",
                      "EditableText: Password",  "Button: Log in",
                      "Button: Sign up",         "Button: Donate",
                      "Button: Open Twitch",     "Button: Open Discord",
                      "Button: Open YouTube"};
    QTest::newRow("channel screen")
        << Setup([](RecordingLauncher *launcher, QmlHarness *ui) {
               // The channel screen is shown first. Each following step relies on it, and a failed
               // check returns from this lambda only.
               QVERIFY(ui->showChannelScreen(launcher));
               // This is the worked case for the expected lines below. Channels 0 and 1 are marked
               // as answered "no". Channel 0 then becomes available and goes live with "Chess",
               // the title at index 0. Channel 1 stays offline, and channels with indexes 2 and 5,
               // never answered, read "checking".
               launcher->setCheckedChannels({0, 1});
               launcher->setChannelGames({"Chess", "", "", "", "", ""});
               emit launcher->controlConnectionAvailable(0);
               emit launcher->channelOnline(0, QStringLiteral("Vandrel_TV"));
               emit launcher->channelOffline(1, QStringLiteral("Vandrel_live"));
           })
        << QStringList{"Pane: Channels",
                       "Button: Order a game",
                       "Graphic: Vandrel_TV, online, showing Chess",
                       "Graphic: Vandrel_live, offline",
                       "Graphic: Channel 3, checking",
                       "Graphic: Channel 6, checking",
                       "Button: Start Vandrel_TV, online, showing Chess",
                       "Button: Start Vandrel_live, offline",
                       "Button: Start Channel 3, checking",
                       "Button: Start Channel 6, checking"};
    QTest::newRow("login busy, password not kept")
        << Setup([](RecordingLauncher *launcher, QmlHarness *) {
               launcher->setLoginBusy(true);
               launcher->setPasswordNotRemembered(true);
           })
        << QStringList{"Button: Log in", "Animation: Logging in",
                       "StaticText: Your password was not remembered: no keyring is available on "
                       "this desktop"};
    QTest::newRow("login failure")
        << Setup([](RecordingLauncher *launcher, QmlHarness *) {
               // An empty password is enough: the expected dialog text depends only on the failure
               // report.
               emit launcher->loginFailed(QStringLiteral("alice"), QString());
           })
        << QStringList{
               "Dialog: Invalid username or password\nThe site did not accept this user name "
               "and password. Please check them and try again.",
               "Button: Ok"};
    QTest::newRow("update")
        << Setup([](RecordingLauncher *launcher, QmlHarness *) {
               emit launcher->updateRequired(QStringLiteral("0.8"),
                                             QStringLiteral("https://dl.test/"));
           })
        << QStringList{"Dialog: Warning! You are using Vandrel launcher version 0.7 while "
                       "version 0.8 is available. You should upgrade to continue.\n"
                       "You can download the last version at\nhttps://dl.test/",
                       "Button: Upgrade"};
}

// Each row's expected lines must all appear, but other lines may appear too; only the
// unnamed-control rule below covers the rest.
void TestAccessibility::namesEveryControl()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);

    setup(m_launcher, m_ui.get());
    // Waiting for a focused item ensures the window is up and active before its tree is read.
    QTRY_VERIFY(m_ui->window()->activeFocusItem());
    const QStringList lines = tree(m_ui->window());
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line + "\nnot in:\n" + lines.join('\n')));
    // No control is left unnamed.
    for (const QString &line : lines) {
        // A line ending in ": " has an empty name, for example "Button: ". Only buttons and text
        // fields are held to this rule.
        if (line.startsWith(QLatin1String("Button:")) ||
            line.startsWith(QLatin1String("EditableText:")))
            QVERIFY2(!line.endsWith(QLatin1String(": ")), qPrintable(line));
    }
}

void TestAccessibility::stateChangesRenameTheChannel()
{
    QVERIFY(m_ui->showChannelScreen(m_launcher));
    QStringList lines = tree(m_ui->window());
    QVERIFY(lines.contains("Graphic: Channel 3, checking"));
    // Before any answer, the start button explains why it cannot be used yet.
    QCOMPARE(m_nodes.value("Button: Start Channel 3, checking")->text(QAccessible::Description),
             QStringLiteral("The channel can be started once it is online."));

    // The sequence is: an offline report that carries the channel's name, then a "no" answer from
    // setCheckedChannels, then an available report. The expected lines use the reported name and
    // read "online", following the last control answer.
    emit m_launcher->channelOffline(2, QStringLiteral("Vandrel_chat"));
    m_launcher->setCheckedChannels({2});
    emit m_launcher->controlConnectionAvailable(2);
    lines = tree(m_ui->window());
    QVERIFY(lines.contains("Graphic: Vandrel_chat, online"));
    QVERIFY(lines.contains("Button: Start Vandrel_chat, online"));
    QCOMPARE(m_nodes.value("Button: Start Vandrel_chat, online")->text(QAccessible::Description),
             QStringLiteral("Starts the game stream of this channel."));

    // The same nodes must rename themselves once more when the answer turns to "no".
    emit m_launcher->controlConnectionUnavailable(2);
    lines = tree(m_ui->window());
    QVERIFY(lines.contains("Graphic: Vandrel_chat, offline"));
    QVERIFY(lines.contains("Button: Start Vandrel_chat, offline"));
}

void TestAccessibility::pressActionPressesTheButton()
{
    QVERIFY(m_ui->showChannelScreen(m_launcher));
    // Channel index 3, shown as "Channel 4", is answered available. Index 4, shown as "Channel 5",
    // keeps the "no" that setCheckedChannels gave it.
    m_launcher->setCheckedChannels({3, 4});
    emit m_launcher->controlConnectionAvailable(3);
    tree(m_ui->window());
    // Drops whatever the screen called while appearing, so only the presses below are compared.
    m_launcher->clearCalls();
    for (const QString &line :
         {QStringLiteral("Button: Order a game"), QStringLiteral("Button: Start Channel 4, online"),
          QStringLiteral("Button: Start Channel 5, offline")}) {
        QAccessibleInterface *button = m_nodes.value(line);
        QVERIFY2(button && button->actionInterface(), qPrintable(line));
        // The offline button is pressed as well, and the expected list shows that this press
        // records nothing.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(m_launcher->calls(), QStringList({"tryOrder()", "startGame(3)"}));
}

// What a screen reader asks of the password field besides its name: it names itself also
// with text in it and the focus on it.
void TestAccessibility::statesFollowTheControl()
{
    QQuickItem *passwordField = m_ui->item(QStringLiteral("loginForm.passwordField"));
    // The field gets text and focus first, so the checks cover the name and password state in that
    // situation, not only on an empty, unfocused field.
    passwordField->setProperty("text", QStringLiteral("Tr0ub4dor&3"));
    passwordField->forceActiveFocus();
    QAccessibleInterface *password = QAccessible::queryAccessibleInterface(passwordField);
    QVERIFY(password);
    QCOMPARE(password->text(QAccessible::Name), QStringLiteral("Password"));
    QVERIFY(password->state().passwordEdit);
}

void TestAccessibility::startButtonFollowsItsState_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QStringList>("calls");

    // Channel index 0 answered yes, so its button is usable and pressing it calls startGame(0).
    QTest::newRow("online") << Setup([](RecordingLauncher *launcher, QmlHarness *) {
        launcher->setCheckedChannels({0});
        emit launcher->controlConnectionAvailable(0);
    }) << "Button: Start Channel 1, online"
                            << true << QStringList{"startGame(0)"};
    // Index 1 answered no, so the row expects a disabled button with no recorded call.
    QTest::newRow("offline") << Setup([](RecordingLauncher *launcher, QmlHarness *) {
        launcher->setCheckedChannels({1});
    }) << "Button: Start Channel 2, offline"
                             << false << QStringList();
    // No setup: index 2 is never answered and stays in the checking state.
    QTest::newRow("checking") << Setup([](RecordingLauncher *, QmlHarness *) {})
                              << "Button: Start Channel 3, checking" << false << QStringList();
    // The node a screen reader already holds follows the button too.
    QTest::newRow("gone offline") << Setup([](RecordingLauncher *launcher, QmlHarness *ui) {
        launcher->setCheckedChannels({3});
        emit launcher->controlConnectionAvailable(3);
        // Asking for the button's interface before the change makes a node exist already, so the
        // row checks that an existing node follows the later "unavailable" report.
        QAccessible::queryAccessibleInterface(ui->item(QStringLiteral("mainForm.gameButtonFour")));
        emit launcher->controlConnectionUnavailable(3);
    }) << "Button: Start Channel 4, offline"
                                  << false << QStringList();
}

// A start button that cannot be used is reported disabled, is no place for the focus and
// offers no action; one that can be used is enabled, focusable and pressed by Press.
void TestAccessibility::startButtonFollowsItsState()
{
    QFETCH(Setup, setup);
    QFETCH(QString, line);
    QFETCH(bool, usable);
    QFETCH(QStringList, calls);

    // Unlike namesEveryControl, the screen is shown here before the row's setup, so each setup
    // only sets channel answers.
    QVERIFY(m_ui->showChannelScreen(m_launcher));
    setup(m_launcher, m_ui.get());
    tree(m_ui->window());
    QAccessibleInterface *node = m_nodes.value(line);
    QVERIFY2(node, qPrintable(line));
    QCOMPARE(node->role(), QAccessible::Button);
    QCOMPARE(bool(node->state().disabled), !usable);
    QCOMPARE(bool(node->state().focusable), usable);
    // Even a disabled button has an action interface; it offers an empty action list.
    QVERIFY(node->actionInterface());
    const QStringList expectedActions =
        usable ? QStringList{QAccessibleActionInterface::pressAction(),
                             QAccessibleActionInterface::setFocusAction()}
               : QStringList();
    QCOMPARE(node->actionInterface()->actionNames(), expectedActions);
    // A valid rectangle shows that the node reports on-screen geometry a screen reader can point
    // at.
    QVERIFY(node->rect().isValid());

    m_launcher->clearCalls();
    // Press is tried on unusable buttons too, and `calls` is empty for those rows.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_launcher->calls(), calls);
}

void TestAccessibility::keyHelpIsDescribedInWords()
{
    QVERIFY(m_ui->showChannelScreen(m_launcher));
    // The key press must reach the key input item, so the test waits until that item holds the
    // focus.
    QTRY_VERIFY(m_ui->property("mainForm.keysInput", "activeFocus").toBool());
    QTest::keyClick(m_ui->window(), Qt::Key_1, Qt::AltModifier);
    QWindow *help = nullptr;
    // The lambda is called on every retry of QTRY_VERIFY, and the assignment keeps the window it
    // found. The first visible top-level window other than the main one is taken to be the help.
    QTRY_VERIFY((help = [this]() -> QWindow * {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window != m_ui->window() && window->isVisible())
                return window;
        }
        return nullptr;
    }()));
    const QStringList lines = tree(help);
    QVERIFY2(lines.contains("Graphic: Hot keys and game pad keys"), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains("Button: Close"), qPrintable(lines.join('\n')));
    const QString description =
        m_nodes.value("Graphic: Hot keys and game pad keys")->text(QAccessible::Description);
    for (const char *key : {"Ctrl+Alt+Shift+Q", "Alt+3", "W, A, S and D", "arrow keys"})
        QVERIFY2(description.contains(QLatin1String(key)), key);
    const QString launcherKeys =
        QStringLiteral("Graphic: Keys and game controller buttons in the launcher");
    QVERIFY2(lines.contains(launcherKeys), qPrintable(lines.join('\n')));
    const QString launcherDescription = m_nodes.value(launcherKeys)->text(QAccessible::Description);
    for (const char *words : {"D-pad and left stick", "A button (Cross)", "B button (Circle)",
                              "Start button (Options)", "Typing needs a keyboard"})
        QVERIFY2(launcherDescription.contains(QLatin1String(words)), words);
    // Closing the help here keeps it from staying open, because this file's cleanup does not close
    // other windows.
    QMetaObject::invokeMethod(help, "close");
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
