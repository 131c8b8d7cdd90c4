/*
 * Drives the launcher's screens with SDL virtual game controllers attached inside the test
 * process, through a GamepadNavigator watching the window that QmlHarness loads with a
 * RecordingLauncher. Each input changes a virtual pad's state and then calls poll(), so the
 * navigator reads it at once. Time comes from a TestClock, so held-input repeats are stepped by
 * hand. init must run in a fixed order: load the window, start the navigator's source, announce a
 * joystick, set the clock, follow the launcher's sessions, then attach a pad and poll so it is
 * counted. Results are read as the focused item's object name, the shown focus rings, the
 * launcher's recorded calls and whether the key help window is up.
 */
#include "gamepad/gamepadnavigator.h"
#include "qmlharness.h"
#include "recordinglauncher.h"
#include "testclock.h"

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QtTest>
#include <SDL.h>
#include <algorithm>
#include <memory>

namespace
{

// A game controller of SDL's own making, attached inside this process: no device file,
// and SDL maps its buttons and axes one to one onto the game-controller layout.
class VirtualPad
{
public:
    // The description has every game-controller axis and button, so SDL's controller enums can be
    // used directly as this joystick's axis and button numbers.
    explicit VirtualPad(const char *name)
    {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&description);
        // When attaching fails, the index is negative and the pad stays unattached; init checks
        // isAttached() for the test pad.
        m_joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
    }
    ~VirtualPad() { detach(); }

    bool isAttached() const { return m_joystick != nullptr; }

    void detach()
    {
        if (!m_joystick)
            return;
        // The instance ID is taken before closing, because after SDL_JoystickClose the handle can
        // no longer be asked for it.
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        // The virtual device is detached through its device index, which is found by matching the
        // instance ID among the joysticks still listed.
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id)
                SDL_JoystickDetachVirtual(index);
        }
    }

    void setButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }

    // Each coordinate runs from -1 to 1 and is scaled to SDL's axis range. For example, 0.9 gives
    // Sint16(29490.3), which is 29490, and {} returns the stick to the centre.
    void setStick(QPointF position)
    {
        SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTX,
                                   Sint16(position.x() * 32767));
        SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTY,
                                   Sint16(position.y() * 32767));
    }

private:
    SDL_Joystick *m_joystick = nullptr;
};

using Positions = QList<QPointF>;

} // namespace

// Both screens, their popups and the key help driven by virtual game controllers: which
// control has the focus, whether its ring shows, and what the launcher was asked to do.
class TestGamepad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drive_data();
    void drive();
    void rightToLeft_data();
    void rightToLeft();
    void heldDirectionRepeatsLikeAKey();
    void stickDeadZone_data();
    void stickDeadZone();
    void ignoredWhileAGameStreams();
    void ignoredWhileTheWindowIsInactive();
    void controllersComeAndGo();
    void sdlOnlyOnceAJoystickIsSeen();

private:
    // Inputs by name, separated by spaces, each pressed and let go: the D-pad "Up", "Down",
    // "Left", "Right"; the buttons "A", "B", "Start"; the stick "Stick-Right" and so on.
    void use(const QString &inputs, VirtualPad *pad = nullptr);
    // Changes one button and polls at once, so the navigator sees exactly this one press or
    // release.
    void hold(VirtualPad &pad, SDL_GameControllerButton button, bool down);
    // The device notice the system gives when a controller comes or goes.
    void poll() { m_navigator->source()->poll(); }
    void showChannels(const QList<int> &online);
    QString focusedName() const;
    bool keyHelpShows() const;

    std::unique_ptr<QmlHarness> m_ui;
    RecordingLauncher *m_launcher = nullptr;
    std::unique_ptr<GamepadNavigator> m_navigator;
    std::unique_ptr<VirtualPad> m_pad;
    TestClock m_clock;
};

