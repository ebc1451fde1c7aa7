/*
 * Plays the animations of a UIAnimationEvent on its own object and can put the object back as it
 * was. Awake finds the UI components and records the starting values; PlayTween starts one tween
 * per enabled animation; the reset methods stop the tweens and write the recorded values back. On
 * UI objects, move, size, fade and colour run as value tweens whose onupdate calls the matching
 * Update method here, while the rest go straight to the tween library. The recorded values are
 * shared state: taking them again during an animation would make a halfway pose the new rest pose.
 */
#include "game/ui/animation/UIAnimationEventsBase.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The components must be looked up before UpdateInitialValues, which reads colour and alpha
// through them. In the other order an image would be recorded as white and turned white by the
// next reset.
void UIAnimationEventsBase::Awake() {
    _uiImage = GetComponent<engine::Image>();
    _uiText = GetComponent<engine::Text>();
    _uiRawImage = GetComponent<engine::RawImage>();
    _uiCanvasGroup = GetComponent<engine::CanvasGroup>();
    UpdateInitialValues();
}

// Tweens stop before the values are restored, since one still running could write over them. Awake
// must have recorded the values by now.
void UIAnimationEventsBase::OnEnable() {
    ResetTweens();
    ResetInitialValues();
}

void UIAnimationEventsBase::OnDisable() {
    ResetTweens();
    ResetInitialValues();
}

void UIAnimationEventsBase::ResetAll() {
    ResetTweens();
    ResetInitialValues();
}

void UIAnimationEventsBase::ResetTweens() {
    tween::Stop(GetObject());
}

engine::RectTransform* UIAnimationEventsBase::GetRectTranfrom() const {
    return GetComponent<engine::RectTransform>();
}

// InitialPosition holds the anchored position on a rectangle and the local position otherwise.
// ResetInitialValues makes the same test, so the two must keep choosing alike. Size, colour and
// group alpha are recorded only for rectangles.
void UIAnimationEventsBase::UpdateInitialValues() {
    engine::Transform& t = GetTransform();
    InitialScale = t.LocalScale();
    InitialRotation = t.LocalEulerAngles();
    if (auto* rect = GetRectTranfrom()) {
        Vector2 p = rect->AnchoredPosition();
        InitialPosition = Vector3(p.x, p.y, 0.0f);
        Vector2 s = rect->SizeDelta();
        InitialdeltaSize = Vector3(s.x, s.y, 0.0f);
        InitialColor = GetUIComponentColor();
        if (_uiCanvasGroup) CanvasGroupInitialFade = _uiCanvasGroup->Alpha();
    } else {
        InitialPosition = t.LocalPosition();
    }
}

void UIAnimationEventsBase::ResetInitialValues() {
    engine::Transform& t = GetTransform();
    if (auto* rect = GetRectTranfrom()) {
        rect->SetAnchoredPosition(Vector2(InitialPosition.x, InitialPosition.y));
        t.SetLocalScale(InitialScale);
        t.SetLocalEulerAngles(InitialRotation);
        rect->SetSizeDelta(Vector2(InitialdeltaSize.x, InitialdeltaSize.y));
        ColorUpdate(InitialColor);
        if (_uiCanvasGroup) _uiCanvasGroup->SetAlpha(CanvasGroupInitialFade);
    } else {
        t.SetLocalPosition(InitialPosition);
        t.SetLocalScale(InitialScale);
        t.SetLocalEulerAngles(InitialRotation);
    }
}

// White stands for having no coloured component, which includes an object with only a canvas
// group; ColorUpdate then changes nothing.
Color UIAnimationEventsBase::GetUIComponentColor() const {
    if (_uiImage) return _uiImage->GetColor();
    if (_uiRawImage) return _uiRawImage->GetColor();
    if (_uiText) return _uiText->GetColor();
    return Color::White();
}

// The canvas group comes first, as in FadeUpdate, so a fade starts from the value it will drive.
// -1 means there is nothing to fade; PlayTween asks HasAnyPart first and so does not start from
// it.
float UIAnimationEventsBase::GetUIComponentAlpha() const {
    if (_uiCanvasGroup) return _uiCanvasGroup->Alpha();
    if (_uiImage) return _uiImage->GetColor().a;
    if (_uiRawImage) return _uiRawImage->GetColor().a;
    if (_uiText) return _uiText->GetColor().a;
    return -1.0f;
}

// Changes at most one component, the first one found.
void UIAnimationEventsBase::ColorUpdate(const Color& c) {
    if (_uiImage)
        _uiImage->SetColor(c);
    else if (_uiText)
        _uiText->SetColor(c);
    else if (_uiRawImage)
        _uiRawImage->SetColor(c);
}

