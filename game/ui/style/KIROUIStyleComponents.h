/*
 * Holds the settings and defaults a style stores for each control kind, as plain data with
 * constructors. Images and texts share the graphic block with its effects; buttons, toggles,
 * sliders, scrollbars, dropdowns and input fields share the selectable block; rect transforms and
 * scroll rects build directly on the base. KIROUIStyle keeps one vector per kind, from which
 * KIROUIStyleApply picks a record by position and copies values to the control. A default record
 * is not neutral: except for rect transforms, its sync flags start on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ui/style/KIROUIStyleEffects.h"
#include "game/ui/style/UIComponentType.h"

namespace game {

// Style records: one complete set of presentation settings for one control kind. Every settable
// property has a "_sync" flag; KIROUIStyleApply leaves the property alone while it is false.
// Enumerated settings hold the engine controls' enumeration numbers.

struct KIROUIStyleComponent {
    // Set by the constructor of each concrete kind. KIROUIStyleApply chooses the list by its own
    // Type, so changing this one does not redirect the styling.
    UIComponentType Type = UIComponentType::RectTransform;
    // Copied into the behaviour's selectedStyleNames. Records are picked by index, so names need
    // not be unique.
    std::string stylename = "New Style";
    bool foldout = true;  // editing tools only
    // Allows deleting a derived record through a base pointer. Declaring it also leaves the base
    // without an implicit move, so moving a record copies stylename.
    virtual ~KIROUIStyleComponent() = default;
};

// The effects carry an enabled switch instead of a sync flag, so switching one off removes its
// component from the control rather than leaving it alone.
struct KIROUIStyleComponentGraphic : KIROUIStyleComponent {
    bool color_sync = true;
    // Fully transparent, and color_sync starts on, so a record that keeps this value makes its
    // graphic invisible. The text constructors and the named image constructor replace it.
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    bool RayCastTarget_sync = true;
    bool RayCastTarget = true;
    std::string material;  // never applied
    bool material_sync = true;
    KIROUIStyleEffectOutline OutlineEffect;
    KIROUIStyleEffectShadow ShadowEffect;
    KIROUIStyleEffectGradient GradientEffect;
    KIROUIStyleEffectShiny ShinyEffect;
    KIROUIStyleEffectTrueShadow TrueShadow;
};

struct KIROUIStyleComponentImage : KIROUIStyleComponentGraphic {
    // Unnamed: the colour stays clear (0, 0, 0, 0).
    KIROUIStyleComponentImage() { Type = UIComponentType::Image; }
    explicit KIROUIStyleComponentImage(std::string name) : KIROUIStyleComponentImage() {
        stylename = std::move(name);
        color = engine::Color::White();
    }
    std::string sourceImage;
    bool sourceImage_sync = true;
    bool type_sync = true;  // governs type, UseSpriteMesh, PreserveAspect, FillCenter and the fill
    int type = 0;           // Simple 0, Sliced 1, Tiled 2, Filled 3
    bool UseSpriteMesh = false;
    bool PreserveAspect = false;
    bool FillCenter = true;
    int fillMethod = 4;  // Radial360
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool clockWise = true;  // never applied
};

struct KIROUIStyleComponentText : KIROUIStyleComponentGraphic {
    // Unnamed: white.
    KIROUIStyleComponentText() {
        Type = UIComponentType::Text;
        color = engine::Color::White();
    }
    // The delegated constructor runs first and sets white, which is then replaced by an opaque
    // dark grey: 50 / 255 is about 0.196.
    explicit KIROUIStyleComponentText(std::string name) : KIROUIStyleComponentText() {
        stylename = std::move(name);
        color = engine::Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
    }
    std::string font;
    bool font_sync = true;
    int fontStyle = 0;  // Normal
    bool fontStyle_sync = true;
    int FontSize = 14;
    bool FontSize_sync = true;
    float lineSpacing = 1.0f;
    bool lineSpacing_sync = true;
    bool RichText = true;
    bool RichText_sync = true;
    int Alignment = 0;  // UpperLeft
    bool Alignment_sync = true;
    bool alignByGeometry = false;
    bool alignByGeometry_sync = true;
    int HorizontalOverflow = 0;  // Wrap
    bool HorizontalOverflow_sync = true;
    int VerticalOverflow = 0;  // Truncate
    bool VerticalOverflow_sync = true;
    bool BestFit = false;
    bool BestFit_sync = true;  // also governs the two sizes
    // Minimum and maximum both start at 1, so a record that turns BestFit on needs its own limits
    // as well.
    int MinSize = 1;
    int MaxSize = 1;
    void LoadFont() {}
};

// The flags start off here, so the defaults below, such as the size of 160 by 40, have no effect
// until their flag is switched on.
struct KIROUIStyleComponentRectTransform : KIROUIStyleComponent {
    explicit KIROUIStyleComponentRectTransform(std::string name = "New Style") {
        Type = UIComponentType::RectTransform;
        stylename = std::move(name);
    }
    engine::Vector3 localPosition;
    bool localPosition_sync = false;
    engine::Vector2 size{160.0f, 40.0f};
    bool size_sync = false;
    engine::Vector2 pivot{0.5f, 0.5f};
    bool pivot_sync = false;
    engine::Vector3 localRotation;
    bool localRotation_sync = false;
    engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
    bool localScale_sync = false;
};

struct KIROUIStyleComponentSelectable : KIROUIStyleComponent {
    struct ColorBlock {
        engine::Color normalColor = engine::Color::White();
        engine::Color highlightedColor = engine::Color::White();
        // 200 / 255 is about 0.784. The disabled colour below is the same grey with an alpha of
        // 128 / 255, about 0.502.
        engine::Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
        engine::Color selectedColor{0.0f, 0.0f, 0.0f, 0.0f};  // never applied
        engine::Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    int transition = 1;  // None 0, ColorTint 1, SpriteSwap 2, Animation 3
    bool transition_sync = true;  // governs the transition, colours, sprites, triggers and animator
    ColorBlock colorBlock;
    std::string HighlitedSprite;
    std::string PressedSprite;
    std::string DisabledSprite;
    std::string NormalTrigger = "Normal";
    std::string HighlitedTrigger = "Highlited";
    std::string PressedTrigger = "Pressed";
    std::string DisabledTrigger = "Disabled";
    // Read when transition is 3. An animator on the control takes both that number and the enabled
    // switch in here.
    KIROUIStyleEffectAnimator Animtor;
    KIROUISoundEffectSelectable Sound;
};

struct KIROUIStyleComponentButton : KIROUIStyleComponentSelectable {
    explicit KIROUIStyleComponentButton(std::string name = "New Style") {
        Type = UIComponentType::Button;
        stylename = std::move(name);
    }
};

struct KIROUIStyleComponentToggle : KIROUIStyleComponentSelectable {
    explicit KIROUIStyleComponentToggle(std::string name = "New Style") {
        Type = UIComponentType::Toggle;
        stylename = std::move(name);
    }
    int toggleTransition = 1;  // None 0, Fade 1
    bool toggleTransition_sync = true;
};

// A default record overwrites the control's own setup: a slider built for 0 to 100 at 40 ends up
// with the range 0 to 1 and the value 0. Turn off the range and value flags to keep it.
struct KIROUIStyleComponentSlider : KIROUIStyleComponentSelectable {
    explicit KIROUIStyleComponentSlider(std::string name = "New Style") {
        Type = UIComponentType::Slider;
        stylename = std::move(name);
    }
    bool direction_sync = true;
    bool MinValue_sync = true;
    float MinValue = 0.0f;
    bool MaxValue_sync = true;
    float MaxValue = 1.0f;
    bool WholeNumbers_sync = true;
    bool WholeNumbers = false;
    bool value_sync = true;
    float value = 0.0f;
    int direction = 0;  // LeftToRight
};

struct KIROUIStyleComponentScrollBar : KIROUIStyleComponentSelectable {
    explicit KIROUIStyleComponentScrollBar(std::string name = "New Style") {
        Type = UIComponentType::ScrollBar;
        stylename = std::move(name);
    }
    bool direction_sync = true;
    int direction = 0;  // LeftToRight
    bool value_sync = true;
    float value = 0.0f;
    bool Size_sync = true;
    float Size = 0.2f;
    bool NoofSteps_sync = true;
    int NoofSteps = 0;
};

struct KIROUIStyleComponentDropDown : KIROUIStyleComponentSelectable {
    struct Option {
        std::string text;
        std::string image;
    };
    explicit KIROUIStyleComponentDropDown(std::string name = "New Style") {
        Type = UIComponentType::DropDown;
        stylename = std::move(name);
    }
    bool Value_sync = true;
    // Whether the record's options replace the control's; false keeps the options authored on it.
    bool optionsList_sync = true;
    bool optionsList_Foldout = false;  // editing tools only
    // With optionsList_sync on, a record left at its defaults replaces the options built into the
    // control with these three.
    std::vector<Option> optionsList{{"Option A", ""}, {"Option B", ""}, {"Option C", ""}};
    int value = 0;
};

// Has two sounds: the inherited Sound answers value changes, onEndEdit the end of editing. Since
// the flags start on, a default record also replaces the text, limit and types the field was built
// with.
struct KIROUIStyleComponentInputField : KIROUIStyleComponentSelectable {
    explicit KIROUIStyleComponentInputField(std::string name = "New Style") {
        Type = UIComponentType::InputField;
        stylename = std::move(name);
    }
    bool Text_sync = true;
    std::string Text;
    bool characterLimit_sync = true;
    int characterLimit = 0;
    bool contentType_sync = true;
    int contentType = 0;  // Standard
    bool lineType_sync = true;
    int lineType = 0;  // SingleLine
    bool inputType_sync = true;
    int inputType = 1;  // AutoCorrect
    bool keyBoardType_sync = true;
    int keyBoardType = 0;  // Default
    bool CharacterValidation_sync = true;
    int CharacterValidation = 0;  // None
    bool CaretBlinkRate_sync = true;
    float CaretBlinkRate = 0.85f;
    bool CaretWidth_sync = true;
    int CaretWidth = 1;
    bool CustomCaretColor_sync = true;
    bool CustomCaretColor = false;
    bool CaretColor_sync = true;
    // Opaque dark grey, about 0.196 per colour channel. It is copied under its own flag, even
    // while CustomCaretColor is false.
    engine::Color CaretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    bool SelectionColor_sync = true;
    engine::Color SelectionColor{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 1.0f};
    bool HideMobileInput_sync = true;
    bool HideMobileInput = false;
    bool Readonly_sync = true;
    bool Readonly = false;
    KIROUISoundEffectAudioSource onEndEdit = KIROUISoundEffectAudioSource::Embedded();
};

// Without the selectable block there is no transition, animator or inherited Sound; onValueChange
// is the one sound of this kind.
struct KIROUIStyleComponentScrollRect : KIROUIStyleComponent {
    explicit KIROUIStyleComponentScrollRect(std::string name = "New Style") {
        Type = UIComponentType::ScrollRect;
        stylename = std::move(name);
    }
    bool Horizontal = true;
    bool Horizontal_sync = true;
    bool Vertical = true;
    bool Vertical_sync = true;
    int movementType = 1;  // Elastic
    bool movementType_sync = true;  // also governs elasticity
    float elasticity = 0.1f;
    bool Inertia = true;
    bool Inertia_sync = true;  // also governs DecelerationRate
    float DecelerationRate = 0.135f;
    float ScrollSensativity = 1.0f;
    bool ScrollSensativity_sync = true;
    int HorizontalScrollbarVisibility = 2;  // AutoHideAndExpandViewport
    bool HorizontalScrollbarVisibility_sync = true;  // also governs the spacing
    float HorizontalScrollbarSpacing = -3.0f;
    int VerticalScrollbarVisibility = 2;
    // Covers the vertical spacing as well and is independent of the horizontal flag, so the two
    // axes can be styled separately.
    bool VerticalScrollbarVisibility_sync = true;
    float VerticalScrollbarSpacing = -3.0f;
    KIROUISoundEffectAudioSource onValueChange = KIROUISoundEffectAudioSource::Embedded();
};

}  // namespace game