void TestGamepad::init()
{
    m_ui = std::make_unique<QmlHarness>();
    m_launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(m_launcher));
    // The login screen's first field must hold the focus before the navigator starts, so the first
    // input begins from a known place.
    QTRY_VERIFY(m_ui->property("loginForm.usernameField", "activeFocus").toBool());
    m_navigator = std::make_unique<GamepadNavigator>();
    // The source starts after the next frame. The test's pads are SDL's own, which the
    // system does not report: the test tells of them as the system's notice would.
    QTRY_VERIFY(m_navigator->source()->isStarted());
    m_navigator->source()->joystickSeen();
    QVERIFY(m_navigator->source()->isAvailable());
    // Set before any input, so repeat timing is measured on the test clock and not on real time.
    m_navigator->setClock(m_clock);
    m_navigator->followSessionsOf(m_launcher);
    m_pad = std::make_unique<VirtualPad>("Vandrel Test Pad");
    QVERIFY(m_pad->isAttached());
    poll();
    // The poll picks up the newly attached pad; a count of 1 shows the source sees it.
    QCOMPARE(m_navigator->source()->controllerCount(), 1);
}

void TestGamepad::cleanup()
{
    // rightToLeft sets the direction for the whole application, so it is put back here before the
    // next test loads its window.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    m_pad.reset();
    m_navigator.reset();
    // Warnings are read while the harness still holds its log. Windows other than the main one,
    // such as the key help, are closed before the harness goes.
    const QStringList warnings = m_ui->qmlWarnings();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window != m_ui->window())
            window->close();
    }
    m_ui.reset();
    // The check comes after the teardown, so a failure does not leave the window or its engine
    // alive.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestGamepad::use(const QString &inputs, VirtualPad *pad)
{
    static const QHash<QString, SDL_GameControllerButton> buttons = {
        {"Up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {"A", SDL_CONTROLLER_BUTTON_A},
        {"B", SDL_CONTROLLER_BUTTON_B},
        {"Start", SDL_CONTROLLER_BUTTON_START},
    };
    static const QHash<QString, QPointF> stick = {{"Stick-Up", {0, -1}},
                                                  {"Stick-Down", {0, 1}},
                                                  {"Stick-Left", {-1, 0}},
                                                  {"Stick-Right", {1, 0}}};
    VirtualPad &target = pad ? *pad : *m_pad;
    // Empty parts are skipped, so an empty input string presses nothing. Data rows use this to
    // check where the focus starts.
    const QStringList names = inputs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        // A person's presses are far apart: a window opened by one is active for the next.
        QCoreApplication::processEvents();
        if (stick.contains(name)) {
            // A stick input is a push and a return to the centre, each polled, so it acts like one
            // press and release.
            target.setStick(stick.value(name));
            poll();
            target.setStick({});
            poll();
            continue;
        }
        // An unknown name fails the test here, and the input is not pressed.
        QVERIFY2(buttons.contains(name), qPrintable(name));
        hold(target, buttons.value(name), true);
        hold(target, buttons.value(name), false);
    }
}

void TestGamepad::hold(VirtualPad &pad, SDL_GameControllerButton button, bool down)
{
    pad.setButton(button, down);
    poll();
}

void TestGamepad::showChannels(const QList<int> &online)
{
    QVERIFY(m_ui->showChannelScreen(m_launcher));
    // Only control answers are reported. The other channels keep no answer, and the data comments
    // count their start buttons as disabled.
    for (const int channel : online)
        emit m_launcher->controlConnectionAvailable(channel);
    // Waiting for the key input to take the focus shows the channel screen has settled. The calls
    // made while it appeared are then dropped.
    QTRY_COMPARE(focusedName(), QStringLiteral("keysInput"));
    m_launcher->clearCalls();
}

QString TestGamepad::focusedName() const
{
    // Gives an empty name when the focus window is not a Quick window, such as the other program's
    // window in ignoredWhileTheWindowIsInactive, or when it has no focused item.
    const auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    const QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    return focused ? focused->objectName() : QString();
}

bool TestGamepad::keyHelpShows() const
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow *window) {
        // The key help is found by its window title.
        return window->isVisible() && window->title() == QLatin1String("Controls");
    });
}

