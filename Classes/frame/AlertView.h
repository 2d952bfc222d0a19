#pragma once

#include <string>

#include "engine/Engine.h"

/// A popup with two buttons over a darkened screen. A button calls its method, and then the popup removes
/// itself. The methods' object is not kept alive, so it is usually the popup's parent.
class AlertView : public engine::Layer {
public:
    AlertView(const engine::Method& button1Selector, const engine::Method& button2Selector)
        : button1Selector(button1Selector), button2Selector(button2Selector) {}

    static engine::Ref<AlertView> create(const std::string& title, const std::string& message,
                                         const std::string& button1Text, const std::string& button2Text,
                                         const engine::Method& button1Selector,
                                         const engine::Method& button2Selector);

private:
    using Layer::init;
    void init(const std::string& title, const std::string& message, const std::string& button1Text,
              const std::string& button2Text);
    void addBackdrop();
    engine::Sprite* addBody();
    void addButtons(engine::Sprite& body, const std::string& button1Text, const std::string& button2Text);

    void button1Callback() { closeAfter(button1Selector); }
    void button2Callback() { closeAfter(button2Selector); }
    void closeAfter(const engine::Method& selector);
    void cleanUpCallback() { removeFromParent(); }
    /// The backdrop only keeps touches from the screen.
    void blank() {}

    engine::Method button1Selector;
    engine::Method button2Selector;
};
