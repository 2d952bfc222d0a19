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

    struct ToolButton {
        const char* image;
        engine::MenuItem* item = nullptr;

        void restore() const { item->setImages(image); }
    };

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
    const ToolButton& buttonOf(Tool tool) const;
    void take(Tool tool);
    void takeHandTool(Tool tool);
    void releaseHandTool();
    void button_changed();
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

    ToolButton polishButton{"1_teethpolish_buttonnew.png"};
    ToolButton stainButton{"2_teethblackpart_remove.png"};
    ToolButton injectionButton{"3_injection01.png"};
    ToolButton sprayButton{"4_water01.png"};
    ToolButton dryerButton{"5_drayer01.png"};
    /// A tool stays in hand until it has flown back; the syringe until something else is taken.
    Tool activeTool = Tool::none;
};