void TestGamepad::drive_data()
{
    QTest::addColumn<bool>("channelScreen");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("keyHelp");

    // Each row gives the screen, a popup to open (or ""), the inputs, the expected focused object
    // name, the expected launcher calls and whether the key help is showing.
    const QStringList none;
    // The login screen in reading order; a text field takes neither A nor the arrows.
    QTest::newRow("login: start") << false << ""
                                  << ""
                                  << "usernameField" << none << false;
    QTest::newRow("login: down") << false << ""
                                 << "Down"
                                 << "passwordField" << none << false;
    QTest::newRow("login: stick down") << false << ""
                                       << "Stick-Down"
                                       << "passwordField" << none << false;
    QTest::newRow("login: A on a field") << false << ""
                                         << "A"
                                         << "usernameField" << none << false;
    QTest::newRow("login: A on the password") << false << ""
                                              << "Down A"
                                              << "passwordField" << none << false;
    QTest::newRow("login: left leaves a field") << false << ""
                                                << "Down Left"
                                                << "usernameField" << none << false;
    // Two Downs reach the log in button from the user name field, and A on it logs in with empty
    // fields, which is recorded as "tryLogin(, )".
    QTest::newRow("login: log in") << false << ""
                                   << "Down Down A"
                                   << "loginButton" << QStringList{"tryLogin(, )"} << false;
    QTest::newRow("login: right to sign up")
        << false << ""
        << "Right Right Right A"
        << "signupButton" << QStringList{"trySignup()"} << false;
    QTest::newRow("login: key help") << false << ""
                                     << "Start"
                                     << "closeButton" << none << true;
    QTest::newRow("login: key help closed by B") << false << ""
                                                 << "Start B"
                                                 << "usernameField" << none << false;
    QTest::newRow("login: up to the donation button first in reading order")
        << false << ""
        << "Stick-Up A"
        << "donateButton" << QStringList{"tryDonate()"} << false;

    // The channel screen: channels 1, 3 and 6 are online, the other start buttons disabled.
    QTest::newRow("channels: shown") << true << ""
                                     << ""
                                     << "keysInput" << none << false;
    QTest::newRow("channels: order") << true << ""
                                     << "Down A"
                                     << "orderButton" << QStringList{"tryOrder()"} << false;
    QTest::newRow("channels: first start button")
        << true << ""
        << "Down Down A"
        << "gameButtonOne" << QStringList{"startGame(0)"} << false;
    // Starting from gameButtonOne, Right passes over the second button (index 1 is not online) to
    // the third, so A starts index 2.
    QTest::newRow("channels: right skips offline")
        << true << ""
        << "Down Down Right A"
        << "gameButtonThree" << QStringList{"startGame(2)"} << false;
    QTest::newRow("channels: stick to the last")
        << true << ""
        << "Stick-Down Stick-Down Stick-Right Stick-Right A"
        << "gameButtonSix" << QStringList{"startGame(5)"} << false;
    // Left from the sixth button goes back to the third, again passing over the disabled fourth
    // and fifth.
    QTest::newRow("channels: left back") << true << ""
                                         << "Down Down Right Right Left"
                                         << "gameButtonThree" << none << false;
    QTest::newRow("channels: up from a start button") << true << ""
                                                      << "Down Down Right Right Up"
                                                      << "orderButton" << none << false;
    QTest::newRow("channels: left of the first") << true << ""
                                                 << "Down Down Left"
                                                 << "orderButton" << none << false;
    QTest::newRow("channels: B does nothing") << true << ""
                                              << "Down B"
                                              << "orderButton" << none << false;
    QTest::newRow("channels: key help") << true << ""
                                        << "Start"
                                        << "closeButton" << none << true;
    QTest::newRow("channels: key help stays") << true << ""
                                              << "Start Down Stick-Left Start"
                                              << "closeButton" << none << true;
    QTest::newRow("channels: key help closed by B") << true << ""
                                                    << "Start B"
                                                    << "keysInput" << none << false;
    QTest::newRow("channels: key help closed by A") << true << ""
                                                    << "Start A"
                                                    << "keysInput" << none << false;

    // Popups over the channel screen, as after a session.
    QTest::newRow("popup: opened") << true << "controlConnectionFailed"
                                   << ""
                                   << "button" << none << false;
    QTest::newRow("popup: B closes") << true << "controlConnectionFailed"
                                     << "B"
                                     << "keysInput" << none << false;
    QTest::newRow("popup: A closes") << true << "startGameFailed"
                                     << "A"
                                     << "keysInput" << none << false;
    QTest::newRow("popup: directions stay inside") << true << "loginFailed"
                                                   << "Right Down Stick-Left"
                                                   << "button" << none << false;
    QTest::newRow("popup: no B for the update") << true << "updateRequired"
                                                << "B"
                                                << "button" << none << false;
    QTest::newRow("popup: update by A") << true << "updateRequired"
                                        << "A"
                                        << "keysInput" << QStringList{"quitUpdate()"} << false;
}

