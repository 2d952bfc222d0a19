#pragma once

#include <vector>

#include "Classes/frame/Screen.h"
#include "Classes/patient/FullFaceRig.h"
#include "Classes/widgets/ZubImage.h"
#include "Classes/widgets/ZubScrollview.h"

// The decoration screen's strips. The screen owns them, so they are good only while it lives.
inline ZubScroll* Paint1_Button_Panel_Menu = nullptr;  ///< The pencils' colours.
inline ZubScroll* Paint2_Button_Panel_Menu = nullptr;  ///< Their outlines, on top, which take the taps.
inline ZubScroll* Brush_Button_Panel_Menu = nullptr;
inline ZubScroll* Buttons_Button_Panel_Menu = nullptr;   ///< Stickers to wear.
inline ZubScroll* Stickers_Button_Panel_Menu = nullptr;  ///< Stickers for fun.

/// The last screen: the patient holds still while the child paints over it and places stickers.
class Design : public Screen {
public:
    static engine::Ref<Design> create() { return engine::make<Design>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override;

private:
    /// A numbered series of pictures. The item that shows picture n has the tag `tagBase` + n.
    struct Series {
        const char* prefix;
        int count;
        int tagBase;
        const char* suffix;

        std::string image(int number) const { return prefix + std::to_string(number) + suffix; }
        int numberOf(const engine::MenuItem& item) const { return item.tag() - tagBase; }
    };
    static constexpr Series categories{"Mainpanel_", 5, 100, "_paint.png"};
    static constexpr Series brushes{"Main_Brush_", 12, 1000, ".png"};
    static constexpr Series clipArt1{"Category1_Clip_Art_", 10, 3000, ".png"};
    static constexpr Series clipArt2{"Category2_Clip_Art_", 10, 4000, ".png"};

    using Selector = void (Design::*)(engine::MenuItem&);
    enum class Grip { oneFinger = 1, twoFingers = 2 };

    // The layout, the strips and the gestures: Design.cpp.
    void addCanvas();
    void addPanels();
    void addCategoryBar();
    ZubScroll* addStrip(const engine::MenuItems& items);
    engine::Ref<engine::MenuItem> makeItem(const std::string& image, int tag, Selector selector);
    engine::MenuItems makeItems(const Series& series, Selector selector);
    void Scrolling_Menu_Touch(engine::MenuItem& item);
    static void Hide_All_Panel();
    void touchesBegan(engine::Touches touches) override;
    void touchesMoved(engine::Touches touches) override;
    void touchesEnded(engine::Touches touches) override;
    /// Lets go of the sticker, which is all that a lift does here.
    void touchesCancelled(engine::Touches touches) override { touchesEnded(touches); }

    // Painting: DesignPaint.cpp.
    void addPalette();
    void Paint1_Menu_Touch(engine::MenuItem& item);
    void Brush_Menu_Touch(engine::MenuItem& item);
    /// One step round the rainbow.
    void Change_Color_Scheduler();
    void paintDab(engine::Vec2 point);
    void paintStroke(const engine::Touch& touch);
    void stamp(engine::Vec2 point);

    // Stickers: DesignStickers.cpp.
    void Buttons_Menu_Touch(engine::MenuItem& item) { addSticker(clipArt1, item); }
    void Stickers_Menu_Touch(engine::MenuItem& item) { addSticker(clipArt2, item); }
    void addSticker(const Series& series, const engine::MenuItem& item);
    void pickSticker();
    void handleSticker(engine::Touches touches);
    void pinch(engine::Sprite& sticker, const engine::Touch& first, const engine::Touch& second) const;
    void clearStickers();
    int stickerCount() const { return static_cast<int>(stickers.size()); }

    FullFaceRig rig{*this, FullFaceRig::Setting::decoration};
    engine::RenderTexture* canvas = nullptr;
    engine::Sprite* brush = nullptr;
    ZubImage* homeImage = nullptr;
    engine::MenuItems paletteDisplayItems;
    engine::MenuItems paletteTouchItems;

    engine::Colour paintColour;
    bool multicolourOn = false;
    engine::Colour cycleColour{255, 0, 0};
    int cyclePhase = 1;

    std::vector<engine::Sprite*> stickers;  ///< Oldest first, cleared ones included.
    int selectedStickerTag = 0;             ///< 0 while the gesture paints.
    Grip touchMode = Grip::oneFinger;
};
