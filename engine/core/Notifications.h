#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Posted while the GL context is still there, before the game goes to the background.
inline constexpr const char* goingToBackground = "event_come_to_background";
/// Posted once a new GL context has taken the place of a lost one.
inline constexpr const char* contextRestored = "event_come_to_foreground";

/// Named events for whoever cares.
class Notifications {
public:
    /// Calls `react` on every `name`, for as long as `owner` lives.
    void observe(std::string name, std::weak_ptr<void> owner, std::function<void()> react) {
        std::erase_if(observers, [](const Observer& observer) { return observer.owner.expired(); });
        observers.push_back({std::move(name), std::move(owner), std::move(react)});
    }

    void post(const std::string& name) const {
        for (const Observer& observer : std::vector(observers)) {
            if (const auto alive = observer.owner.lock(); alive && observer.name == name) observer.react();
        }
    }

private:
    struct Observer {
        std::string name;
        std::weak_ptr<void> owner;
        std::function<void()> react;
    };
    std::vector<Observer> observers;
};

Notifications& notifications();

}  // namespace engine