void UIAnimationEventsBase::FadeUpdate(float a) {
    if (_uiCanvasGroup) {
        _uiCanvasGroup->SetAlpha(a);
        return;
    }
    // The casts give the three component types the common base that the conditional operator
    // needs. The result is null when none is present.
    engine::Graphic* g = _uiText ? static_cast<engine::Graphic*>(_uiText.Get())
                                 : _uiImage ? static_cast<engine::Graphic*>(_uiImage.Get())
                                            : static_cast<engine::Graphic*>(_uiRawImage.Get());
    if (!g) return;
    // Only alpha is replaced, so a fade leaves red, green and blue as they are at that moment.
    Color c = g->GetColor();
    c.a = a;
    g->SetColor(c);
}

void UIAnimationEventsBase::AnchoredPositionUpdate(const Vector3& p) {
    if (auto* rect = GetRectTranfrom()) rect->SetAnchoredPosition(Vector2(p.x, p.y));
}

void UIAnimationEventsBase::DeltaSizeUpdate(const Vector3& s) {
    if (auto* rect = GetRectTranfrom()) rect->SetSizeDelta(Vector2(s.x, s.y));
}

bool UIAnimationEventsBase::HasAnyPart() const {
    return _uiImage || _uiText || _uiRawImage || _uiCanvasGroup;
}

// Builds the settings shared by every tween of one event; PlayTween adds the target values. Either
// "time" or "speed" is set, not both, so the time base decides which field counts.
tween::Args UIAnimationEventsBase::GetDefaultTweenArgsWithAnim(const UIAnimationEvent& Anim,
                                                               const std::string& onstart,
                                                               const std::string& oncomplete,
                                                               bool requiresCallBack) {
    tween::Args args;
    if (Anim.timeBase == TimeBase::time) args.Set("time", Anim.Time);
    if (Anim.timeBase == TimeBase::speed) args.Set("speed", Anim.Speed);
    args.Set("loopdelay", Anim.LoopDelay);
    args.Set("startdelay", Anim.StartDelay);
    args.Set("enableloopenddelay", Anim.LoopEndDelay);
    args.Set("isLocal", Anim.isLocal);
    args.Set("easeType", Anim.easeType);
    args.Set("ignoretimescale", Anim.IgnoreTimeScale);
    // Callbacks are passed as method names together with this object as their target. An empty
    // name leaves that callback out.
    if (requiresCallBack) {
        if (!oncomplete.empty()) {
            args.Set("oncomplete", oncomplete);
            args.Set("oncompletetarget", &GetObject());
        }
        if (!onstart.empty()) {
            args.Set("onstart", onstart);
            args.Set("onstarttarget", &GetObject());
        }
    }
    args.Set("looptype", Anim.loopType);
    return args;
}

