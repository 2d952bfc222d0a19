#pragma once

#include <memory>
#include <vector>

#include "Classes/checkup/CheckupTool.h"
#include "Classes/kit/BagTreatment.h"
#include "Classes/patient/FullFaceRig.h"

/// The check-up: the child brushes the patient's teeth and takes four readings, in any order.
class face1_careview : public BagTreatment {
public:
    static engine::Ref<face1_careview> create() { return engine::make<face1_careview>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }

    face1_careview() : BagTreatment(checkupStyle, ToolBag::Unlock::onOpening) {}
    bool init() override;

private:
    friend class CheckupTool;

    void createTools();
    void startTimers();
    void tools_bagchange() {}

    void xtTouchesBegan(engine::Touches touches) override;
    void xtTouchesMoved(engine::Touches touches) override;
    void xtTouchesEnded(engine::Touches touches) override;
    void xtDoubleTapGesture(engine::Vec2) override;
    void nextview_action() override;

    /// Null while every tool is in the bag.
    CheckupTool* toolInHand() const;
    /// Runs once the tool has flown home.
    void button_changed();
    void allbutton_desabled() { setButtonsAvailable(false); }
    void allbutton_enabled() { setButtonsAvailable(true); }
    void setButtonsAvailable(bool available);

    FullFaceRig patient{*this, FullFaceRig::Setting::checkup};
    std::vector<std::unique_ptr<CheckupTool>> tools;
    CheckupTool::Kind activeTool = CheckupTool::Kind::none;
    engine::ParticleSystem* readingStars = nullptr;  ///< The latest burst; those before it end by themselves.
};
