#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/frame/DesignScale.h"

namespace teeth {

/// Of the teeth and all that sits on them, within the patient layer.
inline constexpr int toothDepth = 7;

/// Plaque or stains: overlays on the teeth, shown in one of five patterns, that fade as they are rubbed.
class Dirt : DesignScale {
public:
    using ToothNumbers = std::vector<int>;

    struct Kind {
        std::string (*image)(int tooth);
        const char* flakeImage;
        ToothNumbers overlaidTeeth;
        std::array<ToothNumbers, 5> patterns;
    };
    static const Kind plaque;
    static const Kind stains;

    explicit Dirt(const Kind& kind) : kind(kind) {}

    /// Draws one of the patterns by chance, and gives its number, from 1 to 5.
    int create(engine::Node& patientLayer);

    bool isClean() const;
    /// The pattern's overlays that a tool's tip touches, clean ones included.
    std::vector<engine::Sprite*> under(const engine::Box& tip) const;
    /// Fades an overlay a little, and throws a flake off its tooth.
    void rub(engine::Sprite& overlay) const;
    /// For a tooth that was pulled. True if it carried the last of this dirt.
    bool removeFrom(int tooth);

private:
    const Kind& kind;
    std::vector<engine::Sprite*> overlays;
};

}  // namespace teeth
