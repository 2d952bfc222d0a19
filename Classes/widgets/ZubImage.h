#pragma once

#include <string>

#include "Classes/widgets/ZubNode.h"

/// A sprite with short names.
class ZubImage : public ZubNode<engine::Sprite> {
public:
    using ZubNode::ZubNode;

    static engine::Ref<ZubImage> imageAdd(const std::string& file) { return engine::make<ZubImage>(file); }
    static ZubImage* imageAdd(engine::Node& parent, const std::string& file, float x = 0, float y = 0);
    /// Null for a null frame.
    static engine::Ref<ZubImage> imageAddWithSpriteFrame(const engine::Ref<engine::Texture>& frame);
    /// Null, and reported, if the engine holds no picture of that name.
    static engine::Ref<ZubImage> imageAddWithSpriteFrameName(const std::string& name);

    void applyFlipX(bool flipped) { setFlipX(flipped); }
    void applyFlipY(bool flipped) { setFlipY(flipped); }
    void applyColor(int red, int green, int blue) { applyTint(red, green, blue); }
    void imageChange(const std::string& file) { setTexture(file); }
};
