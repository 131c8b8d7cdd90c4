#pragma once

#include <SDL.h>

// The functions of SDL that the launcher calls, taken from SDL's library when first asked
// for: a member without a game controller loads neither SDL nor the sound, video and
// codec libraries it brings along.
class SdlLibrary
{
public:
    // The library, loaded at the first call; null when it is missing or lacks a function.
    static const SdlLibrary *load();

    decltype(&SDL_GetError) getError = nullptr;
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_PollEvent) pollEvent = nullptr;
    decltype(&SDL_JoystickGetDeviceInstanceID) joystickGetDeviceInstanceId = nullptr;
    decltype(&SDL_JoystickNameForIndex) joystickNameForIndex = nullptr;
    decltype(&SDL_IsGameController) isGameController = nullptr;
    decltype(&SDL_GameControllerOpen) gameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) gameControllerClose = nullptr;
    decltype(&SDL_GameControllerFromInstanceID) gameControllerFromInstanceId = nullptr;
    decltype(&SDL_GameControllerName) gameControllerName = nullptr;
    decltype(&SDL_GameControllerNameForIndex) gameControllerNameForIndex = nullptr;
    decltype(&SDL_GameControllerGetAxis) gameControllerGetAxis = nullptr;

private:
    bool resolve();
};
