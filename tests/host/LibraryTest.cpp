#include <gmock/gmock.h>

#include "host/GameLibrary.h"
#include "host/GlWindow.h"
#include "host/HostServices.h"

TEST(Library, PlaysThroughItsEntriesAloneAndEndsOnTheBackKey) {
    std::vector<std::string> urls;
    HostServices services;
    services.settings = {{"assets", installFolder() / "assets"}, {"sound", "off"}, {"ad-id", "42"}};
    services.openUrl = [&urls](const std::string& url) { urls.push_back(url); };
    services.log = [](bool isError, const std::string& line) { EXPECT_FALSE(isError) << line; };
    GlWindow window = GlWindow::offscreen({192, 256});

    const GameLibrary game(installFolder() / "lib" / "libdentist.so");
    EXPECT_EQ(game.load(services.machine(), nullptr), 0x00010004);
    game.rendererInit(nullptr, nullptr, 192, 256);
    for (int frame = 0; frame < 20; ++frame) EXPECT_DOUBLE_EQ(game.frame(0.1), 1.0 / 60);

    // A later call means a new context, and neither a new size nor a new game.
    game.enterBackground();
    window.replaceContext();
    game.rendererInit(nullptr, nullptr, 768, 1024);
    game.enterForeground();
    const DentistTouch onPlay{0, 96, 179};
    game.touches(dentistTouchBegan, &onPlay, 1);
    EXPECT_THAT(urls, testing::ElementsAre("admob42"));

    game.frame(0.1);
    game.backKey();
    EXPECT_GT(game.frame(0.1), 0);
    game.backKey();
    EXPECT_EQ(game.frame(0.1), 0);
    game.unload(services.machine(), nullptr);
}
