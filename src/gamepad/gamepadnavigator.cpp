/*
 * Turns controller events from GamepadSource into key events sent to the focused Qt Quick window.
 * D-pad buttons and the left stick become directions stored in m_held under an Origin. The latest
 * press is m_repeating and repeats on each polled() signal once the awake clock passes
 * m_nextRepeatAt. South, East and Start become Return, Escape and Alt+1. Their releases are sent
 * only if the press was, which m_pressedButtons tracks. updateListening ties all this to a focused
 * Quick window with no game running, and starts the source lazily after a first frame.
 */
#include "gamepad/gamepadnavigator.h"

#include "core/clock.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace
{

// The pad cannot type: a text field gets neither Return nor the arrows, which would only
// move its cursor.
bool takesText(const QQuickItem *item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

QQuickWindow *focusedQuickWindow()
{
    // Null when no window has focus or the focused one is not a Qt Quick window; every caller
    // checks for this.
    return qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
}

// How far the stick points towards a direction, from -1 to 1.
double reach(GamepadNavigator::Direction direction, double x, double y)
{
    // The stick's y grows downwards, so Up is -y. For example, (x 0.2, y -0.8) gives Up 0.8 and
    // Right 0.2.
    switch (direction) {
    case GamepadNavigator::Direction::Up:
        return -y;
    case GamepadNavigator::Direction::Down:
        return y;
    case GamepadNavigator::Direction::Left:
        return -x;
    case GamepadNavigator::Direction::Right:
        return x;
    }
    return 0;
}

int arrowKey(GamepadNavigator::Direction direction)
{
    switch (direction) {
    case GamepadNavigator::Direction::Up:
        return Qt::Key_Up;
    case GamepadNavigator::Direction::Down:
        return Qt::Key_Down;
    case GamepadNavigator::Direction::Left:
        return Qt::Key_Left;
    case GamepadNavigator::Direction::Right:
        return Qt::Key_Right;
    }
    return Qt::Key_unknown;
}

std::optional<GamepadNavigator::Direction> directionOf(GamepadSource::Button button)
{
    // Only the four D-pad buttons map to directions; South, East and Start give nullopt, so
    // handleButton sends them as keys instead.
    switch (button) {
    case GamepadSource::Button::Up:
        return GamepadNavigator::Direction::Up;
    case GamepadSource::Button::Down:
        return GamepadNavigator::Direction::Down;
    case GamepadSource::Button::Left:
        return GamepadNavigator::Direction::Left;
    case GamepadSource::Button::Right:
        return GamepadNavigator::Direction::Right;
    default:
        return std::nullopt;
    }
}

} // namespace

// The source is a child, so it is destroyed with the navigator; setClock can replace the clock
// later.
GamepadNavigator::GamepadNavigator(QObject *parent)
    : QObject(parent), m_source(new GamepadSource(this)), m_clock(&Clock::system())
{
    connect(m_source, &GamepadSource::buttonChanged, this, &GamepadNavigator::handleButton);
    connect(m_source, &GamepadSource::leftStickMoved, this, &GamepadNavigator::handleStick);
    connect(m_source, &GamepadSource::controllerRemoved, this, &GamepadNavigator::forgetController);
    connect(m_source, &GamepadSource::polled, this, &GamepadNavigator::repeatHeldDirection);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &GamepadNavigator::updateListening);
    // Covers a Quick window that already has focus when the navigator is built.
    updateListening();
}

void GamepadNavigator::followSessionsOf(QObject *launcher)
{
    // By name, so that any object with the launcher's signals will do.
    connect(launcher, SIGNAL(moonlightClientStarted(QString, QStringList)), this,
            SLOT(gameStarted()));
    connect(launcher, SIGNAL(moonlightClientStopped()), this, SLOT(gameStopped()));
}

void GamepadNavigator::setGameRunning(bool running)
{
    m_gameRunning = running;
    updateListening();
}

