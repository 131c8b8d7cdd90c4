#pragma once

#include "gamepad/gamepadsource.h"

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <optional>

class Clock;
class QWindow;

// Drives the launcher's windows with game controllers by the keys its keyboard navigation
// already answers: the D-pad and the left stick are the arrow keys, or Tab and Shift+Tab
// where the focused control takes no arrow; A (Cross) is Return, B (Circle) Escape and
// Start Alt+1, each delivered to the focused window like a key of the keyboard. A held
// direction repeats as a key does. Input counts only while one of the launcher's Qt Quick
// windows is active and no game streams: the game has the controller then.
class GamepadNavigator : public QObject
{
    Q_OBJECT

public:
    enum class Direction { Up, Down, Left, Right };
    Q_ENUM(Direction)

    static constexpr int repeatDelayMs = 400;
    static constexpr int repeatIntervalMs = 100;
    // The stick counts as pushed beyond this share of its way, and as let go below the
    // second: a worn stick resting off centre moves nothing.
    static constexpr double stickPushed = 0.5;
    static constexpr double stickReleased = 0.3;

    explicit GamepadNavigator(QObject *parent = nullptr);

    GamepadSource *source() const { return m_source; }
    // The clock the repeat of a held direction follows; the system's unless set.
    void setClock(const Clock &clock) { m_clock = &clock; }
    // Input is ignored from the launcher's moonlightClientStarted to its
    // moonlightClientStopped signal.
    void followSessionsOf(QObject *launcher);
    bool isGameRunning() const { return m_gameRunning; }

public slots:
    void setGameRunning(bool running);

private slots:
    void gameStarted() { setGameRunning(true); }
    void gameStopped() { setGameRunning(false); }
    void startSource();

private:
    // Where a direction comes from: one controller's stick or one of its D-pad buttons.
    struct Origin {
        int controller;
        // A D-pad button, or std::nullopt for the stick.
        std::optional<GamepadSource::Button> dpadButton;
        bool operator==(const Origin &other) const
        {
            return controller == other.controller && dpadButton == other.dpadButton;
        }
    };
    friend uint qHash(const Origin &origin, uint seed)
    {
        return ::qHash(
            qMakePair(origin.controller, origin.dpadButton ? int(*origin.dpadButton) : -1), seed);
    }

    void updateListening();
    void handleButton(int controller, GamepadSource::Button button, bool pressed);
    void handleStick(int controller, double x, double y);
    void forgetController(int controller);
    void press(Origin origin, Direction direction);
    void release(Origin origin);
    void repeatHeldDirection();
    void moveFocus(Direction direction, bool autoRepeat);
    // Sends a key press and its release to the focused window; whether an item took it.
    bool sendKey(QWindow *window, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    void sendButtonKey(QEvent::Type type, GamepadSource::Button button);

    GamepadSource *m_source;
    const Clock *m_clock;
    bool m_gameRunning = false;
    // The directions held, by where they come from; the latest one repeats.
    QHash<Origin, Direction> m_held;
    std::optional<Origin> m_repeating;
    qint64 m_nextRepeatAt = 0;
    // Buttons whose press was delivered, so that their release is too.
    QHash<int, QList<GamepadSource::Button>> m_pressedButtons;
};

// Starts game-controller navigation as a child of `owner`, quiet while `launcher` runs a
// game, unless the environment variable VANDREL_GAMEPAD is "0" or "off"; returns it or null.
GamepadNavigator *startGamepadNavigation(QObject *launcher, QObject *owner);
