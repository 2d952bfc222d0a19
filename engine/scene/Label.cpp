/*
 * Shows text as a single picture, typeset anew whenever the words are set, which also gives the
 * node its size.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : style(std::move(style)) {
    setText(std::move(text));
}

void Label::setText(std::string text) {
    words = std::move(text);
    picture = typeset(words, style);
    setSize(picture->size());
}

void Label::draw(DrawList& list, const Transform& toTarget) const {
    list.add({picture.get(), size(), toTarget, colour(), opacity()});
}

}  // namespace engine
