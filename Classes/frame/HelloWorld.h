#pragma once

#include <string>

#include "Classes/frame/Screen.h"
#include "engine/net/HttpClient.h"

/// The main menu. It also asks which game to promote, and offers that game once a run.
class HelloWorld : public Screen {
public:
    static engine::Ref<HelloWorld> create() { return engine::make<HelloWorld>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override;

private:
    /// Buttons keep their place on the glass when the tall layout raises the layer.
    engine::Vec2 lowered(engine::Vec2 designPoint) const { return designPoint - engine::Vec2{0, tallOffset}; }
    engine::Action slideAndHop(engine::Vec2 designPoint) const;
    void addTitle();
    void addPlayButton();
    void addSoundSwitch();
    void addMoreButton();
    void soundAction();
    void rendom_action();

    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override { rememberTouch(touches); }
    void touchesEnded(engine::Touches touches) override { rememberAndLogTouch(touches); }
    void backKeyPressed() override { engine::director().end(); }

    // The promotion, in HelloWorldPromotion.cpp.
    void requestPromotion();
    engine::Label* addHiddenLabel(const std::string& text, engine::Vec2 position);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void openAlert();
    void Home_NO();   ///< "OK"
    void Home_YES();  ///< "Cancel"
    void touchOnMethod();
    void touchOffMethod();

    engine::Label* nameLabel = nullptr;
    engine::Label* packageLabel = nullptr;
    std::string gameNameText;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::MenuItem* soundItem = nullptr;
    engine::Menu* soundItemMenu = nullptr;
    bool alertShown = false;
};
