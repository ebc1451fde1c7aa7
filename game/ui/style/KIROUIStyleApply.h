#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/style/KIROUIStyleComponents.h"
#include "game/ui/style/UIComponentType.h"

namespace engine {
class AudioSource;
class Graphic;
class Selectable;
}  // namespace engine

namespace game {

// Styles the control of kind `Type` on its object with record `selectedStyleIndex` of the current
// style's list for that kind.
//
// The scene builders stand in for the editor: ApplyUIStyle copies the record only while a scene or
// template is being built (before any Awake), setting control values without notifications. Each
// application brings the object closer to the record: the first after a sound was enabled only adds
// its audio source, the next configures it (StyleControl applies twice). During play, the behaviour
// only hooks its prepared audio sources to the control's events when it starts.
class KIROUIStyleApply : public engine::Behaviour {
  public:
    int selectedStyleIndex = 0;
    UIComponentType Type = UIComponentType::Text;
    std::vector<std::string> selectedStyleNames;
    engine::Ref<engine::AudioSource> Source1;
    engine::Ref<engine::AudioSource> Source2;

    void Start() override;

    void ApplyUIStyle();
    void ApplyRectTransformStyles();
    void ApplyTextStyles();
    void ApplyImageStyles();
    void ApplyButtonStyles();
    void ApplyToggleStyles();
    void ApplySliderStyles();
    void ApplyScrollBarStyles();
    void ApplyDropDownStyles();
    void ApplyInputFieldStyles();
    void ApplyScrollRectStyles();
    void ApplyComponentStyle(engine::Behaviour*, const KIROUIStyleComponent&) {}
    void AddComponentsSouds();
    void PlayAudio(engine::AudioSource* source);

  private:
    template <class Record>
    const Record* Pick(const std::vector<Record>& list, const char* kind);
    template <class Control>
    Control* ControlOf(const char* kind);
    template <class Record>
    void GetNames(const std::vector<Record>& list);
    void ApplyGraphic(engine::Graphic& graphic, const KIROUIStyleComponentGraphic& record);
    void ApplyEffects(const KIROUIStyleComponentGraphic& record);
    void ApplySelectable(engine::Selectable& control, const KIROUIStyleComponentSelectable& record);
    void ApplyAnimator(const KIROUIStyleEffectAnimator& record);
    void ApplySound(const KIROUISoundEffectAudioSource& sound, engine::Ref<engine::AudioSource>& source,
                    const char* initLine);
    void Configure(engine::AudioSource& source, const KIROUISoundEffectAudioSource& sound);
};

// Adds a KIROUIStyleApply for `type` and `index` to a control being built and applies it as the
// editor would over its first frames. Returns the behaviour.
KIROUIStyleApply* StyleControl(engine::SceneObject& control, UIComponentType type, int index);

}  // namespace game
