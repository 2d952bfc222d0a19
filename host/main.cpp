/*
 * Runs the game library as a desktop program. The command line becomes a map of options, which
 * doubles as the settings that the library asks the host for, with the asset folder added. The
 * host services are filled in first, then the library and the window are made, and Desktop runs
 * the three together. An exception thrown on the way reaches main, which turns it into a message
 * and an exit code.
 */
#include <iostream>

#include "host/CommandLine.h"
#include "host/Desktop.h"

namespace {

constexpr const char* usage = R"(Toothy Pals, a dentist game for small children.

usage: dentist [options]
  --fullscreen              fill the display
  --verbose                 show the game's log, not only its errors
  --promo-host HOST[:PORT]  where the main menu asks for a game to promote (default: nowhere)
  --ad-id ID                the publisher identifier of the advertising hook
  --help                    show this text

Play with fingers or the mouse. Ctrl adds a second finger, to pinch a sticker. Escape goes back.
)";

void openUrl(const HostServices& services, const std::string& url) {
    if (!url.starts_with("market://")) return services.log(false, "not a store link, dropped: " + url);
    services.log(false, "opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0) services.log(true, "cannot open " + url + ": " + SDL_GetError());
}

void play(const std::map<std::string, std::string>& options) {
    const std::filesystem::path assets = installFolder() / "assets";
    if (!is_directory(assets)) throw std::runtime_error("no asset folder at " + assets.string());

    // Declared before the library and the window, so it is destroyed after them: the table that
    // the library calls points into this object.
    HostServices services;
    services.settings = options;
    services.settings["assets"] = assets;
    services.log = [verbose = options.contains("verbose")](bool isError, const std::string& line) {
        if (isError || verbose) std::cerr << (isError ? "error: " : "") + line + '\n';
    };
    services.openUrl = [&services](const std::string& url) { openUrl(services, url); };

    const GameLibrary game(installFolder() / "lib" / "libdentist.so");
    GlWindow window = GlWindow::onDisplay(options.contains("fullscreen"));
    if (const auto problem = window.setIcon(assets / "icon.png")) services.log(true, *problem);
    Desktop(game, window, services).run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options =
            parseOptions({argv, argv + argc}, {"help", "fullscreen", "verbose"}, {"promo-host", "ad-id"});
        if (options.contains("help")) {
            std::cout << usage;
        } else {
            play(options);
        }
    } catch (const std::invalid_argument& error) {
        // Must come before the handler of std::exception, its base class, which would otherwise
        // catch bad options too and answer 1 instead of 2.
        std::cerr << "dentist: " << error.what() << "; see --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "dentist: " << error.what() << '\n';
        return 1;
    }
}