void TestGamepad::drive()
{
    QFETCH(bool, channelScreen);
    QFETCH(QString, popup);
    QFETCH(QString, inputs);
    QFETCH(QString, focused);
    QFETCH(QStringList, calls);
    QFETCH(bool, keyHelp);

    // Channel indexes 0, 2 and 5 are online, matching the "channels 1, 3 and 6" of the data
    // comment.
    if (channelScreen)
        showChannels({0, 2, 5});
    if (!popup.isEmpty()) {
        // The popup is opened by its own open method, as after a session, and the test waits until
        // it reports itself opened before any input.
        QVERIFY(QMetaObject::invokeMethod(m_ui->object(popup), "open"));
        QTRY_VERIFY(m_ui->property(popup, "opened").toBool());
    }

    use(inputs);
    // Without a window manager, no window takes the focus back when the key help closes.
    if (!keyHelp && QGuiApplication::focusWindow() != m_ui->window()) {
        m_ui->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_ui->window()));
    }
    QTRY_COMPARE(keyHelpShows(), keyHelp);
    if (!popup.isEmpty())
        QTRY_COMPARE(m_ui->property(popup, "visible").toBool(), focused == "button");
    QTRY_COMPARE(focusedName(), focused);
    auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    // No ring is expected on the key input; otherwise exactly the focused control shows its ring.
    QCOMPARE(QmlHarness::shownFocusRings(window->contentItem()),
             focused == "keysInput" ? QStringList() : QStringList{focused});
    QCOMPARE(m_launcher->calls(), calls);
    // The shot is named from the data tag, with each run of non-word characters replaced by "-".
    // For example, "login: down" becomes "gamepad-login-down".
    m_ui->saveShot(
        QStringLiteral("gamepad-") +
            QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-"),
        window);
}

void TestGamepad::rightToLeft_data()
{
    QTest::addColumn<bool>("channelScreen");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("calls");

    // Mirrored, the log in button is right of the sign up button, and channel 1 at the right.
    QTest::newRow("login: left to sign up") << false << "Left Left Left A"
                                            << "signupButton" << QStringList{"trySignup()"};
    // Mirrored, Left from gameButtonOne passes over the offline second button to the third, so A
    // starts index 2.
    QTest::newRow("channels: left skips offline")
        << true << "Down Down Left A"
        << "gameButtonThree" << QStringList{"startGame(2)"};
    // Right of the first start button leads to the order button, as Left does in the unmirrored
    // layout.
    QTest::newRow("channels: right of the first") << true << "Down Down Right"
                                                  << "orderButton" << QStringList();
}

// In a language written from right to left the directions follow the mirrored screens.
void TestGamepad::rightToLeft()
{
    QFETCH(bool, channelScreen);
    QFETCH(QString, inputs);
    QFETCH(QString, focused);
    QFETCH(QStringList, calls);
    // As Arabic sets it through Qt's own translation.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    if (channelScreen)
        showChannels({0, 2, 5});

    use(inputs);
    QTRY_COMPARE(focusedName(), focused);
    QCOMPARE(m_launcher->calls(), calls);
}

