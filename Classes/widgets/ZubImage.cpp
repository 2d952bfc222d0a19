/*
 * Builds sprites from a file, a texture or the name of a texture that the cache already holds.
 */
#include "Classes/widgets/ZubImage.h"

using namespace engine;

ZubImage* ZubImage::imageAdd(Node& parent, const std::string& file, float x, float y) {
    ZubImage* image = parent.addChild(imageAdd(file));
    image->applyPosition(x, y);
    return image;
}

Ref<ZubImage> ZubImage::imageAddWithSpriteFrame(const Ref<Texture>& frame) {
    return frame ? make<ZubImage>(frame) : nullptr;
}

Ref<ZubImage> ZubImage::imageAddWithSpriteFrameName(const std::string& name) {
    const Ref<Texture> frame = textures().find(name);
    // Reported here because the call below turns a null frame into a null image without a word.
    if (!frame) reportAssertion(formatted("Invalid spriteFrameName: %s", name.c_str()), "Classes/ZubImage");
    return imageAddWithSpriteFrame(frame);
}
