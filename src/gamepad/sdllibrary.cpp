/*
 * Opens SDL's shared library at run time and fills SdlLibrary's function pointers from it. load()
 * tries once per process and keeps the result, resolve() fills each pointer through take(), and
 * sdl() holds the one QLibrary that both of them use.
 */
#include "gamepad/sdllibrary.h"

#include <QDebug>
#include <QLibrary>

namespace
{

// The name SDL's library has at run time, as its package installs it.
QLibrary &sdl()
{
#if defined(Q_OS_WIN)
    static QLibrary library(QStringLiteral("SDL2"));
#else
    // Here the 0 is passed to QLibrary as the major version, which it adds to the file name it
    // looks for.
    static QLibrary library(QStringLiteral("SDL2-2.0"), 0);
#endif
    return library;
}

template <typename Function> bool take(Function &function, const char *name)
{
    function = reinterpret_cast<Function>(sdl().resolve(name));
    if (!function)
        qWarning() << "Game controllers unavailable: SDL lacks" << name;
    return function != nullptr;
}

} // namespace

const SdlLibrary *SdlLibrary::load()
{
    // The lambda runs only at the first call. A failed load or a missing function leaves null here
    // for the rest of the run, with no retry.
    static const SdlLibrary *loaded = [] {
        static SdlLibrary library;
        if (!sdl().load()) {
            qWarning() << "Game controllers unavailable: SDL could not be loaded"
                       << sdl().errorString();
            return static_cast<SdlLibrary *>(nullptr);
        }
        qDebug() << "Loaded SDL for game controllers from" << sdl().fileName();
        return library.resolve() ? &library : nullptr;
    }();
    return loaded;
}

bool SdlLibrary::resolve()
{
    // The && stops at the first missing function, so the warning names only that one.
    return take(getError, "SDL_GetError") && take(setHint, "SDL_SetHint") &&
           take(initSubSystem, "SDL_InitSubSystem") && take(quitSubSystem, "SDL_QuitSubSystem") &&
           take(pollEvent, "SDL_PollEvent") &&
           take(joystickGetDeviceInstanceId, "SDL_JoystickGetDeviceInstanceID") &&
           take(joystickNameForIndex, "SDL_JoystickNameForIndex") &&
           take(isGameController, "SDL_IsGameController") &&
           take(gameControllerOpen, "SDL_GameControllerOpen") &&
           take(gameControllerClose, "SDL_GameControllerClose") &&
           take(gameControllerFromInstanceId, "SDL_GameControllerFromInstanceID") &&
           take(gameControllerName, "SDL_GameControllerName") &&
           take(gameControllerNameForIndex, "SDL_GameControllerNameForIndex") &&
           take(gameControllerGetAxis, "SDL_GameControllerGetAxis");
}
