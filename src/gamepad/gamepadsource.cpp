#include "gamepad/gamepadsource.h"

#include <QDebug>
#include <QSocketNotifier>
#include <SDL.h>
#include <optional>

#ifdef VANDREL_HAVE_LIBUDEV
#include <libudev.h>
#endif

namespace
{

#ifndef VANDREL_HAVE_LIBUDEV
// Without the system's device notices, SDL learns of new devices only when it is asked.
constexpr int arrivalCheckMs = 2000;
#endif

std::optional<GamepadSource::Button> buttonOf(Uint8 sdlButton)
{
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

double axisValue(SDL_GameController *controller, SDL_GameControllerAxis axis)
{
    return qBound(-1.0, SDL_GameControllerGetAxis(controller, axis) / 32767.0, 1.0);
}

} // namespace

GamepadSource::GamepadSource(QObject *parent) : QObject(parent)
{
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &GamepadSource::poll);
}

void GamepadSource::start()
{
    if (m_started)
        return;
    m_started = true;
    // The launcher handles its own signals; SDL would otherwise take SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only the controllers: no video, no audio. SDL reads its mapping database and
    // SDL_GAMECONTROLLERCONFIG from the environment here.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qWarning() << "Game controllers unavailable" << QString::fromUtf8(SDL_GetError());
        return;
    }
    m_available = true;
    handleEvents(false);
    watchDeviceArrivals();
    updatePolling();
}

GamepadSource::~GamepadSource()
{
#ifdef VANDREL_HAVE_LIBUDEV
    delete m_deviceNotifier;
    if (m_deviceMonitor)
        udev_monitor_unref(m_deviceMonitor);
    if (m_udev)
        udev_unref(m_udev);
#endif
    if (!m_available)
        return;
    for (const int instanceId : qAsConst(m_controllers))
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instanceId));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadSource::setListening(bool listening)
{
    if (listening == m_listening)
        return;
    m_listening = listening;
    // What the controllers did while input was not wanted belongs to someone else.
    if (listening && m_available)
        handleEvents(false);
    updatePolling();
}

void GamepadSource::poll()
{
    if (!m_available)
        return;
    handleEvents(true);
    updatePolling();
    emit polled();
}

void GamepadSource::handleEvents(bool takeInput)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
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
                if (SDL_GameController *controller =
                        SDL_GameControllerFromInstanceID(event.caxis.which))
                    emit leftStickMoved(event.caxis.which,
                                        axisValue(controller, SDL_CONTROLLER_AXIS_LEFTX),
                                        axisValue(controller, SDL_CONTROLLER_AXIS_LEFTY));
            }
            break;
        default:
            break;
        }
    }
}

void GamepadSource::addDevice(int deviceIndex)
{
    const int instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (instanceId < 0 || m_names.contains(instanceId))
        return;
    if (!SDL_IsGameController(deviceIndex)) {
        const QString name = QString::fromUtf8(SDL_JoystickNameForIndex(deviceIndex));
        m_names.insert(instanceId, name);
        qDebug() << "Joystick without game controller mapping connected" << name;
        return;
    }
    SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        qWarning() << "Game controller could not be opened"
                   << QString::fromUtf8(SDL_GameControllerNameForIndex(deviceIndex));
        return;
    }
    const QString name = QString::fromUtf8(SDL_GameControllerName(controller));
    m_names.insert(instanceId, name);
    m_controllers.insert(instanceId);
    qDebug() << "Game controller connected" << name;
}

void GamepadSource::removeDevice(int instanceId)
{
    if (!m_names.contains(instanceId))
        return;
    const QString name = m_names.take(instanceId);
    if (!m_controllers.remove(instanceId)) {
        qDebug() << "Joystick without game controller mapping removed" << name;
        return;
    }
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instanceId));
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

void GamepadSource::watchDeviceArrivals()
{
#ifdef VANDREL_HAVE_LIBUDEV
    // SDL hears of devices from udev too, but only when it is asked; this notice says when
    // to ask. Input devices and hidraw nodes (pads SDL drives directly) only.
    m_udev = udev_new();
    if (m_udev)
        m_deviceMonitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_deviceMonitor ||
        udev_monitor_filter_add_match_subsystem_devtype(m_deviceMonitor, "input", nullptr) < 0 ||
        udev_monitor_filter_add_match_subsystem_devtype(m_deviceMonitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_deviceMonitor) < 0) {
        qWarning() << "No device notices from udev: game controllers connected later are found"
                      " when the window is next activated";
        return;
    }
    m_deviceNotifier =
        new QSocketNotifier(udev_monitor_get_fd(m_deviceMonitor), QSocketNotifier::Read, this);
    connect(m_deviceNotifier, &QSocketNotifier::activated, this, &GamepadSource::readDeviceNotices);
#else
    auto *arrivalCheck = new QTimer(this);
    connect(arrivalCheck, &QTimer::timeout, this, &GamepadSource::poll);
    arrivalCheck->start(arrivalCheckMs);
#endif
}

void GamepadSource::readDeviceNotices()
{
#ifdef VANDREL_HAVE_LIBUDEV
    while (udev_device *device = udev_monitor_receive_device(m_deviceMonitor))
        udev_device_unref(device);
#endif
    poll();
}
