#pragma once

namespace engine {

/// The three moments at which the host's lifecycle reaches a game.
class Application {
public:
    virtual ~Application() = default;

    virtual bool finishLaunching() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
