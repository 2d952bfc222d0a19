#pragma once

#include "Classes/frame/DesignScale.h"

namespace teeth {

/// The pulsing card at the right edge that shows what to do next.
class HintCard : DesignScale {
public:
    static constexpr const char* germsImage = "01.germs-view.png";

    void create(engine::Node& scene);
    void slideIn(const char* image);
    void slideOut();

private:
    void beckon();

    engine::Sprite* hintPicture = nullptr;
};

}  // namespace teeth
