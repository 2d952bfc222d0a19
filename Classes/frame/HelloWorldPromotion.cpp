/*
 * Asks a server which game to promote and offers it in a popup. The answer arrives in
 * onHttpRequestCompleted(), which cuts out the name and the package, stores them in hidden labels
 * and calls openAlert(). While the popup is up the menu's own touches are off. Both of its buttons
 * turn them on again, and "OK" also opens the store.
 */
#include <cstdio>

#include "Classes/frame/AlertView.h"
#include "Classes/frame/HelloWorld.h"
#include "Classes/frame/Promotion.h"

using namespace engine;

namespace {

constexpr int answerSeen = 1000;

void dump(const std::string& answer) {
    std::printf("Http Test, dump data: %s\n", printable(answer).c_str());
    std::fflush(stdout);
}

}  // namespace

void HelloWorld::requestPromotion() {
    // The request keeps this layer alive, since the child may have moved on by the time it is answered.
    const auto self = std::static_pointer_cast<HelloWorld>(shared_from_this());
    http().send({
        .host = platform().setting("promo-host"),
        .path = "/BranteloService.aspx",
        .tag = "GET test1",
        .onCompleted = [self](const HttpResponse& response) { self->onHttpRequestCompleted(response); },
    });
    nameLabel = addHiddenLabel("Game Name", {600, 700});
    packageLabel = addHiddenLabel("Package Name", {600, 500});
}

Label* HelloWorld::addHiddenLabel(const std::string& text, Vec2 position) {
    Label* hidden = addChild(Label::create(text, {.font = "Arial", .size = 30}), 10);
    hidden->setPosition(position);
    hidden->setVisible(false);
    return hidden;
}

void HelloWorld::onHttpRequestCompleted(const HttpResponse& response) {
    if (alertopen != 1) return;
    // Set before the result is looked at, so a failed answer also uses up the one offer. Each new
    // menu sends a request of its own, but later answers stop at the test above.
    alertopen = answerSeen;
    log("response");
    if (!response.tag.empty()) log("%s completed", response.tag.c_str());
    if (!response.succeeded) {
        log("response failed");
        log("error buffer: %s", response.error.c_str());
        return;
    }

    dump(response.data);
    const Promotion promotion = Promotion::cutFrom(response.data);
    gameNameText = promotion.name;
    nameLabel->setText(gameNameText);
    packageLabel->setText(promotion.package);
    openAlert();
}

void HelloWorld::openAlert() {
    touchOffMethod();
    log("on openalert methid");
    if (alertShown) return;
    addChild(AlertView::create("FREE for a limited time! Try it Now?", gameNameText, "OK", "Cancel",
                               {this, &HelloWorld::Home_NO}, {this, &HelloWorld::Home_YES}),
             100);
    alertShown = true;
}

void HelloWorld::Home_NO() {
    log("Home_NO");
    alertShown = false;
    // The hidden label is the only place where the package name is kept, so it must outlive the
    // popup.
    platform().openUrl(storeLink(packageLabel->text()));
    touchOnMethod();
}

void HelloWorld::Home_YES() {
    log("Home_YES");
    alertShown = false;
    touchOnMethod();
}

void HelloWorld::touchOnMethod() {
    setTouchEnabled(true);
    soundItemMenu->setTouchEnabled(true);
}

void HelloWorld::touchOffMethod() {
    // The sound button's menu has a touch switch of its own, so it is turned off and on along with
    // the layer.
    setTouchEnabled(false);
    soundItemMenu->setTouchEnabled(false);
}
