#pragma once

#include "Classes/kit/BagTreatment.h"
#include "Classes/teeth/BlueGerms.h"
#include "Classes/teeth/Dryer.h"
#include "Classes/teeth/Polisher.h"
#include "Classes/teeth/SmallGerms.h"
#include "Classes/teeth/Spray.h"
#include "Classes/teeth/StainRemover.h"
#include "Classes/teeth/Syringe.h"

/// The teeth treatment: polish, stains, injection and tooth pull, spray, dryer, and germs that need no tool.
/// The screen decides what is in hand and routes touches to it; each tool does its own work.
class Char1_Phase1 : public BagTreatment {
public:
    static engine::Ref<Char1_Phase1> create() { return engine::make<Char1_Phase1>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }

    Char1_Phase1();
    bool init() override;

private:
    using Tool = teeth::Tool;

    // Layout.
    void createMouth();
    void createWaterDrops();
    void createToolButtons();
    void createHandTools();
    void nextview_action() override;

    // Touches.
    void xtTouchesBegan(engine::Touches touches) override;
    void xtTouchesMoved(engine::Touches touches) override;
    void xtTouchesEnded(engine::Touches touches) override;
    void xtDoubleTapGesture(engine::Vec2) override { rig.doubleTap(lastTouch); }
    teeth::Finger readFinger(engine::Touches touches);
    void touchGerms();
    void reachForGerm();
    void letGoOfGerm();

    // Taking tools and putting them back.
    void polish_moveAction() { takeHandTool(Tool::polisher); }
    void black_teeth_removeAction() { takeHandTool(Tool::stainRemover); }
    void injection_action();
    void water_spray_Action() { takeHandTool(Tool::spray); }
    void water_dryer_Action() { takeHandTool(Tool::dryer); }
    /// Null unless the polisher, the stain remover, the spray or the dryer is out.
    teeth::HandTool* handTool();
    void take(Tool tool);
    void takeHandTool(Tool tool);
    void releaseHandTool();
    void button_changed();
    void restoreButton(Tool tool);
    void returnInjectionButton();
    void allbutton_enabled();
    void allbutton_desabled();

    OpenMouthRig rig{*this, OpenMouthRig::Setting::teeth};
    teeth::Workbench bench;
    teeth::BadTooth badTooth;
    teeth::Syringe syringe;
    teeth::Polisher polisher{bench};
    teeth::StainRemover stainRemover{bench};
    teeth::Spray spray{bench};
    teeth::Dryer dryer{bench};
    teeth::SmallGerms smallGerms{bench};
    teeth::BlueGerms blueGerms{bench};

    struct ToolButton {
        engine::MenuItem* item = nullptr;
        const char* image = nullptr;
    };
    std::map<Tool, ToolButton> toolButtons;
    /// A tool stays in hand until it has flown back; the syringe until something else is taken.
    Tool activeTool = Tool::none;
};
