/*
 * Wraps SDL's game-controller layer behind Qt signals. start sets up device notices: a udev
 * monitor with libudev, a filter for Windows' WM_DEVICECHANGE, or else a 2 s timer. SDL is loaded
 * when a joystick is present or when no notices can be had. Later notices reach joystickSeen,
 * which starts SDL or polls it. handleEvents drains SDL's queue and tracks devices in m_names and
 * m_controllers. When taking input while listening, it emits buttons and stick positions.
 * updatePolling keeps the 25 ms poll timer running only while listening with an open controller.
 */
#include "gamepad/gamepadsource.h"

#include "gamepad/sdllibrary.h"

#include <QDebug>
#include <QSocketNotifier>
#include <optional>

#if defined(VANDREL_HAVE_LIBUDEV)
#include <libudev.h>
#elif defined(Q_OS_WIN)
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <qt_windows.h>
// After windows.h.
#include <dbt.h>
#include <mmsystem.h>
#endif

namespace
{

#if !defined(VANDREL_HAVE_LIBUDEV) && !defined(Q_OS_WIN)
// Without the system's device notices, SDL learns of new devices only when it is asked.
constexpr int arrivalCheckMs = 2000;
#endif

#if defined(Q_OS_WIN)
// Windows tells every top-level window when a device comes or goes.
class DeviceChanges : public QObject, public QAbstractNativeEventFilter
{
public:
    // As a child of the source, the filter is removed when the source is destroyed.
    explicit DeviceChanges(GamepadSource *source) : QObject(source), m_source(source)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DeviceChanges() override
    {
        // The application object may already be gone when the source is destroyed after it.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        // Qt hands Windows messages to native filters under this event type; other types are
        // ignored.
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_DEVICECHANGE &&
            (msg->wParam == DBT_DEVNODES_CHANGED || msg->wParam == DBT_DEVICEARRIVAL ||
             msg->wParam == DBT_DEVICEREMOVECOMPLETE)) {
            // Handled once the message is done with, not inside the window procedure.
            QMetaObject::invokeMethod(m_source, &GamepadSource::deviceChanged,
                                      Qt::QueuedConnection);
        }
        // Returning false always lets the message go on to Qt and the window as usual.
        return false;
    }

private:
    GamepadSource *m_source;
};

// The joysticks Windows' multimedia API sees, game pads through XInput among them.
bool windowsJoystickPresent()
{
    const UINT count = joyGetNumDevs();
    for (UINT id = 0; id < count; ++id) {
        JOYINFOEX info{};
        info.dwSize = sizeof(info);
        info.dwFlags = JOY_RETURNALL;
        // Only an id with a connected device answers, so one success is enough.
        if (joyGetPosEx(id, &info) == JOYERR_NOERROR)
            return true;
    }
    return false;
}
#endif

std::optional<GamepadSource::Button> buttonOf(Uint8 sdlButton)
{
    // Only the seven buttons the navigator uses are passed on; the rest are ignored.
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadSource::Button::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadSource::Button::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadSource::Button::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadSource::Button::Right;
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadSource::Button::South;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadSource::Button::East;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadSource::Button::Start;
    default:
        return std::nullopt;
    }
}

double axisValue(const SdlLibrary &sdl, SDL_GameController *controller, SDL_GameControllerAxis axis)
{
    // SDL's axes run from -32768 to 32767, so -32768 would fall just below -1 and is clamped. For
    // example, 16384 gives about 0.5.
    return qBound(-1.0, sdl.gameControllerGetAxis(controller, axis) / 32767.0, 1.0);
}

#ifdef VANDREL_HAVE_LIBUDEV
bool isJoystick(udev_device *device)
{
    // A device without the property gives null, which counts as no joystick.
    const char *joystick = udev_device_get_property_value(device, "ID_INPUT_JOYSTICK");
    return joystick && qstrcmp(joystick, "1") == 0;
}
#endif

} // namespace

GamepadSource::GamepadSource(QObject *parent) : QObject(parent)
{
    // Only configured here; updatePolling starts and stops it.
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &GamepadSource::poll);
}

void GamepadSource::start()
{
    if (m_started)
        return;
    m_started = true;
    // SDL and the libraries it brings come only with the first controller.
    if (!watchDeviceArrivals() || joystickPresent())
        startSdl();
}

