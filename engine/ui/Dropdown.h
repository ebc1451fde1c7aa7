#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class SceneObject;
class Text;

// A choice among options. A click opens the list: a canvas of its own over every other one (sorting
// order 30000), scaled as the dropdown's canvas, with one button per option below the dropdown (or
// above it where the screen ends) and a transparent blocker behind that closes the list when the
// player clicks beside it. Picking an option sets the value, runs the change handlers and closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    static constexpr int kListSortingOrder = 30000;

    struct OptionData {
        std::string text;
        // A sprite name; not drawn in the list.
        std::string image;
    };

    const std::vector<OptionData>& Options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Clamped to the options; the change handlers run when it changes.
    int Value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Event<int>& OnValueChanged() { return onValueChanged_; }

    // Shows the chosen option's text.
    Text* CaptionText() const;
    void SetCaptionText(Text* text);
    void RefreshShownValue();
    // Canvas units per option row; 0: the dropdown's own height.
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height < 0.0f ? 0.0f : height; }

    bool IsExpanded() const;
    // The open list's root object; nullptr while closed.
    SceneObject* ListObject() const;
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

  private:
    void Set(int value, bool notify);
    void Pick(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    float itemHeight_ = 0.0f;
    Ref<Text> caption_;
    Ref<SceneObject> list_;
    Event<int> onValueChanged_;
};

}  // namespace engine
