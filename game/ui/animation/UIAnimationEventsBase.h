#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/animation/UIAnimationEvent.h"

namespace engine {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Plays animation events on its own object through the tweening library and keeps the object's
// authored layout: the values captured when it is created come back at every enable and disable.
class UIAnimationEventsBase : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> _uiImage;
    engine::Ref<engine::Text> _uiText;
    engine::Ref<engine::RawImage> _uiRawImage;
    engine::Ref<engine::CanvasGroup> _uiCanvasGroup;
    engine::Vector3 InitialPosition;
    engine::Vector3 InitialScale;
    engine::Vector3 InitialRotation;
    engine::Vector3 InitialdeltaSize;
    engine::Color InitialColor = engine::Color::White();
    float CanvasGroupInitialFade = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateInitialValues();
    void ResetInitialValues();
    void ResetAll();
    void ResetTweens();

    // Starts the event's enabled animations; the first one started carries the two handlers (by
    // name, sent to this object). False when none started (nothing enabled that can run here).
    bool PlayTween(const UIAnimationEvent& Anim, const std::string& onstartCallBackMethodName,
                   const std::string& oncompleteCallBackMethodName);
    tween::Args GetDefaultTweenArgsWithAnim(const UIAnimationEvent& Anim, const std::string& onstart,
                                            const std::string& oncomplete, bool requiresCallBack);

    engine::RectTransform* GetRectTranfrom() const;
    bool ifContainsRectTransform() const { return GetRectTranfrom() != nullptr; }
    engine::Color GetUIComponentColor() const;
    // -1 when the object has nothing with an alpha.
    float GetUIComponentAlpha() const;
    void ColorUpdate(const engine::Color& c);
    void FadeUpdate(float a);
    void AnchoredPositionUpdate(const engine::Vector3& p);
    void DeltaSizeUpdate(const engine::Vector3& s);

  protected:
    bool HasAnyPart() const;
};

}  // namespace game
