/*
 * Turns lines of text into calls on a driver, and the game's state into JSON. Each line is split
 * into words, parsed into a command that is ready to run, checked for leftovers and only then
 * carried out, so the driver is untouched by a line that doesn't parse. A dump combines the live
 * scene, globals and voices with the happenings that the driver has gathered, and takes those away
 * from it.
 */
#include "tools/replay/Script.h"

#include <charconv>
#include <deque>
#include <iterator>
#include <sstream>
#include <utility>

#include "engine/core/Utf8.h"
#include "tools/replay/Globals.h"

using namespace engine;

namespace {

// Escapes everything but printable ASCII, so a line break inside a string can't split an answer
// over two lines.
std::string json(std::string_view bytes) {
    std::string text = "\"";
    for (const char32_t code : decodeUtf8(bytes)) {
        if (code > 0xFFFF) {
            // JSON writes such a code as a surrogate pair. 0xD7C0 is 0xD800 less 0x40, which takes
            // off the 0x10000 in the same step: U+1F600 becomes d83d and de00.
            text += formatted("\\u%04x\\u%04x", 0xD7C0 + (code >> 10), 0xDC00 + (code & 0x3FF));
        } else if (code < ' ' || code > '~' || code == '"' || code == '\\') {
            text += formatted("\\u%04x", code);
        } else {
            text += static_cast<char>(code);
        }
    }
    return text + '"';
}

// The comma depends on the text so far, so an item described by an empty string would upset it;
// the describers here return at least quotes or brackets.
std::string joined(const auto& items, const auto& describe) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + describe(item);
    return text;
}

std::string strings(const std::vector<std::string>& items) {
    return '[' + joined(items, json) + ']';
}

// A bool is written as 0 or 1, like the numbers.
std::string describeGlobal(const Global& global) {
    const double value =
        std::visit([](auto* variable) { return static_cast<double>(*variable); }, global.variable);
    return json(global.name) + formatted(":%g", value);
}

// The name arrives from json() with its quotes, so the format has none around it. The box is left,
// bottom, right, top.
std::string describeSprite(const DrawnSprite& sprite) {
    return formatted(R"({"image":%s,"x":%g,"y":%g,"box":[%g,%g,%g,%g],"opacity":%d})",
                     json(sprite.image).c_str(), sprite.anchor.x, sprite.anchor.y, sprite.box.left,
                     sprite.box.bottom, sprite.box.right, sprite.box.top, sprite.opacity);
}

std::string describeVoice(const Audio::Voice& voice) {
    return formatted(R"({"file":%s,"loop":%s,"paused":%s})", json(voice.file).c_str(),
                     voice.repeat == Repeat::loop ? "true" : "false", voice.paused ? "true" : "false");
}

// The exchange empties the driver's record, so a dump tells only what happened since the one
// before. Errors have no field of their own, but they are in the log.
void dump(Driver& driver, std::ostream& out) {
    const Happenings since = std::exchange(driver.happened, {});
    out << R"({"time":)" << formatted("%.4f", director().now().count()) << R"(,"screen":)"
        << json(Driver::screen()) << R"(,"globals":{)" << joined(globals(), describeGlobal)
        << R"(},"sprites":[)" << joined(Driver::sprites(), describeSprite) << R"(],"labels":)"
        << strings(Driver::labels()) << R"(,"sounds":[)" << joined(audio().voices(), describeVoice)
        << R"(],"played":)" << strings(since.played) << R"(,"log":)" << strings(since.log) << R"(,"urls":)"
        << strings(since.urls) << R"(,"missing":)" << strings(since.missing) << '}' << std::endl;
}

// The words of a line, taken from the front as they are used; what remains shows whether there
// were too many. Spaces always separate, so a file name can't contain one.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream text(line);
        words.assign(std::istream_iterator<std::string>(text), {});
    }

    bool empty() const { return words.empty(); }

    std::string next() {
        if (words.empty()) throw std::runtime_error("too few arguments");
        std::string word = std::move(words.front());
        words.pop_front();
        return word;
    }

    template <class Number>
    Number number() {
        const std::string word = next();
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The string's final null marks the end of the word, so "12x" is refused because reading
        // stops at the x. A value too big for its type sets the error, and the last test refuses
        // "inf" and "nan".
        if (error != std::errc() || *end != '\0' || !std::isfinite(value)) {
            throw std::runtime_error("bad number " + word);
        }
        return value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Vec2 point() { return {number<float>(), number<float>()}; }

    double seconds() {
        const auto value = number<double>();
        // At 60 frames a second the limit is 60 million frames.
        if (value < 0 || value > 1e6) throw std::runtime_error("bad number of seconds");
        return value;
    }

private:
    std::deque<std::string> words;
};

using Command = std::function<void()>;

// Reads the whole line before anything is done, so that a bad one has no effect.
Command parse(Words& words, Driver& driver, std::ostream& answers) {
    const std::map<std::string, TouchPhase> phases{
        {"down", TouchPhase::began}, {"move", TouchPhase::moved}, {"up", TouchPhase::ended}};
    const std::map<std::string, Command> plain{
        {"cancel", [&] { driver.cancel(); }},
        {"back", Driver::back},
        {"background", Driver::background},
        {"foreground", Driver::foreground},
        {"lose-context", [&] { driver.loseContext(); }},
        {"dump", [&] { dump(driver, answers); }},
    };

    const std::string name = words.next();
    if (plain.contains(name)) return plain.at(name);
    if (phases.contains(name)) {
        std::vector<Touch> touches;
        // Needs at least one touch and reads to the end of the line: "down 0 10 20 1 30 40" is one
        // set of two fingers.
        do touches.push_back({words.number<int>(), words.point()});
        while (!words.empty());
        // The command runs after this function has returned, so locals are captured by value; the
        // driver outlives it.
        return [&driver, phase = phases.at(name), touches] { driver.touch(phase, touches); };
    }
    if (name == "random") {
        std::vector<std::uint32_t> values;
        do values.push_back(words.number<std::uint32_t>());
        while (!words.empty());
        return [values] {
            for (const std::uint32_t value : values) chance().foretell(value);
        };
    }
    if (name == "drag") {
        const Vec2 from = words.point();
        const Vec2 to = words.point();
        // The seconds are read as the lambda is made, not when it runs, so a bad number is still
        // found in time. The points must have been taken off the line first.
        return [&driver, from, to, seconds = words.seconds()] { driver.drag(from, to, seconds); };
    }
    if (name == "tap") return [&driver, point = words.point()] { driver.tap(point); };
    if (name == "wait") return [&driver, seconds = words.seconds()] { driver.wait(seconds); };
    if (name == "shot") return [file = words.next()] { Driver::saveShot(file); };
    throw std::runtime_error("unknown command " + name);
}

}  // namespace

// Blank lines do nothing but are counted, so the number in an error matches the script. An
// exception thrown while a command runs gets the number too, and ends the script.
void runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        try {
            Words words(line);
            if (words.empty()) continue;
            const Command command = parse(words, driver, answers);
            // Stands before the call, so that "tap 10 20 30" doesn't tap at all.
            if (!words.empty()) throw std::runtime_error("too many arguments");
            command();
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
}
