#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/Bitmap.h"
#include "host/GlWindow.h"
#include "host/HostServices.h"

struct DriverOptions {
    std::uint32_t seed = 1;
    PixelSize size{768, 1024};
    std::string promoHost = {};
    std::string adId = {};
    std::filesystem::path assets = installFolder() / "assets";
};

/// A sprite as the screen shows it, in design points.
struct DrawnSprite {
    std::string image;
    engine::Vec2 anchor;
    engine::Box box;
    int opacity = 0;
    const engine::Sprite* node = nullptr;
};

/// What the game has done since somebody last emptied this.
struct Happenings {
    std::vector<std::string> played;
    std::vector<std::string> log;  ///< Errors included.
    std::vector<std::string> errors;
    std::vector<std::string> urls;
    std::vector<std::string> missing;
};

/// Runs a fresh game with its real renderer, but with no display, no sound device and a virtual clock. It
/// draws only when asked for a picture. Coordinates are design points. There can be one at a time.
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit Driver(const DriverOptions& options = {});
    virtual ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// One set, delivered at once.
    virtual void touch(engine::TouchPhase phase, const std::vector<engine::Touch>& touches);
    void down(engine::Vec2 point, int finger = 0) { touch(engine::TouchPhase::began, {{finger, point}}); }
    void move(engine::Vec2 point, int finger = 0) { touch(engine::TouchPhase::moved, {{finger, point}}); }
    /// Lifts a finger where it is.
    void up(int finger = 0) { touch(engine::TouchPhase::ended, {{finger, fingers.at(finger)}}); }
    /// Cancels every finger that is down.
    void cancel();
    /// Takes no time.
    void tap(engine::Vec2 point);
    /// Carries a finger that is down along a line, one move a frame.
    void slide(engine::Vec2 to, double seconds, int finger = 0);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5);
    const std::map<int, engine::Vec2>& fingersDown() const { return fingers; }

    /// The nearest whole number of frames.
    void wait(double seconds);

    static void back() { dentistBackKey(); }
    static void background() { dentistEnterBackground(); }
    static void foreground() { dentistEnterForeground(); }
    /// Goes to the background, replaces the GL context and comes back.
    void loseContext();

    /// The whole surface as it is now. Its rows count from the bottom, like design points.
    static engine::Bitmap shot();
    static void saveShot(const std::filesystem::path& file);

    /// The running screen's layer; null once the game has ended.
    static engine::Node* layer();
    /// That layer's class name, or "ended".
    static std::string screen();
    /// Those that are visible, not fully transparent and meet the design space, in drawing order.
    static std::vector<DrawnSprite> sprites();
    static std::vector<std::string> labels();

    Happenings happened;

protected:
    virtual void playFrame();

private:
    GlWindow window;
    HostServices services;
    std::map<int, engine::Vec2> fingers;
};
