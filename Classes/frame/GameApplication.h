#pragma once

#include "engine/Application.h"

/// Starts the game, and holds it still while it is in the background.
class GameApplication : public engine::Application {
public:
    bool finishLaunching() override;
    void enterBackground() override;
    void enterForeground() override;
};