void GamepadSource::joystickSeen()
{
    // Before SDL, a report starts it; afterwards, a poll takes in the device events SDL queued.
    if (!m_sdlTried)
        startSdl();
    else
        poll();
}

void GamepadSource::startSdl()
{
    // Set before loading, so a failed load or init is not retried: joystickSeen then only polls,
    // and poll returns while unavailable.
    m_sdlTried = true;
    m_sdl = SdlLibrary::load();
    if (!m_sdl)
        return;
    // The launcher handles its own signals; SDL would otherwise take SIGINT and SIGTERM.
    m_sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only the controllers: no video, no audio. SDL reads its mapping database and
    // SDL_GAMECONTROLLERCONFIG from the environment here.
    if (m_sdl->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qWarning() << "Game controllers unavailable" << QString::fromUtf8(m_sdl->getError());
        return;
    }
    m_available = true;
    // Drains the device events queued at start-up without taking any input, then starts polling if
    // a controller opened.
    handleEvents(false);
    updatePolling();
}

GamepadSource::~GamepadSource()
{
#ifdef VANDREL_HAVE_LIBUDEV
    // The notifier is deleted before the monitor whose descriptor it watches is released.
    delete m_deviceNotifier;
    if (m_deviceMonitor)
        udev_monitor_unref(m_deviceMonitor);
    if (m_udev)
        udev_unref(m_udev);
#endif
    if (!m_available)
        return;
    // Controllers are closed before the subsystem is shut down.
    for (const int instanceId : qAsConst(m_controllers))
        m_sdl->gameControllerClose(m_sdl->gameControllerFromInstanceId(instanceId));
    m_sdl->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadSource::setListening(bool listening)
{
    if (listening == m_listening)
        return;
    m_listening = listening;
    // What the controllers did while input was not wanted belongs to someone else.
    if (listening && m_available)
        handleEvents(false);
    // Stops the timer when listening ends; when it begins, starts it if a controller is open.
    updatePolling();
}

void GamepadSource::poll()
{
    // Also reached from the 2 s arrival timer before SDL runs; nothing happens and polled is not
    // emitted.
    if (!m_available)
        return;
    handleEvents(true);
    updatePolling();
    // Emitted after every poll, even an empty one; the navigator times its repeats on it.
    emit polled();
}

void GamepadSource::handleEvents(bool takeInput)
{
    SDL_Event event;
    // Drains the whole queue each time, so device events are always processed; input is what gets
    // filtered.
    while (m_sdl->pollEvent(&event)) {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
            addDevice(event.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            removeDevice(event.jdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // A slot may stop the listening: the rest of the input is then dropped.
            if (takeInput && m_listening) {
                if (const auto button = buttonOf(event.cbutton.button))
                    emit buttonChanged(event.cbutton.which, *button,
                                       event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (takeInput && m_listening &&
                (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                 event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)) {
                // Both axes are read at their current value, so every signal carries the full
                // stick position. Events from an unopened device give null and are skipped.
                if (SDL_GameController *controller =
                        m_sdl->gameControllerFromInstanceId(event.caxis.which))
                    emit leftStickMoved(event.caxis.which,
                                        axisValue(*m_sdl, controller, SDL_CONTROLLER_AXIS_LEFTX),
                                        axisValue(*m_sdl, controller, SDL_CONTROLLER_AXIS_LEFTY));
            }
            break;
        default:
            break;
        }
    }
}

void GamepadSource::addDevice(int deviceIndex)
{
    // SDL reports arrivals by device index, while later events use the instance id, so that id is
    // the key. A device already seen is ignored.
    const int instanceId = m_sdl->joystickGetDeviceInstanceId(deviceIndex);
    if (instanceId < 0 || m_names.contains(instanceId))
        return;
    if (!m_sdl->isGameController(deviceIndex)) {
        const QString name = QString::fromUtf8(m_sdl->joystickNameForIndex(deviceIndex));
        // Unmapped joysticks are kept only by name, so their removal is recognised without
        // emitting controllerRemoved.
        m_names.insert(instanceId, name);
        qDebug() << "Joystick without game controller mapping connected" << name;
        return;
    }
    SDL_GameController *controller = m_sdl->gameControllerOpen(deviceIndex);
    if (!controller) {
        qWarning() << "Game controller could not be opened"
                   << QString::fromUtf8(m_sdl->gameControllerNameForIndex(deviceIndex));
        // A failed open is not recorded in m_names, so a later added event for the device tries
        // again.
        return;
    }
    const QString name = QString::fromUtf8(m_sdl->gameControllerName(controller));
    m_names.insert(instanceId, name);
    m_controllers.insert(instanceId);
    qDebug() << "Game controller connected" << name;
}

void GamepadSource::removeDevice(int instanceId)
{
    // Ids never added are ignored; controllerRemoved is emitted only for controllers that were
    // opened.
    if (!m_names.contains(instanceId))
        return;
    const QString name = m_names.take(instanceId);
    if (!m_controllers.remove(instanceId)) {
        qDebug() << "Joystick without game controller mapping removed" << name;
        return;
    }
    m_sdl->gameControllerClose(m_sdl->gameControllerFromInstanceId(instanceId));
    qDebug() << "Game controller removed" << name;
    emit controllerRemoved(instanceId);
}

void GamepadSource::updatePolling()
{
    if (m_listening && !m_controllers.isEmpty())
        m_pollTimer.start();
    else
        m_pollTimer.stop();
}

bool GamepadSource::watchDeviceArrivals()
{
#ifdef VANDREL_HAVE_LIBUDEV
    // SDL hears of devices from udev too, but only when it is asked; this notice says when
    // to ask. Input devices and hidraw nodes (pads SDL drives directly) only.
    m_udev = udev_new();
    // Input devices and hidraw nodes only, as the comment above says.
    if (m_udev)
        m_deviceMonitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_deviceMonitor ||
        udev_monitor_filter_add_match_subsystem_devtype(m_deviceMonitor, "input", nullptr) < 0 ||
        udev_monitor_filter_add_match_subsystem_devtype(m_deviceMonitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_deviceMonitor) < 0) {
        qWarning() << "No device notices from udev: game controllers connected later are found"
                      " when the window is next activated";
        // Returning false makes start load SDL at once.
        return false;
    }
    m_deviceNotifier =
        new QSocketNotifier(udev_monitor_get_fd(m_deviceMonitor), QSocketNotifier::Read, this);
    connect(m_deviceNotifier, &QSocketNotifier::activated, this, &GamepadSource::readDeviceNotices);
    return true;
#elif defined(Q_OS_WIN)
    new DeviceChanges(this);
    return true;
#else
    // This timer polls every 2 s whatever the listening state, so SDL, once started, is asked
    // about new devices; false makes start load SDL at once.
    auto *arrivalCheck = new QTimer(this);
    connect(arrivalCheck, &QTimer::timeout, this, &GamepadSource::poll);
    arrivalCheck->start(arrivalCheckMs);
    return false;
#endif
}

bool GamepadSource::joystickPresent() const
{
#ifdef VANDREL_HAVE_LIBUDEV
    // Any input device with ID_INPUT_JOYSTICK=1 counts; a failed enumeration counts as none.
    udev_enumerate *devices = udev_enumerate_new(m_udev);
    if (!devices)
        return false;
    udev_enumerate_add_match_subsystem(devices, "input");
    udev_enumerate_add_match_property(devices, "ID_INPUT_JOYSTICK", "1");
    const bool found = udev_enumerate_scan_devices(devices) >= 0 &&
                       udev_enumerate_get_list_entry(devices) != nullptr;
    udev_enumerate_unref(devices);
    return found;
#elif defined(Q_OS_WIN)
    return windowsJoystickPresent();
#else
    // With no means of checking, a joystick is assumed, which start never reaches here since
    // watchDeviceArrivals returned false.
    return true;
#endif
}

void GamepadSource::readDeviceNotices()
{
#ifdef VANDREL_HAVE_LIBUDEV
    bool joystick = false;
    // Reads every queued notice until none is left, noting whether any was a joystick.
    while (udev_device *device = udev_monitor_receive_device(m_deviceMonitor)) {
        joystick = joystick || isJoystick(device);
        udev_device_unref(device);
    }
    // Other input devices matter only once SDL runs, which asks for every change.
    if (joystick || m_sdlTried)
        joystickSeen();
#endif
}

void GamepadSource::deviceChanged()
{
    // Before SDL runs, any change counts only if a joystick is now present; afterwards every
    // change polls.
    if (m_sdlTried || joystickPresent())
        joystickSeen();
}
