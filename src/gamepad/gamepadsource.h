#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QSocketNotifier;
class SdlLibrary;
struct udev;
struct udev_monitor;

// The game controllers, through SDL's game-controller layer: the one place that knows SDL
// and the operating system's device notices. SDL is loaded only once the system reports a
// joystick, at the start or later. It reads the controllers only while input is wanted and
// one is connected; otherwise nothing runs until a device comes or goes.
class GamepadSource : public QObject
{
    Q_OBJECT

public:
    // The inputs the launcher uses, by the place on the pad (A / Cross is South).
    enum class Button { Up, Down, Left, Right, South, East, Start };
    Q_ENUM(Button)

    explicit GamepadSource(QObject *parent = nullptr);
    ~GamepadSource() override;

    // Watches the system's device notices; with a joystick connected, starts SDL's
    // controller support (some 20 ms: its mapping database, the devices). Only the first
    // call does anything.
    void start();
    bool isStarted() const { return m_started; }
    // Whether SDL has been loaded and started, and works.
    bool isAvailable() const { return m_available; }
    int controllerCount() const { return int(m_controllers.size()); }
    // Input is wanted: connected controllers are read every pollIntervalMs. Input that
    // arrived while it was not wanted is dropped.
    void setListening(bool listening);
    bool isListening() const { return m_listening; }
    bool isPolling() const { return m_pollTimer.isActive(); }

    static constexpr int pollIntervalMs = 25;

public slots:
    // Takes in what SDL has seen since the last call: devices that came or went and, while
    // listening, the controllers' input.
    void poll();
    // The system reports a joystick: SDL starts if it has not yet, and is asked what came.
    void joystickSeen();
    // The system reports that some device came or went.
    void deviceChanged();

signals:
    void buttonChanged(int controller, GamepadSource::Button button, bool pressed);
    // The left stick, each axis from -1 to 1, y pointing down.
    void leftStickMoved(int controller, double x, double y);
    void controllerRemoved(int controller);
    // A poll has ended.
    void polled();

private:
    void handleEvents(bool takeInput);
    void addDevice(int deviceIndex);
    void removeDevice(int instanceId);
    void updatePolling();
    void startSdl();
    // Whether the system's notices tell of devices that come.
    bool watchDeviceArrivals();
    bool joystickPresent() const;
    void readDeviceNotices();

    const SdlLibrary *m_sdl = nullptr;
    bool m_started = false;
    bool m_sdlTried = false;
    bool m_available = false;
    bool m_listening = false;
    QTimer m_pollTimer;
    // The open controllers, and the names of every joystick seen, by SDL's instance id.
    QSet<int> m_controllers;
    QHash<int, QString> m_names;
    udev *m_udev = nullptr;
    udev_monitor *m_deviceMonitor = nullptr;
    QSocketNotifier *m_deviceNotifier = nullptr;
};
