#pragma once

#include <string>

#include "engine/graphics/Typesetter.h"
#include "engine/scene/Node.h"

namespace engine {

/// Centred text, white unless given a colour. Any bytes are safe to show.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);
    static Ref<Label> create(std::string text, TextStyle style) {
        return make<Label>(std::move(text), std::move(style));
    }

    const std::string& text() const { return words; }
    void setText(std::string text);

    void draw(DrawList& list, const Transform& toTarget) const override;

private:
    std::string words;
    TextStyle style;
    Ref<Texture> picture;
};

}  // namespace engine
