/*
 * Builds a popup and closes it again. create() hands the two methods to the constructor, and
 * init() then adds the backdrop, the body, the buttons and the texts. A pressed button goes
 * through closeAfter(), which runs its method and then takes the popup off its parent.
 */
#include "Classes/frame/AlertView.h"

using namespace engine;

namespace {

void addText(Node& parent, const std::string& text, Vec2 position, float size, float width = 0) {
    parent.addChild(Label::create(text, {"angrybirdsregular", size, width}))->setPosition(position);
}

Ref<MenuItem> makeButton(const std::string& image, const Method& selector) {
    Ref<MenuItem> button = MenuItem::create(image + ".png", selector);
    button->setSelectedImage(image + "_down.png");
    button->setOpacity(180);
    return button;
}

}  // namespace

Ref<AlertView> AlertView::create(const std::string& title, const std::string& message,
                                 const std::string& button1Text, const std::string& button2Text,
                                 const Method& button1Selector, const Method& button2Selector) {
    Ref<AlertView> alert = make<AlertView>(button1Selector, button2Selector);
    alert->init(title, message, button1Text, button2Text);
    return alert;
}

void AlertView::init(const std::string& title, const std::string& message, const std::string& button1Text,
                     const std::string& button2Text) {
    setTouchEnabled(true);
    setPosition(director().winSize().centre());
    addBackdrop();

    Sprite& body = *addBody();
    addButtons(body, button1Text, button2Text);
    // Places are measured from the body's own picture. A body 500 by 300 puts the title at y 270
    // and the message at y 200, wrapped to a width of 480.
    const auto [width, height] = body.size();
    addText(body, title, {width / 2, height - 30}, 30);
    addText(body, message, {width / 2, height - 100}, 35, width - 20);
}

void AlertView::addBackdrop() {
    const Ref<MenuItem> backdrop = MenuItem::create("Background.png", {this, &AlertView::blank});
    backdrop->setPosition(director().winSize().centre());
    Menu* menu = addChild(Menu::create({backdrop}));
    menu->setColour({0, 0, 0});
    menu->setOpacity(0);
    // Fades in from 0 and stops at 150, so the screen behind stays dimly visible.
    menu->run(fadeTo(0.1f, 150));
}

Sprite* AlertView::addBody() {
    Sprite* body = addChild(Sprite::create("alert_body.png"), 1001);
    // Pops up in 0.3 seconds: a little too large, a little too small, then full size.
    body->run(sequence({scaleTo(0.15f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.05f, 1)}));
    return body;
}

void AlertView::addButtons(Sprite& body, const std::string& button1Text, const std::string& button2Text) {
    const Ref<MenuItem> first = makeButton("alert_button1", {this, &AlertView::button1Callback});
    const Ref<MenuItem> second = makeButton("alert_button2", {this, &AlertView::button2Callback});
    Menu* menu = body.addChild(Menu::create({first, second}));
    menu->alignInRow(7);
    // Leaves 16 below the buttons: one 80 high has its centre at y 56.
    menu->setPosition({body.size().width / 2, first->size().height / 2 + 16});
    addText(*first, button1Text, second->size().centre() + Vec2{-10, 10}, 40);
    addText(*second, button2Text, first->size().centre() + Vec2{10, 10}, 40);
}

void AlertView::closeAfter(const Method& selector) {
    // The method runs before the removal, so the popup is still in its parent while the method
    // works.
    run(sequence({call(selector), call([this] { cleanUpCallback(); })}));
}
