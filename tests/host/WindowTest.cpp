/*
 * Checks when a window opens and what setting its icon reports. The first test changes the
 * environment, so it goes through a small helper that remembers what each variable held before its
 * first change and restores that on destruction. The second sets one picture after another on a
 * single offscreen window.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "host/GlWindow.h"
#include "host/HostServices.h"

using namespace testing;

namespace {

/// Sets and unsets variables of the environment, and puts them back as they were at the end.
class Variables {
public:
    Variables() = default;
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;
    ~Variables() {
        for (const auto& [name, value] : saved) put(name, value);
    }

    void set(const std::string& name, std::optional<std::string> value) {
        // Only the first change of a name is remembered, so setting it twice still restores the
        // original value. The old text is copied before put runs, because setenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name.c_str()); !saved.contains(name)) {
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        put(name, value);
    }

private:
    static void put(const std::string& name, const std::optional<std::string>& value) {
        // No value removes the variable, which is not the same as setting it to an empty text.
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> saved;
};

}  // namespace

TEST(Window, WithNoDisplayOpensOnlyWhereAskedTo) {
    const struct {
        std::optional<std::string> driver;
        bool opens;
    } cases[] = {{std::nullopt, false}, {"", false}, {"offscreen", true}};
    for (const auto& [driver, opens] : cases) {
        SCOPED_TRACE(driver.value_or("unset"));
        // Built inside the loop, so each case undoes its settings before the next one begins.
        Variables environment;
        environment.set("DISPLAY", std::nullopt);
        environment.set("WAYLAND_DISPLAY", std::nullopt);
        environment.set("SDL_VIDEODRIVER", driver);
        try {
            const GlWindow window = GlWindow::onDisplay(false);
            // Reached only when nothing was thrown, so a window that opens against expectation
            // fails here.
            EXPECT_TRUE(opens);
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(opens);
            EXPECT_THAT(error.what(), StartsWith("no display"));
        }
    }
}

TEST(Window, ShowsTheToothAsItsIconOrSaysWhyNot) {
    const std::filesystem::path assets = installFolder() / "assets";
    const struct {
        std::filesystem::path picture;
        bool shown;
    } cases[] = {
        {assets / "icon.png", true}, {assets / "none.png", false}, {assets / "Light_Particals.plist", false}};
    GlWindow window = GlWindow::offscreen({192, 256});
    for (const auto& [picture, shown] : cases) {
        const std::optional<std::string> problem = window.setIcon(picture);
        if (shown) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            EXPECT_THAT(problem, Optional(StartsWith("cannot read " + picture.string() + ": "))) << picture;
        }
    }
}