void TestGamepad::heldDirectionRepeatsLikeAKey()
{
    // All six channels are online, so every Right moves by exactly one button.
    showChannels({0, 1, 2, 3, 4, 5});
    use(QStringLiteral("Down Down"));
    QCOMPARE(focusedName(), QStringLiteral("gameButtonOne"));

    // The press moves the focus once at once. The repeat starts at exactly repeatDelayMs, not one
    // millisecond earlier, then follows every repeatIntervalMs. Releasing the button ends it,
    // however much time passes afterwards.
    hold(*m_pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    QCOMPARE(focusedName(), QStringLiteral("gameButtonTwo"));
    m_clock.advance(GamepadNavigator::repeatDelayMs - 1);
    poll();
    QCOMPARE(focusedName(), QStringLiteral("gameButtonTwo"));
    m_clock.advance(1);
    poll();
    QCOMPARE(focusedName(), QStringLiteral("gameButtonThree"));
    m_clock.advance(GamepadNavigator::repeatIntervalMs - 1);
    poll();
    QCOMPARE(focusedName(), QStringLiteral("gameButtonThree"));
    m_clock.advance(1);
    poll();
    QCOMPARE(focusedName(), QStringLiteral("gameButtonFour"));
    hold(*m_pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    m_clock.advance(10 * GamepadNavigator::repeatDelayMs);
    poll();
    QCOMPARE(focusedName(), QStringLiteral("gameButtonFour"));

    // A held button presses once, however long it is held.
    hold(*m_pad, SDL_CONTROLLER_BUTTON_A, true);
    m_clock.advance(10 * GamepadNavigator::repeatDelayMs);
    poll();
    hold(*m_pad, SDL_CONTROLLER_BUTTON_A, false);
    // gameButtonFour is channel index 3, pressed once although A was held for ten repeat delays.
    QCOMPARE(m_launcher->calls(), QStringList{"startGame(3)"});
}

void TestGamepad::stickDeadZone_data()
{
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<QString>("focused");

    // From the first start button, every channel online.
    QTest::newRow("resting off centre")
        << Positions{{0.2, 0.1}, {0.25, -0.2}, {0.1, 0.28}, {-0.2, 0}} << "gameButtonOne";
    QTest::newRow("short of the edge") << Positions{{0.45, 0.2}} << "gameButtonOne";
    QTest::newRow("pushed") << Positions{{0.9, 0}} << "gameButtonTwo";
    QTest::newRow("pushed and let go") << Positions{{0.9, 0}, {0, 0}} << "gameButtonTwo";
    QTest::newRow("wobbling while pushed")
        << Positions{{0.9, 0}, {0.4, 0}, {0.9, 0.1}, {0.35, 0.1}, {0.8, 0}} << "gameButtonTwo";
    QTest::newRow("pushed twice") << Positions{{0.9, 0}, {0.1, 0}, {0.9, 0}} << "gameButtonThree";
    QTest::newRow("round to the diagonal")
        << Positions{{0.9, 0.1}, {0.7, 0.7}, {0.6, 0.75}} << "gameButtonTwo";
    QTest::newRow("turned down") << Positions{{0.9, 0}, {0.1, 0.9}} << "gameButtonThree";
}

void TestGamepad::stickDeadZone()
{
    QFETCH(Positions, positions);
    QFETCH(QString, focused);

    showChannels({0, 1, 2, 3, 4, 5});
    use(QStringLiteral("Down Down"));
    for (const QPointF &position : positions) {
        m_pad->setStick(position);
        poll();
    }
    QCOMPARE(focusedName(), focused);
}

void TestGamepad::ignoredWhileAGameStreams()
{
    showChannels({0, 2, 5});
    use(QStringLiteral("Down Down A"));
    QCOMPARE(m_launcher->calls(), QStringList{"startGame(0)"});
    // Before the session the source is polling; the started report below turns this off.
    QVERIFY(m_navigator->source()->isPolling());

    emit m_launcher->moonlightClientStarted(QStringLiteral("moonlight"), {"stream"});
    QVERIFY(!m_navigator->source()->isPolling());
    // While the stream runs, neither D-pad, A nor Start has any effect: the focus, the recorded
    // calls and the key help stay as they were.
    use(QStringLiteral("Right A Start"));
    // Right is pressed during the game and is still held when the game stops, to check that it
    // neither counts as a press nor starts repeating afterwards.
    hold(*m_pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    QCOMPARE(focusedName(), QStringLiteral("gameButtonOne"));
    QCOMPARE(m_launcher->calls(), QStringList{"startGame(0)"});
    QVERIFY(!keyHelpShows());

    // What was held during the game does nothing afterwards.
    emit m_launcher->moonlightClientStopped();
    QVERIFY(m_navigator->source()->isPolling());
    m_clock.advance(10 * GamepadNavigator::repeatDelayMs);
    poll();
    hold(*m_pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    QCOMPARE(focusedName(), QStringLiteral("gameButtonOne"));
    // After the stop, fresh input works again: Right passes over the offline second button to the
    // third, and A starts index 2.
    use(QStringLiteral("Right A"));
    QCOMPARE(focusedName(), QStringLiteral("gameButtonThree"));
    QCOMPARE(m_launcher->calls(), QStringList({"startGame(0)", "startGame(2)"}));
}

void TestGamepad::ignoredWhileTheWindowIsInactive()
{
    showChannels({0, 2, 5});
    use(QStringLiteral("Down Down"));

    // Another program's window takes the focus.
    QRasterWindow other;
    other.resize(200, 100);
    other.show();
    other.requestActivate();
    // Waiting for the other window to become active ensures the main window has lost activation
    // before the polling state is checked.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!m_navigator->source()->isPolling());
    use(QStringLiteral("Right A"));
    poll();
    other.close();

    m_ui->window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_ui->window()));
    QVERIFY(m_navigator->source()->isPolling());
    // The presses made while the window was inactive left no trace: the focus did not move and
    // nothing was recorded.
    QCOMPARE(focusedName(), QStringLiteral("gameButtonOne"));
    QVERIFY(m_launcher->calls().isEmpty());
    use(QStringLiteral("Right A"));
    QCOMPARE(m_launcher->calls(), QStringList{"startGame(2)"});
}

void TestGamepad::controllersComeAndGo()
{
    const GamepadSource *source = m_navigator->source();
    // The pad attached in init was already reported under its name.
    QVERIFY(m_ui->log().contains(QStringLiteral("Game controller connected \"Vandrel Test Pad\"")));
    use(QStringLiteral("Down"));
    QCOMPARE(focusedName(), QStringLiteral("passwordField"));

    // Held when it goes: the direction does not repeat on.
    hold(*m_pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    m_pad->detach();
    poll();
    QVERIFY(m_ui->log().contains(QStringLiteral("Game controller removed \"Vandrel Test Pad\"")));
    QCOMPARE(source->controllerCount(), 0);
    QVERIFY(!source->isPolling());
    m_clock.advance(10 * GamepadNavigator::repeatDelayMs);
    poll();
    QCOMPARE(focusedName(), QStringLiteral("loginButton"));

    // Both pads act on the same focus. Right on the first pad and Right, A on the second together
    // reach the Twitch button from the log in button.
    VirtualPad first("First Pad");
    VirtualPad second("Second Pad");
    poll();
    QCOMPARE(source->controllerCount(), 2);
    QVERIFY(source->isPolling());
    use(QStringLiteral("Right"), &first);
    use(QStringLiteral("Right A"), &second);
    QCOMPARE(focusedName(), QStringLiteral("twitchButton"));
    QCOMPARE(m_launcher->calls(), QStringList{"tryTwitch()"});

    second.detach();
    poll();
    // After the second pad goes, the first still works: Left from the Twitch button back to sign
    // up.
    use(QStringLiteral("Left A"), &first);
    QCOMPARE(m_launcher->calls(), QStringList({"tryTwitch()", "trySignup()"}));
    first.detach();
    poll();
    QVERIFY(!source->isPolling());

    QStringList padLines = m_ui->log().texts();
    // Only the controller lines are kept from the log, in the order written, so the check covers
    // the connects and removals and their sequence.
    padLines.erase(std::remove_if(padLines.begin(), padLines.end(),
                                  [](const QString &line) {
                                      return !line.startsWith(QLatin1String("Game controller"));
                                  }),
                   padLines.end());
    QCOMPARE(padLines, QStringList({"Game controller connected \"Vandrel Test Pad\"",
                                    "Game controller removed \"Vandrel Test Pad\"",
                                    "Game controller connected \"First Pad\"",
                                    "Game controller connected \"Second Pad\"",
                                    "Game controller removed \"Second Pad\"",
                                    "Game controller removed \"First Pad\""}));
}

// A member without a controller pays nothing for SDL: a source started where the system
// reports no joystick loads it only once one is reported.
void TestGamepad::sdlOnlyOnceAJoystickIsSeen()
{
#if !defined(Q_OS_LINUX) && !defined(Q_OS_WIN)
    QSKIP("no device notices on this system: SDL starts at once");
#endif
    // On a system without /dev/input the list is empty, so the test goes on. It is skipped only
    // when a js device is present, because that would make the source available at once.
    if (!QDir(QStringLiteral("/dev/input"))
             .entryList({QStringLiteral("js*")}, QDir::System)
             .isEmpty())
        QSKIP("this machine has a joystick");
    // A source of the test's own, started without joystickSeen, shows the state before any
    // joystick is reported.
    GamepadSource source;
    source.start();
    QVERIFY(source.isStarted());
    QVERIFY(!source.isAvailable());
    source.joystickSeen();
    QVERIFY(source.isAvailable());
}

QTEST_MAIN(TestGamepad)
#include "tst_gamepad.moc"
