/*
 * Keeps one current style per runtime and makes every KIROUIStyle object an entry to it. The
 * getters, adders and selection methods do not touch the object they are called on: they go
 * through Current to Instance, which finds or creates the shared style on first use. Calling them
 * on one style while another is current therefore reads and changes the other.
 */
#include "game/ui/style/KIROUIStyle.h"

#include "engine/core/Runtime.h"
#include "game/ui/style/KIROUIStyleDatabase.h"

namespace game {

namespace {

// The current style of a runtime.
struct CurrentStyle {
    // Null means not chosen yet; Instance then fills it.
    std::shared_ptr<KIROUIStyle> instance;
};

}  // namespace

std::shared_ptr<KIROUIStyle> KIROUIStyle::Instance(engine::Runtime& runtime) {
    CurrentStyle& current = runtime.Process<CurrentStyle>();
    // Once a style is held, the database is no longer consulted, so a later change of its
    // selection shows only after SetInstance.
    if (current.instance) return current.instance;
    KIROUIStyleDatabase& database = KIROUIStyleDatabase::Instance(runtime);
    // The refresh has to come before the selection is read, so that the choice is made from the
    // refreshed contents.
    database.RefreshDatabase();
    current.instance = database.GetSelectedStyle();
    if (!current.instance) {
        runtime.GetLog().Info("Creating Arrays 2");
        // With nothing selected, a fresh style is made and kept as current, so callers of Instance
        // get an object and later additions gather in the same one.
        current.instance = std::make_shared<KIROUIStyle>(runtime, "");
    }
    return current.instance;
}

void KIROUIStyle::SetInstance(engine::Runtime& runtime, std::shared_ptr<KIROUIStyle> style) {
    // A null style is accepted and clears the choice; the next Instance call then goes back to the
    // database.
    runtime.Process<CurrentStyle>().instance = std::move(style);
}

// The shared pointer returned by Instance is gone after this statement; the reference stays valid
// because CurrentStyle holds the style. Do not keep it across SetInstance, which may release that
// style. runtime_ must not be null.
KIROUIStyle& KIROUIStyle::Current() const { return *Instance(*runtime_); }

// Const concerns only the object called on; the vector returned is the live, editable one of the
// current style. Adding a style may reallocate it, so references to its elements must not be kept
// across an add.
std::vector<KIROUIStyleComponentRectTransform>& KIROUIStyle::GetRectTransformStyles() const {
    return Current().RectTransformStyles;
}
std::vector<KIROUIStyleComponentImage>& KIROUIStyle::GetImageStyles() const { return Current().ImageStyles; }
std::vector<KIROUIStyleComponentText>& KIROUIStyle::GetTextStyles() const { return Current().TextStyles; }
std::vector<KIROUIStyleComponentButton>& KIROUIStyle::GetButtonStyles() const { return Current().ButtonStyles; }
std::vector<KIROUIStyleComponentToggle>& KIROUIStyle::GetToggleStyles() const { return Current().ToggleStyles; }
std::vector<KIROUIStyleComponentSlider>& KIROUIStyle::GetSliderStyles() const { return Current().SliderStyles; }
std::vector<KIROUIStyleComponentScrollBar>& KIROUIStyle::GetScrollBarStyles() const {
    return Current().ScrollBarStyles;
}
std::vector<KIROUIStyleComponentDropDown>& KIROUIStyle::GetDropDownStyles() const { return Current().DropDownStyles; }
std::vector<KIROUIStyleComponentInputField>& KIROUIStyle::GetInputFieldStyles() const {
    return Current().InputFieldStyles;
}
std::vector<KIROUIStyleComponentScrollRect>& KIROUIStyle::GetScrollRectFieldStyles() const {
    return Current().ScrollRectFieldStyles;
}

// The record is taken by value and moved into the list, so a caller can pass a temporary or keep
// its own copy. Nothing looks for duplicates: adding the same record twice stores it twice.
void KIROUIStyle::AddRectTransformStyle(KIROUIStyleComponentRectTransform r) const {
    Current().RectTransformStyles.push_back(std::move(r));
}
void KIROUIStyle::AddImageStyle(KIROUIStyleComponentImage r) const { Current().ImageStyles.push_back(std::move(r)); }
void KIROUIStyle::AddTextStyle(KIROUIStyleComponentText r) const { Current().TextStyles.push_back(std::move(r)); }
void KIROUIStyle::AddButtonStyle(KIROUIStyleComponentButton r) const { Current().ButtonStyles.push_back(std::move(r)); }
void KIROUIStyle::AddToggleStyle(KIROUIStyleComponentToggle r) const { Current().ToggleStyles.push_back(std::move(r)); }
void KIROUIStyle::AddSliderStyle(KIROUIStyleComponentSlider r) const { Current().SliderStyles.push_back(std::move(r)); }
void KIROUIStyle::AddScrollBarStyle(KIROUIStyleComponentScrollBar r) const {
    Current().ScrollBarStyles.push_back(std::move(r));
}
void KIROUIStyle::AddDropDownStyle(KIROUIStyleComponentDropDown r) const {
    Current().DropDownStyles.push_back(std::move(r));
}
void KIROUIStyle::AddInputFieldStyle(KIROUIStyleComponentInputField r) const {
    Current().InputFieldStyles.push_back(std::move(r));
}
void KIROUIStyle::AddScrollRectStyle(KIROUIStyleComponentScrollRect r) const {
    Current().ScrollRectFieldStyles.push_back(std::move(r));
}

UIComponentType KIROUIStyle::GetSelectedUIControls() const { return Current().selectedUIControls; }
// Can be const because the write goes to the current style, reached through the runtime.
void KIROUIStyle::SetSelectedUIControls(UIComponentType kind) const { Current().selectedUIControls = kind; }

std::filesystem::path KIROUIStyle::GetStylesDirectoryFullPath() const {
    // Uses this object's own styleAbsolutePath, not the current style's. Despite its name it must
    // be relative: joining an absolute path with the / operator would discard the data folder.
    return runtime_->Paths().DataFolder() / styleAbsolutePath;
}

}  // namespace game
