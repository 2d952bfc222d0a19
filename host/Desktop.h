#pragma once

#include "host/Fingers.h"
#include "host/GameLibrary.h"
#include "host/GlWindow.h"
#include "host/HostServices.h"

/// Runs the game in a window: feeds it the window's events, and asks it for frames at the pace it wants.
class Desktop {
public:
    Desktop(const GameLibrary& game, GlWindow& window, HostServices& services);
    ~Desktop() { game.unload(services.machine(), nullptr); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Until the game ends or the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void moveMouse(int x, int y);
    Fingers::Contact pinchFinger() const;
    void setMinimised(bool isMinimised);

    const GameLibrary& game;
    GlWindow& window;
    HostServices& services;
    Fingers fingers;
    Fingers::Contact mouse;
    bool minimised = false;
    bool closed = false;
};