void GamepadNavigator::updateListening()
{
    QQuickWindow *window = focusedQuickWindow();
    // SDL starts once a window has its first frame, which it would otherwise hold up.
    if (window && !m_source->isStarted()) {
        // UniqueConnection stops repeated focus changes from stacking connections. Queued makes
        // startSource run after the frame-swap signal returns, not inside it.
        connect(window, &QQuickWindow::frameSwapped, this, &GamepadNavigator::startSource,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        // Asks for a frame, so frameSwapped comes even from an idle window.
        window->update();
    }
    const bool listening = !m_gameRunning && window;
    // Leaving listening forgets held directions, the repeat and recorded presses, so nothing keeps
    // repeating during a game.
    if (!listening) {
        m_held.clear();
        m_repeating.reset();
        m_pressedButtons.clear();
    }
    m_source->setListening(listening);
}

void GamepadNavigator::startSource()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // Several windows may have been connected while the source waited; all are disconnected so
    // start runs once.
    for (QWindow *window : windows) {
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
            disconnect(quickWindow, &QQuickWindow::frameSwapped, this,
                       &GamepadNavigator::startSource);
    }
    m_source->start();
    // The source is now started, so this only passes the current listening state on.
    updateListening();
}

void GamepadNavigator::handleButton(int controller, GamepadSource::Button button, bool pressed)
{
    // Each D-pad button is its own origin, so two D-pad buttons, or a D-pad button and the stick,
    // are held independently.
    if (const std::optional<Direction> direction = directionOf(button)) {
        const Origin origin{controller, button};
        if (pressed)
            press(origin, *direction);
        else
            release(origin);
        return;
    }

    QList<GamepadSource::Button> &held = m_pressedButtons[controller];
    if (!pressed) {
        // removeOne fails for a press that was never delivered (made before listening, or South on
        // a text field), so its release is dropped too.
        if (held.removeOne(button))
            sendButtonKey(QEvent::KeyRelease, button);
        return;
    }
    const QQuickWindow *window = focusedQuickWindow();
    // South on a text field is not recorded, so the matching release also sends nothing.
    if (button == GamepadSource::Button::South && window && takesText(window->activeFocusItem()))
        return;
    held.append(button);
    sendButtonKey(QEvent::KeyPress, button);
}

void GamepadNavigator::handleStick(int controller, double x, double y)
{
    const Origin origin{controller, std::nullopt};
    // The larger axis picks the direction; a tie goes vertical because the test is strict.
    const Direction towards = std::abs(x) > std::abs(y)
                                  ? (x > 0 ? Direction::Right : Direction::Left)
                                  : (y > 0 ? Direction::Down : Direction::Up);
    const bool pushed = reach(towards, x, y) >= stickPushed;
    const auto held = m_held.find(origin);
    if (held == m_held.end()) {
        if (pushed)
            press(origin, towards);
        return;
    }
    const double heldReach = reach(*held, x, y);
    // Hysteresis: a held direction stays while its reach is at least 0.5, or at least 0.3 when
    // nothing else is pushed. For example, with Right held: (0.4, 0.1) keeps Right; (0.55, 0.8)
    // still keeps Right; (0.2, 0.6) presses Down; (0.1, 0.1) releases.
    if (heldReach >= stickPushed || (heldReach >= stickReleased && !pushed) ||
        (pushed && towards == *held))
        return;
    if (pushed)
        press(origin, towards);
    else
        release(origin);
}

void GamepadNavigator::forgetController(int controller)
{
    // erase returns the next iterator, so the map can be changed while walking it.
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (held.key().controller == controller)
            held = m_held.erase(held);
        else
            ++held;
    }
    if (m_repeating && m_repeating->controller == controller)
        m_repeating.reset();
    m_pressedButtons.remove(controller);
}

