/*
 * Checks the command line, builds a driver from it and feeds it the commands from standard input.
 * Answers go out through a private copy of standard output, made before the game starts. Any
 * exception, from the options to the last command, ends the run with a message and exit code 1.
 */
#include <unistd.h>

#include <ext/stdio_filebuf.h>
#include <iostream>
#include <regex>

#include "host/CommandLine.h"
#include "tools/replay/Script.h"

namespace {

constexpr const char* usage =
    R"(Plays Toothy Pals with no display, on a virtual clock, by commands from standard input.

usage: replay [--seed N] [--size WxH] [--promo-host HOST[:PORT]] [--ad-id ID] [--assets DIR]

Coordinates are design points (768 x 1024, y up).
  down ID X Y [ID X Y ...]   one touch set; `move` and `up` alike
  cancel                     cancels every finger
  tap X Y
  drag X1 Y1 X2 Y2 SECONDS
  wait SECONDS
  back | background | foreground | lose-context
  random N [N ...]           the game's next random numbers
  shot FILE.png
  dump                       the game's state, as one line of JSON
)";

// Takes the map by value, because looking up an absent option with [] adds an empty one.
DriverOptions driverOptions(std::map<std::string, std::string> options) {
    // Gives no parts for an absent option and throws for a malformed one. The parts point into the
    // strings in the map, so those must stay unchanged while the parts are in use.
    const auto match = [&options](const std::string& name, const char* pattern) {
        std::smatch parts;
        if (options.contains(name) && !std::regex_match(options[name], parts, std::regex(pattern))) {
            throw std::invalid_argument("bad --" + name + " " + options[name]);
        }
        return parts;
    };
    DriverOptions result;
    if (const auto seed = match("seed", R"(\d{1,10})"); !seed.empty()) result.seed = std::stoul(seed[0]);
    // Each side is 1 to 9999 with no leading zero, so stoi can't overflow.
    if (const auto size = match("size", R"(([1-9]\d{0,3})x([1-9]\d{0,3}))"); !size.empty()) {
        result.size = {std::stoi(size[1]), std::stoi(size[2])};
    }
    result.promoHost = options["promo-host"];
    result.adId = options["ad-id"];
    if (options.contains("assets")) result.assets = options["assets"];
    if (!is_directory(result.assets)) {
        throw std::runtime_error("no asset folder at " + result.assets.string());
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options =
            parseOptions({argv, argv + argc}, {"help"}, {"seed", "size", "promo-host", "ad-id", "assets"});
        if (options.contains("help")) {
            std::cout << usage;
            return 0;
        }
        // Standard output is kept for the answers; what the game prints goes to standard error.
        __gnu_cxx::stdio_filebuf<char> answerFile(dup(STDOUT_FILENO), std::ios::out);
        std::ostream answers(&answerFile);
        // Has to follow the dup above, which would otherwise copy standard error.
        dup2(STDERR_FILENO, STDOUT_FILENO);

        // Lives inside the try block, so the game is unloaded before an error is printed.
        Driver driver(driverOptions(options));
        runScript(driver, std::cin, answers);
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return 1;
    }
}
