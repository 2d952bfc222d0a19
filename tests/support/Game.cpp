/*
 * Answers the tests' questions about what is drawn, heard and logged at this moment. The sprite
 * queries all filter the same back-to-front list by image name, while the counts go through the
 * record kept in `happened`.
 */
#include "tests/support/Game.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;

std::vector<DrawnSprite> Game::allDrawn(const std::string& imagePrefix) {
    std::vector<DrawnSprite> found = sprites();
    // A plain prefix match: "Clip_Art_1" would also find "Clip_Art_10.png", so callers add the
    // ".png" to mean one image.
    std::erase_if(found, [&](const DrawnSprite& sprite) { return !sprite.image.starts_with(imagePrefix); });
    return found;
}

DrawnSprite Game::drawn(const std::string& imagePrefix) {
    const std::vector<DrawnSprite> found = allDrawn(imagePrefix);
    if (found.empty()) throw std::runtime_error(imagePrefix + " is not drawn on " + screen());
    return found.back();
}

std::vector<Vec2> Game::anchorsOf(const std::string& imagePrefix) {
    std::vector<Vec2> anchors;
    for (const DrawnSprite& sprite : allDrawn(imagePrefix)) anchors.push_back(sprite.anchor);
    return anchors;
}

std::vector<std::string> Game::loopsSounding() {
    std::vector<std::string> files;
    for (const Audio::Voice& voice : audio().voices()) {
        // A paused loop still has a voice but makes no sound, so it is left out.
        if (voice.repeat == Repeat::loop && !voice.paused) files.push_back(voice.file);
    }
    return files;
}

int Game::timesPlayed(const std::string& file) const {
    return static_cast<int>(std::count(happened.played.begin(), happened.played.end(), file));
}

int Game::timesLogged(const std::string& line) const {
    return static_cast<int>(std::count(happened.log.begin(), happened.log.end(), line));
}

std::vector<const ParticleSystem*> Game::particles(const std::string& file) {
    std::vector<const ParticleSystem*> found;
    director().forEachDrawn([&](const Node& node, const Transform&) {
        const auto* system = dynamic_cast<const ParticleSystem*>(&node);
        // These pointers don't own the systems, and hold only while the scene keeps them.
        if (system && system->file() == file) found.push_back(system);
    });
    return found;
}