void GamepadNavigator::press(Origin origin, Direction direction)
{
    // insert replaces the direction already stored for the same origin, such as the stick turning
    // from Right to Down.
    m_held.insert(origin, direction);
    m_repeating = origin;
    // Every new press restarts the delay: the first repeat comes 400 ms after the press, then one
    // every 100 ms.
    m_nextRepeatAt = m_clock->awakeMSecs() + repeatDelayMs;
    moveFocus(direction, false);
}

void GamepadNavigator::release(Origin origin)
{
    m_held.remove(origin);
    // Releasing the repeating origin stops the repeat, even if other origins are still held; they
    // do not take it over.
    if (m_repeating == origin)
        m_repeating.reset();
}

void GamepadNavigator::repeatHeldDirection()
{
    if (!m_repeating)
        return;
    const qint64 now = m_clock->awakeMSecs();
    if (now < m_nextRepeatAt)
        return;
    // Counting from now rather than from the due time keeps a late poll from causing a burst. For
    // example, with a repeat due at 1400 and a poll at 1410, the next is due at 1510.
    m_nextRepeatAt = now + repeatIntervalMs;
    // m_repeating is set only together with an m_held entry, and is cleared whenever that entry
    // goes, so value finds it.
    moveFocus(m_held.value(*m_repeating), true);
}

void GamepadNavigator::moveFocus(Direction direction, bool autoRepeat)
{
    QQuickWindow *window = focusedQuickWindow();
    if (!window)
        return;
    // Text fields skip the arrow and go straight to Tab. For other items, Tab is used only when no
    // item accepted the arrow.
    if (!takesText(window->activeFocusItem()) &&
        sendKey(window, arrowKey(direction), Qt::NoModifier, autoRepeat))
        return;
    // Where nothing takes the arrow, the direction walks the Tab order, which runs in the
    // reading direction: in a language written from right to left, Left goes forward.
    const Direction forward =
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? Direction::Left : Direction::Right;
    // Up and the backward horizontal direction go to Shift+Backtab. For example, Left goes back in
    // left-to-right layouts but forward in right-to-left ones.
    if (direction == Direction::Down || direction == forward)
        sendKey(window, Qt::Key_Tab, Qt::NoModifier, autoRepeat);
    else
        sendKey(window, Qt::Key_Backtab, Qt::ShiftModifier, autoRepeat);
}

bool GamepadNavigator::sendKey(QWindow *window, int key, Qt::KeyboardModifiers modifiers,
                               bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QGuiApplication::sendEvent(window, &press);
    // The release is sent whatever happened to the press, so items always see a pair.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QGuiApplication::sendEvent(window, &release);
    return press.isAccepted();
}

void GamepadNavigator::sendButtonKey(QEvent::Type type, GamepadSource::Button button)
{
    QWindow *window = focusedQuickWindow();
    if (!window)
        return;
    // The keys the keyboard presses, closes and asks for the key help with.
    int key = Qt::Key_Return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Any other button keeps Return, which here is South.
    if (button == GamepadSource::Button::East) {
        key = Qt::Key_Escape;
    } else if (button == GamepadSource::Button::Start) {
        key = Qt::Key_1;
        modifiers = Qt::AltModifier;
    }
    QKeyEvent event(type, key, modifiers);
    QGuiApplication::sendEvent(window, &event);
}

GamepadNavigator *startGamepadNavigation(QObject *launcher, QObject *owner)
{
    // Trimmed and lowercased, so " OFF " also turns it off; an unset, empty or other value starts
    // navigation.
    const QString setting = qEnvironmentVariable("VANDREL_GAMEPAD").trimmed().toLower();
    if (setting == QLatin1String("0") || setting == QLatin1String("off")) {
        qDebug() << "Game controllers turned off by VANDREL_GAMEPAD";
        return nullptr;
    }
    auto *navigator = new GamepadNavigator(owner);
    navigator->followSessionsOf(launcher);
    return navigator;
}