// Starts every enabled animation and returns true if at least one tween was created. The steps are
// independent, so a scale, a move and a fade can run together on the same object.
bool UIAnimationEventsBase::PlayTween(const UIAnimationEvent& Anim, const std::string& onstartCallBackMethodName,
                                      const std::string& oncompleteCallBackMethodName) {
    engine::SceneObject& o = GetObject();
    engine::Ref<UIAnimationEventsBase> self = this;
    // Stays true until a tween has been created, and `args` passes it on as requiresCallBack. With
    // scale, move and fade enabled, only the scale tween carries the callbacks, so they are not
    // attached three times. If the scale call returns null, the move tween gets them instead.
    bool first = true;
    auto args = [&] {
        tween::Args a = GetDefaultTweenArgsWithAnim(Anim, onstartCallBackMethodName, oncompleteCallBackMethodName, first);
        return a;
    };
    auto started = [&first](tween::Tween* t) {
        if (t) first = false;
    };

    if (Anim.Scale.enabled) {
        tween::Args a = args();
        const Vector3 s = Anim.Scale.Scale;
        // An effect takes precedence over Method: with Punch or Shake set, To and From make no
        // difference. Rotation follows the same rule.
        if (Anim.Scale.ScaleEffect != AnimationEffect::None) {
            a.Set("amount", s);
            started(Anim.Scale.ScaleEffect == AnimationEffect::Shake ? tween::ShakeScale(o, a) : tween::PunchScale(o, a));
        } else {
            a.Set("scale", s).Set("ammount", s);
            started(Anim.Scale.Method == AnimationMethod::To ? tween::ScaleTo(o, a) : tween::ScaleFrom(o, a));
        }
    }
    if (Anim.Look.enabled) {
        tween::Args a = args();
        a.Set("looktarget", Anim.Look.Look);
        started(Anim.Look.Method == AnimationMethod::To ? tween::LookTo(o, a) : tween::LookFrom(o, a));
    }
    if (Anim.Rotate.enabled) {
        tween::Args a = args();
        a.Set("rotation", Anim.Rotate.Rotate);
        if (Anim.Rotate.RotateEffect != AnimationEffect::None) {
            a.Set("amount", Anim.Rotate.Rotate);
            started(Anim.Rotate.RotateEffect == AnimationEffect::Shake ? tween::ShakeRotation(o, a)
                                                                      : tween::PunchRotation(o, a));
        } else {
            started(Anim.Rotate.Method == AnimationMethod::To ? tween::RotateTo(o, a) : tween::RotateFrom(o, a));
        }
    }
    if (Anim.Move.enabled) {
        tween::Args a = args();
        // A rectangle is moved by its anchored position, so the tween only produces values and
        // AnchoredPositionUpdate applies them; z is dropped there. Other objects use the library's
        // own move.
        if (auto* rect = GetRectTranfrom()) {
            const Vector2 now = rect->AnchoredPosition();
            const Vector3 c(now.x, now.y, 0.0f);
            if (Anim.Move.Method == AnimationMethod::To) {
                a.Set("from", c).Set("to", Anim.Move.Move);
            } else {
                // `c` was read before this jump, so it still holds the place to return to. Setting
                // the start position here shows it at once, without waiting for the first
                // onupdate.
                a.Set("from", Anim.Move.Move).Set("to", c);
                AnchoredPositionUpdate(Anim.Move.Move);
            }
            // The lambda holds a Ref instead of a plain `this` and tests it on each call, so an
            // update that finds it empty does nothing.
            a.Set("onupdate", [self](const tween::Value& v) {
                if (self) self->AnchoredPositionUpdate(v.Vector().value_or(Vector3::Zero()));
            });
            started(tween::ValueTo(o, a));
        } else {
            a.Set("position", Anim.Move.Move);
            started(Anim.Move.Method == AnimationMethod::To ? tween::MoveTo(o, a) : tween::MoveFrom(o, a));
        }
    }
    if (Anim.Fade.enabled) {
        tween::Args a = args();
        // Without a UI component to drive, the library fades the object itself. The colour
        // animation splits the same way.
        if (!HasAnyPart()) {
            a.Set("alpha", Anim.Fade.Alpha);
            started(Anim.Fade.Method == AnimationMethod::To ? tween::FadeTo(o, a) : tween::FadeFrom(o, a));
        } else {
            const float now = GetUIComponentAlpha();
            if (Anim.Fade.Method == AnimationMethod::To) {
                a.Set("from", now).Set("to", Anim.Fade.Alpha);
            } else {
                // An opaque image with From and Alpha 0 gets from 0 to 1 and is set to 0 right
                // away. Reading `now` after FadeUpdate would give 0 to 0 and nothing would appear.
                a.Set("from", Anim.Fade.Alpha).Set("to", now);
                FadeUpdate(Anim.Fade.Alpha);
            }
            a.Set("onupdate", [self](const tween::Value& v) {
                if (self) self->FadeUpdate(static_cast<float>(v.Number().value_or(0.0)));
            });
            started(tween::ValueTo(o, a));
        }
    }
    if (Anim.ColorAnim.enabled) {
        tween::Args a = args();
        if (!HasAnyPart()) {
            a.Set("color", Anim.ColorAnim.Color);
            started(Anim.ColorAnim.Method == AnimationMethod::To ? tween::ColorTo(o, a) : tween::ColorFrom(o, a));
        } else {
            const Color now = GetUIComponentColor();
            if (Anim.ColorAnim.Method == AnimationMethod::To) {
                a.Set("from", now).Set("to", Anim.ColorAnim.Color);
            } else {
                a.Set("from", Anim.ColorAnim.Color).Set("to", now);
                ColorUpdate(Anim.ColorAnim.Color);
            }
            // A value that is not a colour falls back to white; the fade falls back to 0 and the
            // vector updates to zero.
            a.Set("onupdate", [self](const tween::Value& v) {
                if (self) self->ColorUpdate(v.Colour().value_or(Color::White()));
            });
            started(tween::ValueTo(o, a));
        }
    }
    if (Anim.sizeDelta.enabled) {
        // Size exists only on rectangles. On other objects no tween starts, `first` is untouched,
        // and an event with nothing but a size animation returns false.
        if (auto* rect = GetRectTranfrom()) {
            tween::Args a = args();
            const Vector2 now = rect->SizeDelta();
            const Vector3 c(now.x, now.y, 0.0f), target(Anim.sizeDelta.Size.x, Anim.sizeDelta.Size.y, 0.0f);
            if (Anim.sizeDelta.Method == AnimationMethod::To) {
                a.Set("from", c).Set("to", target);
            } else {
                a.Set("from", target).Set("to", c);
                DeltaSizeUpdate(target);
            }
            a.Set("onupdate", [self](const tween::Value& v) {
                if (self) self->DeltaSizeUpdate(v.Vector().value_or(Vector3::Zero()));
            });
            started(tween::ValueTo(o, a));
        }
    }
    // False tells the caller that no tween carries the callbacks, so neither of them will come
    // from this call.
    return !first;
}

}  // namespace game
