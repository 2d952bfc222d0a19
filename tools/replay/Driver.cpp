/*
 * Hosts a game inside this process and plays it by hand. Construction makes the GL surface, points
 * the host's callbacks at the driver and resets the game's globals before it loads the game;
 * destruction unloads it. Input goes through touch, which keeps the map of fingers in step with
 * what the director hears, and waiting goes through playFrame, a frame at a time. What the game
 * does meanwhile piles up in happened, while the queries read the running scene directly.
 */
#include "tools/replay/Driver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/graphics/Png.h"
#include "engine/graphics/Renderer.h"
#include "engine/net/HttpClient.h"
#include "tools/replay/Globals.h"

using namespace engine;

namespace {

// Rounds, so 0.5 s is 30 frames, 0.01 s is one and 0.008 s is none.
long framesIn(double seconds) {
    return std::lround(seconds / Driver::frameSeconds);
}

bool isSeen(const Node& node, const Box& box) {
    return node.opacity() > 0 && box.intersects(Box::of(director().winSize()));
}

}  // namespace

Driver::Driver(const DriverOptions& options) : window(GlWindow::offscreen(options.size)) {
    services.settings = {
        {"assets", options.assets}, {"promo-host", options.promoHost},
        {"ad-id", options.adId},    {"seed", std::to_string(options.seed)},
        {"sound", "off"},
    };
    services.openUrl = [this](const std::string& url) { happened.urls.push_back(url); };
    services.log = [this](bool isError, const std::string& line) {
        happened.log.push_back(line);
        if (isError) happened.errors.push_back(line);
        // A missing asset thus lands in three lists: whole in log and errors, and without the
        // prefix in missing.
        if (isError && line.starts_with(missingAssetPrefix)) {
            happened.missing.push_back(line.substr(std::strlen(missingAssetPrefix)));
        }
    };
    Audio::onPlay = [this](const std::string& file) { happened.played.push_back(file); };

    // Must come before the game is loaded, or a second driver in the process would start with the
    // values that the first one left.
    restoreGlobals();
    JNI_OnLoad(services.machine(), nullptr);
    dentistRendererInit(nullptr, nullptr, options.size.width, options.size.height);
    director().advance(0);
}

// The body runs before the members are destroyed, so the game unloads while its window and
// services still exist. The sound callback is not a member and holds this pointer, so it has to be
// cleared.
Driver::~Driver() {
    JNI_OnUnload(services.machine(), nullptr);
    Audio::onPlay = nullptr;
}

void Driver::touch(TouchPhase phase, const std::vector<Touch>& touches) {
    for (const Touch& finger : touches) {
        fingers[finger.id] = finger.location;
        if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) fingers.erase(finger.id);
    }
    director().touch(phase, touches);
}

// Works on a copy, because touch erases from the map. With no finger down it still delivers an
// empty set.
void Driver::cancel() {
    std::vector<Touch> all;
    for (const auto& [id, location] : fingers) all.push_back({id, location});
    touch(TouchPhase::cancelled, all);
}

void Driver::tap(Vec2 point) {
    down(point);
    up();
}

// The start is read once, since each move overwrites the finger's place. From x 0 to 60 in 0.1 s,
// the moves go to 10, 20 and so on up to 60, with a frame after each. A time that rounds to no
// frames gives a single move. A finger that isn't down makes at() throw.
void Driver::slide(Vec2 to, double seconds, int finger) {
    const Vec2 from = fingers.at(finger);
    const long frames = framesIn(seconds);
    if (frames == 0) move(to, finger);
    for (long frame = 1; frame <= frames; ++frame) {
        move(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
        wait(frameSeconds);
    }
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    slide(to, seconds);
    up();
}

void Driver::playFrame() {
    // A server answers in real time, so the clock must not run ahead of it.
    http().awaitResponses(std::chrono::duration<double>(frameSeconds));
    director().advance(frameSeconds);
}

void Driver::wait(double seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames) playFrame();
}

void Driver::loseContext() {
    background();
    window.replaceContext();
    dentistRendererInit(nullptr, nullptr, window.pixels().width, window.pixels().height);
    foreground();
}

// Playing a frame draws nothing, so the scene is drawn here before the pixels are read.
Bitmap Driver::shot() {
    director().draw();
    return Renderer::readScreen(director().viewport().frame);
}

void Driver::saveShot(const std::filesystem::path& file) {
    png::write(file, shot());
}

Node* Driver::layer() {
    const Scene* scene = director().runningScene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

std::string Driver::screen() {
    const Node* running = layer();
    if (!running) return "ended";
    // The demangler allocates with malloc, hence std::free.
    const Owned<char, std::free> name(
        abi::__cxa_demangle(typeid(*running).name(), nullptr, nullptr, nullptr));
    return name.get();
}

std::vector<DrawnSprite> Driver::sprites() {
    std::vector<DrawnSprite> drawn;
    director().forEachDrawn([&drawn](const Node& node, const Transform& toWorld) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const Box box = toWorld(Box::of(node.size()));
        // A sprite scaled to nothing is one of the game's ways of hiding it.
        if (!sprite || !isSeen(node, box) || toWorld.areaScale() == 0) return;
        drawn.push_back({sprite->texture()->name(), toWorld(node.anchor() * node.size().corner()), box,
                         node.opacity(), sprite});
    });
    return drawn;
}

std::vector<std::string> Driver::labels() {
    std::vector<std::string> texts;
    director().forEachDrawn([&texts](const Node& node, const Transform& toWorld) {
        const auto* label = dynamic_cast<const Label*>(&node);
        // Unlike sprites, a label scaled to nothing is still listed.
        if (label && isSeen(node, toWorld(Box::of(node.size())))) texts.push_back(label->text());
    });
    return texts;
}
