#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/style/KIROUIStyleComponents.h"
#include "game/ui/style/UIComponentType.h"

namespace engine {
class Runtime;
}

namespace game {

// One style: per control kind an ordered list of records. Loaded from the resources (a settings
// asset of type "KIROUIStyle"; its resource's last name is the style's name). Exactly one style is
// the current style of a runtime; every Get…Styles and Add…Style goes to it, whichever style it is
// called on.
class KIROUIStyle {
  public:
    static constexpr const char* styleAssetName = "KIRO UI Styling";
    static constexpr const char* styleAbsolutePath = "KIROAds/KIROAdsEditorUI/KIROUIStyle/Resources/KIROUIStylingDatabase";
    static constexpr const char* styleResourcesRelativePath = "KIROUIStylingDatabase";
    static constexpr const char* styleExtension = ".asset";

    KIROUIStyle(engine::Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    UIComponentType selectedUIControls = UIComponentType::Text;
    std::vector<KIROUIStyleComponentRectTransform> RectTransformStyles;
    std::vector<KIROUIStyleComponentImage> ImageStyles;
    std::vector<KIROUIStyleComponentText> TextStyles;
    std::vector<KIROUIStyleComponentButton> ButtonStyles;
    std::vector<KIROUIStyleComponentToggle> ToggleStyles;
    std::vector<KIROUIStyleComponentSlider> SliderStyles;
    std::vector<KIROUIStyleComponentScrollBar> ScrollBarStyles;
    std::vector<KIROUIStyleComponentDropDown> DropDownStyles;
    std::vector<KIROUIStyleComponentInputField> InputFieldStyles;
    std::vector<KIROUIStyleComponentScrollRect> ScrollRectFieldStyles;

    // The current style, resolved on first use: the database's selected style, else (logging
    // "Creating Arrays 2") an empty one, so nothing is styled.
    static std::shared_ptr<KIROUIStyle> Instance(engine::Runtime& runtime);
    static void SetInstance(engine::Runtime& runtime, std::shared_ptr<KIROUIStyle> style);

    std::vector<KIROUIStyleComponentRectTransform>& GetRectTransformStyles() const;
    std::vector<KIROUIStyleComponentImage>& GetImageStyles() const;
    std::vector<KIROUIStyleComponentText>& GetTextStyles() const;
    std::vector<KIROUIStyleComponentButton>& GetButtonStyles() const;
    std::vector<KIROUIStyleComponentToggle>& GetToggleStyles() const;
    std::vector<KIROUIStyleComponentSlider>& GetSliderStyles() const;
    std::vector<KIROUIStyleComponentScrollBar>& GetScrollBarStyles() const;
    std::vector<KIROUIStyleComponentDropDown>& GetDropDownStyles() const;
    std::vector<KIROUIStyleComponentInputField>& GetInputFieldStyles() const;
    std::vector<KIROUIStyleComponentScrollRect>& GetScrollRectFieldStyles() const;

    void AddRectTransformStyle(KIROUIStyleComponentRectTransform record) const;
    void AddImageStyle(KIROUIStyleComponentImage record) const;
    void AddTextStyle(KIROUIStyleComponentText record) const;
    void AddButtonStyle(KIROUIStyleComponentButton record) const;
    void AddToggleStyle(KIROUIStyleComponentToggle record) const;
    void AddSliderStyle(KIROUIStyleComponentSlider record) const;
    void AddScrollBarStyle(KIROUIStyleComponentScrollBar record) const;
    void AddDropDownStyle(KIROUIStyleComponentDropDown record) const;
    void AddInputFieldStyle(KIROUIStyleComponentInputField record) const;
    void AddScrollRectStyle(KIROUIStyleComponentScrollRect record) const;

    UIComponentType GetSelectedUIControls() const;
    void SetSelectedUIControls(UIComponentType kind) const;
    std::filesystem::path GetStylesDirectoryFullPath() const;
    // Marks the asset as changed for the editing tools; nothing at run time.
    void DirtyEditor() {}

  private:
    KIROUIStyle& Current() const;

    engine::Runtime* runtime_;
    std::string name_;
};

}  // namespace game
