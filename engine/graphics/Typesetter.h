#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct TextStyle {
    std::string font;  ///< The asset "<font>.font", in any format FreeType reads.
    float size = 30;
    float width = 0;  ///< Lines wrap at this many points; 0 for no wrapping.
};

/// A white picture of UTF-8 text in centred lines. Bytes that are no text show as '?', or not at all.
Ref<Texture> typeset(const std::string& text, const TextStyle& style);

}  // namespace engine
