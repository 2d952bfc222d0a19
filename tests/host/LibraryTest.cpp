/*
 * Loads the built game library and plays it through its entry points as a host would, once exiting
 * without unloading and once up to the game's end.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "host/GameLibrary.h"
#include "host/GlWindow.h"
#include "host/HostServices.h"

namespace {

// A host that has launched the game and played two seconds of it.
struct Host {
    Host() {
        services.settings = {{"assets", installFolder() / "assets"}, {"sound", "off"}, {"ad-id", "42"}};
        services.openUrl = [this](const std::string& url) { urls.push_back(url); };
        services.log = [](bool isError, const std::string& line) { EXPECT_FALSE(isError) << line; };
        EXPECT_EQ(game.load(services.machine(), nullptr), 0x00010004);
        game.rendererInit(nullptr, nullptr, 192, 256);
        for (int frame = 0; frame < 20; ++frame) EXPECT_DOUBLE_EQ(game.frame(0.1), 1.0 / 60);
    }

    std::vector<std::string> urls;
    HostServices services;
    GlWindow window = GlWindow::offscreen({192, 256});
    // Declared last, so that it is destroyed before the window and the services.
    const GameLibrary game{installFolder() / "lib" / "libdentist.so"};
};

}  // namespace

TEST(LibraryDeathTest, AHostMayExitWithoutUnloadingTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playAndExit = [] {
        const Host host;
        // exit() does not destroy the local host, so the game is still loaded when the process
        // ends.
        std::exit(0);
    };
    EXPECT_EXIT(playAndExit(), testing::ExitedWithCode(0), "");
}

TEST(Library, PlaysThroughItsEntriesAloneAndEndsOnTheBackKey) {
    Host host;
    auto& [urls, services, window, game] = host;

    // A later call means a new context, and neither a new size nor a new game.
    game.enterBackground();
    window.replaceContext();
    game.rendererInit(nullptr, nullptr, 768, 1024);
    game.enterForeground();
    // The size is still 192 by 256, a quarter of the design: (96, 179) maps to 96 * 4 = 384 and
    // (256 - 179) * 4 = 308, on the play button.
    const DentistTouch onPlay{0, 96, 179};
    game.touches(dentistTouchBegan, &onPlay, 1);
    EXPECT_THAT(urls, testing::ElementsAre("admob42"));

    game.frame(0.1);
    game.backKey();
    EXPECT_GT(game.frame(0.1), 0);
    game.backKey();
    // The first press only went back to the menu; the second ends the game, and frame() answers 0.
    EXPECT_EQ(game.frame(0.1), 0);
    game.unload(services.machine(), nullptr);
}
