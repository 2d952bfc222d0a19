/*
 * Loads a particle definition from an XML property list. The path that load finds goes to parse,
 * which writes each value through a table from key to member. Errors travel as exceptions to load,
 * which reports them and returns nothing, so a half-filled definition does not get out.
 */
#include "engine/graphics/ParticleDefinition.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/Platform.h"

namespace engine {
namespace {

using Definition = ParticleDefinition;

// The pointers lead into `d`, which must stay in place while the map is used. A spread answers to
// two keys, such as "life" and "lifeVariance".
std::map<std::string, float*> numbersOf(Definition& d) {
    std::map<std::string, float*> numbers{
        {"maxParticles", &d.maxParticles},
        {"duration", &d.duration},
        {"emissionRate", &d.emissionRate},
        {"gravityX", &d.gravityX},
        {"gravityY", &d.gravityY},
        {"drag", &d.drag},
        {"fadeIn", &d.fadeIn},
        {"fadeOut", &d.fadeOut},
    };
    const std::map<std::string, Spread*> spreads{
        {"life", &d.life},
        {"x", &d.x},
        {"y", &d.y},
        {"angle", &d.angle},
        {"speed", &d.speed},
        {"startSize", &d.startSize},
        {"endSize", &d.endSize},
        {"rotation", &d.rotation},
        {"spin", &d.spin},
        {"red", &d.red},
        {"green", &d.green},
        {"blue", &d.blue},
        {"alpha", &d.alpha},
    };
    for (const auto& [key, spread] : spreads) {
        numbers[key] = &spread->middle;
        numbers[key + "Variance"] = &spread->variance;
    }
    return numbers;
}

// The whole text must be one number: "12" passes, while "12px" and an empty text throw.
// Not-a-number fails too, since its comparison with the limit is false.
float parseNumber(const std::string& key, std::string_view text) {
    constexpr float largest = 10'000;
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end() && std::abs(number) <= largest) return number;
    throw std::runtime_error("bad number for " + key);
}

Definition parse(const std::filesystem::path& path) {
    pugi::xml_document document;
    // Text is trimmed because from_chars refuses leading spaces and parseNumber refuses trailing
    // ones.
    if (const auto result = document.load_file(path.c_str(), pugi::parse_default | pugi::parse_trim_pcdata);
        !result) {
        throw std::runtime_error(result.description());
    }
    Definition definition;
    const std::map<std::string, float*> numbers = numbersOf(definition);
    // A key's value is the element after it. Without a plist or dict the loop finds nothing, and
    // the check for a texture rejects the file.
    for (const pugi::xml_node entry : document.child("plist").child("dict").children("key")) {
        const std::string key = entry.child_value();
        const pugi::xml_node value = entry.next_sibling();
        if (key == "texture") {
            definition.texture = value.child_value();
        } else if (key == "additive") {
            // A property list writes a boolean as an element named true or false, with no text
            // inside.
            definition.additive = std::string_view(value.name()) == "true";
        } else if (numbers.contains(key)) {
            *numbers.at(key) = parseNumber(key, value.child_value());
        } else {
            // A misspelt key rejects the file, where ignoring it would quietly leave the default
            // in force.
            throw std::runtime_error("unknown key " + key);
        }
    }
    if (definition.texture.empty()) throw std::runtime_error("it names no texture");
    return definition;
}

}  // namespace

std::optional<Definition> ParticleDefinition::load(const std::string& file) {
    try {
        if (const auto path = findAsset(file)) return parse(*path);
    } catch (const std::exception& error) {
        reportDamagedAsset(file, error.what());
    }
    return std::nullopt;
}

}  // namespace engine
