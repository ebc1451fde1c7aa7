/*
 * Copies a chosen style record onto the control beside the behaviour while a scene is being built,
 * then connects the prepared sounds to the control's events in play. ApplyUIStyle dispatches on
 * the control kind; the method for that kind picks the record by index, finds the control, sets
 * the flagged properties and hands shared parts to helpers for graphics, effects, selectables and
 * sounds. Source1 and Source2 link the two phases: ApplySound creates and fills them, and
 * AddComponentsSouds later attaches listeners to those that exist. Kind and index must be set
 * before the first application.
 */
#include "game/ui/style/KIROUIStyleApply.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/style/KIROUIStyle.h"
#include "packages/uifx/TrueShadow.h"
#include "packages/uifx/UIGradient.h"
#include "packages/uifx/UIShiny.h"

namespace game {

namespace {

constexpr const char* kMixerResource = "Sounds/AudioMixer/Music";

// Reuses the object's existing component, so a repeated application updates the same effect
// instead of stacking another. Not for engine::Shadow: an outline is a shadow too and could be
// returned; LastPlainShadow serves there.
template <class T>
T* FirstOrAdd(engine::SceneObject& o) {
    if (T* t = o.GetComponent<T>()) return t;
    return o.AddComponent<T>();
}

// Shadows, but not outlines (an outline is a kind of shadow): the last of exactly that kind.
engine::Shadow* LastPlainShadow(engine::SceneObject& o) {
    // Later matches overwrite earlier ones: with an outline, shadow A and shadow B in that order,
    // the result is B. It stays null when the object has no plain shadow.
    engine::Shadow* found = nullptr;
    for (engine::Shadow* s : o.GetComponents<engine::Shadow>())
        if (!dynamic_cast<engine::Outline*>(s)) found = s;
    return found;
}

template <class T>
T* Last(engine::SceneObject& o) {
    auto all = o.GetComponents<T>();
    return all.empty() ? nullptr : all.back();
}

}  // namespace

// Call it while the scene is being built: at other times both applications return at once, and the
// behaviour comes back with nothing applied and no audio source.
KIROUIStyleApply* StyleControl(engine::SceneObject& control, UIComponentType type, int index) {
    auto* apply = control.AddComponent<KIROUIStyleApply>();
    apply->Type = type;
    apply->selectedStyleIndex = index;
    // Applied twice on purpose: for an enabled sound the first pass just creates the audio source
    // and the second fills it in. With one pass a new source would have no clip.
    apply->ApplyUIStyle();
    apply->ApplyUIStyle();
    return apply;
}

// By now building has prepared the sources. The hooking looks at Source1 and Source2 once, so a
// source made later gets no listener from here.
void KIROUIStyleApply::Start() {
    AddComponentsSouds();
}

// Goes by the behaviour's own Type, not the one stored in a record; a value outside the cases
// changes nothing. The methods for the kinds do not test the building phase themselves, so calls
// should come through here.
void KIROUIStyleApply::ApplyUIStyle() {
    // Only while a scene is built, our stand-in for the editor; never in play.
    if (!GetRuntime().GetLifecycle().Building()) return;
    switch (Type) {
        case UIComponentType::RectTransform: ApplyRectTransformStyles(); break;
        case UIComponentType::Text: ApplyTextStyles(); break;
        case UIComponentType::Image: ApplyImageStyles(); break;
        case UIComponentType::Button: ApplyButtonStyles(); break;
        case UIComponentType::Toggle: ApplyToggleStyles(); break;
        case UIComponentType::Slider: ApplySliderStyles(); break;
        case UIComponentType::ScrollBar: ApplyScrollBarStyles(); break;
        case UIComponentType::DropDown: ApplyDropDownStyles(); break;
        case UIComponentType::InputField: ApplyInputFieldStyles(); break;
        case UIComponentType::ScrollRect: ApplyScrollRectStyles(); break;
    }
}

// Finds the selected record by position. An empty list gives null silently, which is how an empty
// style leaves controls unstyled; a bad index into a filled list also warns. With three records, 0
// to 2 are valid, while 3 or -1 gives null. The pointer refers into the vector, so it must not
// outlive a change to it.
template <class Record>
const Record* KIROUIStyleApply::Pick(const std::vector<Record>& list, const char* kind) {
    if (list.empty()) return nullptr;
    if (selectedStyleIndex < 0 || selectedStyleIndex >= static_cast<int>(list.size())) {
        GetLog().Warning("KIROUIStyleApply on '" + GetObject().Name() + "': no " + kind + " style " +
                         std::to_string(selectedStyleIndex) + " (the style has " + std::to_string(list.size()) +
                         "); not styled");
        return nullptr;
    }
    return &list[selectedStyleIndex];
}

template <class Control>
Control* KIROUIStyleApply::ControlOf(const char* kind) {
    Control* control = GetObject().template GetComponent<Control>();
    if (!control)
        GetLog().Warning("KIROUIStyleApply on '" + GetObject().Name() + "': no " + kind + " on the object; not styled");
    return control;
}

// Rebuilds the names in record order, so position i names record i. Callers get here once both
// record and control were found; when they return early, the former names stay.
template <class Record>
void KIROUIStyleApply::GetNames(const std::vector<Record>& list) {
    selectedStyleNames.clear();
    for (const Record& r : list) selectedStyleNames.push_back(r.stylename);
}

void KIROUIStyleApply::ApplyRectTransformStyles() {
    // The shared pointer from Instance is a temporary that ends with this statement, so the
    // reference relies on the style staying alive as the current one. The other kinds fetch their
    // lists the same way.
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetRectTransformStyles();
    const auto* r = Pick(list, "RectTransform");
    if (!r) return;
    auto* rect = ControlOf<engine::RectTransform>("RectTransform");
    if (!rect) return;
    engine::Transform& t = GetTransform();
    if (r->localPosition_sync) t.SetLocalPosition(r->localPosition);
    // Sizes are set one axis at a time through the current anchors, so the rectangle gets the
    // record's size however it is anchored: 160 by 40 becomes a horizontal 160 and a vertical 40.
    if (r->size_sync) {
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, r->size.x);
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, r->size.y);
    }
    if (r->pivot_sync) rect->SetPivot(r->pivot);
    if (r->localRotation_sync) t.SetEulerAngles(r->localRotation);
    if (r->localScale_sync) t.SetLocalScale(r->localScale);
    GetNames(list);
}

void KIROUIStyleApply::ApplyGraphic(engine::Graphic& graphic, const KIROUIStyleComponentGraphic& r) {
    if (r.color_sync) graphic.SetColor(r.color);
    if (r.RayCastTarget_sync) graphic.SetRaycastTarget(r.RayCastTarget);
}

// Makes the object's effect components match the record. There is no sync flag here: an enabled
// effect is created or updated, while a disabled one is removed, even if the control was built
// with it.
void KIROUIStyleApply::ApplyEffects(const KIROUIStyleComponentGraphic& r) {
    engine::SceneObject& o = GetObject();
    auto drop = [this](engine::Component* c) {
        if (c) GetRuntime().Destroy(c);
    };
    if (r.OutlineEffect.enabled) {
        auto* e = FirstOrAdd<engine::Outline>(o);
        e->SetEffectColor(r.OutlineEffect.EffectColor);
        e->SetEffectDistance(r.OutlineEffect.EffectDistance);
        e->SetUseGraphicAlpha(r.OutlineEffect.UseGraphicAlpha);
    } else {
        drop(o.GetComponent<engine::Outline>());
    }
    if (r.ShadowEffect.enabled) {
        // A simple lookup for Shadow could return the outline handled above and overwrite its
        // colour and distance, hence the search for a plain one.
        engine::Shadow* e = LastPlainShadow(o);
        if (!e) e = o.AddComponent<engine::Shadow>();
        e->SetEffectColor(r.ShadowEffect.EffectColor);
        e->SetEffectDistance(r.ShadowEffect.EffectDistance);
        e->SetUseGraphicAlpha(r.ShadowEffect.UseGraphicAlpha);
    } else {
        drop(LastPlainShadow(o));
    }
    const auto& ts = r.TrueShadow;
    if (ts.enabled) {
        auto* e = Last<uifx::TrueShadow>(o);
        if (!e) e = o.AddComponent<uifx::TrueShadow>();
        e->Inset = ts.ShadowType == TrueShadowType::InnerShadow;
        e->Size = ts.Size;
        e->Spread = ts.spread;
        e->OffsetAngle = ts.offsetAngle;
        e->OffsetDistance = ts.offsetDistance;
        e->Color = ts.color;
        e->BlendMode = static_cast<uifx::ShadowBlendMode>(ts.blendMode);
        e->UseCasterAlpha = ts.useCasterAlpha;
        e->IgnoreCasterColor = ts.ignoreCasterColor;
        e->ColorBleedMode_ = static_cast<uifx::ColorBleedMode>(ts.bleedMode);
    } else {
        drop(Last<uifx::TrueShadow>(o));
    }
    const auto& g = r.GradientEffect;
    if (g.enabled) {
        auto* e = FirstOrAdd<uifx::UIGradient>(o);
        // The cast carries the value over unchanged, so the record's numbering has to agree with
        // the package's enumeration.
        e->m_Direction = static_cast<uifx::UIGradient::Direction>(g.m_Direction);
        e->m_Color1 = g.m_Color1;
        e->m_Color2 = g.m_Color2;
        e->m_Color3 = g.m_Color3;
        e->m_Color4 = g.m_Color4;
        e->m_Rotation = g.m_Rotation;
        e->m_Offset = g.m_Offset;
        e->m_Offset2 = g.m_Offset2;
        e->m_GradientStyle = static_cast<uifx::UIGradient::GradientStyle>(g.m_GradientStyle);
        e->m_ColorSpace = g.m_ColorSpace;
        e->m_IgnoreAspectRatio = g.m_IgnoreAspectRatio;
    } else {
        drop(o.GetComponent<uifx::UIGradient>());
    }
    const auto& s = r.ShinyEffect;
    if (s.enabled) {
        auto* e = FirstOrAdd<uifx::UIShiny>(o);
        e->m_EffectFactor = s.m_EffectFactor;
        e->m_Width = s.m_Width;
        e->m_Rotation = s.m_Rotation;
        e->m_Softness = s.m_Softness;
        e->m_Brightness = s.m_Brightness;
        e->m_Gloss = s.m_Gloss;
        e->m_EffectArea = static_cast<uifx::UIShiny::EffectArea>(s.m_EffectArea);
        e->m_Play = s.m_Play;
        e->m_Duration = s.m_Duration;
        e->m_Loop = s.m_Loop;
        e->m_LoopDelay = s.m_LoopDelay;
        e->m_UpdateMode = static_cast<uifx::UIShiny::UpdateMode>(s.m_UpdateMode);
    } else {
        drop(o.GetComponent<uifx::UIShiny>());
    }
}

void KIROUIStyleApply::ApplyTextStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetTextStyles();
    const auto* r = Pick(list, "Text");
    if (!r) return;
    auto* text = ControlOf<engine::Text>("Text");
    if (!text) return;
    // An empty font reference means the game's default face, not a text that cannot draw.
    if (r->font_sync) text->SetFont(r->font.empty() ? "DejaVuSans" : r->font);
    if (r->fontStyle_sync) text->SetStyle(static_cast<engine::FontStyle>(r->fontStyle));
    if (r->FontSize_sync) text->SetFontSize(r->FontSize);
    if (r->lineSpacing_sync) text->SetLineSpacing(r->lineSpacing);
    if (r->Alignment_sync) text->SetAlignment(static_cast<engine::TextAnchor>(r->Alignment));
    if (r->HorizontalOverflow_sync)
        text->SetHorizontalOverflow(static_cast<engine::HorizontalWrapMode>(r->HorizontalOverflow));
    if (r->VerticalOverflow_sync) text->SetVerticalOverflow(static_cast<engine::VerticalWrapMode>(r->VerticalOverflow));
    // One flag covers three settings. With it on, the two sizes are copied even when BestFit is
    // false; with it off, the control keeps its own.
    if (r->BestFit_sync) {
        text->SetResizeTextForBestFit(r->BestFit);
        text->SetResizeTextMinSize(r->MinSize);
        text->SetResizeTextMaxSize(r->MaxSize);
    }
    ApplyGraphic(*text, *r);
    GetNames(list);
    ApplyEffects(*r);
}

void KIROUIStyleApply::ApplyImageStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetImageStyles();
    const auto* r = Pick(list, "Image");
    if (!r) return;
    auto* image = ControlOf<engine::Image>("Image");
    if (!image) return;
    ApplyGraphic(*image, *r);
    if (r->sourceImage_sync) image->SetSprite(r->sourceImage);
    // The fill settings are copied whatever the type is, so a default record of type 0 still sets
    // fill method 4 and amount 1.
    if (r->type_sync) {
        image->SetType(static_cast<engine::ImageType>(r->type));
        image->SetFillMethod(static_cast<engine::FillMethod>(r->fillMethod));
        image->SetFillOrigin(r->fillOrigin);
        image->SetFillAmount(r->fillAmount);
        image->SetPreserveAspect(r->PreserveAspect);
        image->SetFillCenter(r->FillCenter);
    }
    GetNames(list);
    ApplyEffects(*r);
}

// Handles what buttons, toggles, sliders, scrollbars, dropdowns and input fields have in common.
// transition_sync decides about the whole visual block, so its parts cannot be kept or replaced
// one by one.
void KIROUIStyleApply::ApplySelectable(engine::Selectable& control, const KIROUIStyleComponentSelectable& r) {
    if (r.transition_sync) {
        // Numbers outside 0 to 3 fall back to ColorTint before the cast: 7 or -1 becomes 1, while
        // 3 stays and selects the animator branch.
        const int t = r.transition < 0 || r.transition > 3 ? 1 : r.transition;
        control.SetTransition(static_cast<engine::Selectable::Transition>(t));
        engine::ColorBlock colors;
        colors.normalColor = r.colorBlock.normalColor;
        colors.highlightedColor = r.colorBlock.highlightedColor;
        colors.pressedColor = r.colorBlock.pressedColor;
        // SetColors replaces the whole block, so the selected colour is read back from the control
        // to survive. The selected sprite below is kept in the same way.
        colors.selectedColor = control.Colors().selectedColor;
        colors.disabledColor = r.colorBlock.disabledColor;
        colors.colorMultiplier = r.colorBlock.colorMultiplier;
        colors.fadeDuration = r.colorBlock.fadeDuration;
        control.SetColors(colors);
        engine::SpriteState sprites;
        sprites.highlightedSprite = r.HighlitedSprite;
        sprites.pressedSprite = r.PressedSprite;
        sprites.selectedSprite = control.GetSpriteState().selectedSprite;
        sprites.disabledSprite = r.DisabledSprite;
        control.SetSpriteState(sprites);
        // Starts from a copy of the control's triggers, so whatever the four assignments do not
        // cover keeps its value.
        engine::AnimationTriggers triggers = control.GetAnimationTriggers();
        triggers.normalTrigger = r.NormalTrigger;
        triggers.highlightedTrigger = r.HighlitedTrigger;
        triggers.pressedTrigger = r.PressedTrigger;
        triggers.disabledTrigger = r.DisabledTrigger;
        control.SetAnimationTriggers(triggers);
        // A transition other than Animation removes an animator already on the object, so even a
        // default record, with transition 1, takes it away. Turn transition_sync off to keep it.
        if (t == 3) {
            ApplyAnimator(r.Animtor);
        } else if (auto* animator = GetComponent<engine::Animator>()) {
            GetRuntime().Destroy(animator);
        }
    }
    // Outside the flag's block, so the sound is created, updated or removed even when the
    // control's look is left alone.
    ApplySound(r.Sound.eventSoundSource, Source1, "Source 1 Init");
}

void KIROUIStyleApply::ApplyAnimator(const KIROUIStyleEffectAnimator& r) {
    if (!r.enabled) {
        GetLog().Info("Destroying Animator");
        if (auto* animator = GetComponent<engine::Animator>()) GetRuntime().Destroy(animator);
        return;
    }
    auto* animator = FirstOrAdd<engine::Animator>(GetObject());
    animator->SetEnabled(true);
    // A name with no match warns but carries on with null, so the animator loses its former
    // controller. An empty name also gives null, without the warning.
    auto controller = r.controller.empty() ? nullptr : engine::AnimatorControllerLibrary::Of(GetRuntime()).Find(r.controller);
    if (!r.controller.empty() && !controller)
        GetLog().Warning("KIROUIStyleApply on '" + GetObject().Name() + "': no animator controller '" + r.controller + "'");
    // Skipped when equal, so the second pass of StyleControl does not assign the same controller
    // again.
    if (animator->Controller() != controller) animator->SetController(controller);
    animator->SetAvatar(r.avatar);
    animator->SetApplyRootMotion(r.ApplyRootMotion);
    animator->SetUpdateMode(static_cast<engine::AnimatorUpdateMode>(r.UpdateMode));
    animator->SetCullingMode(static_cast<engine::AnimatorCullingMode>(r.CullingMode));
}

// Takes one step per call: remove the source, create it, or configure an existing one. The slot is
// passed by reference, so what is stored here is what AddComponentsSouds later finds. A null
// initLine leaves out that log line.
void KIROUIStyleApply::ApplySound(const KIROUISoundEffectAudioSource& sound, engine::Ref<engine::AudioSource>& source,
                                  const char* initLine) {
    if (!sound.enabled) {
        // Destroying comes before the reset, which drops the handle to the component. The cleared
        // slot also keeps AddComponentsSouds from hooking a sound that was switched off.
        if (source) GetRuntime().Destroy(source.Get());
        source = nullptr;
        return;
    }
    if (!source) {
        if (initLine) GetLog().Info(initLine);
        source = GetObject().AddComponent<engine::AudioSource>();
        // Keeps the new source from playing on awake until Configure copies the record's own
        // setting, which happens on the next application.
        source->SetPlayOnAwake(false);
        GetLog().Info("Call Task On Click After Button Pressed");
        return;
    }
    Configure(*source, sound);
}

// Overwrites the settings without sync flags. The output group ends up null when the record names
// none, the mixer is not found or no group matches; of several matches the first is taken.
void KIROUIStyleApply::Configure(engine::AudioSource& source, const KIROUISoundEffectAudioSource& s) {
    engine::AudioResources& audio = GetRuntime().Process<engine::AudioResources>();
    source.SetClip(s.Clip.empty() ? nullptr : audio.Clip(s.Clip));
    std::shared_ptr<engine::AudioMixerGroup> group;
    if (!s.Mixer.empty())
        if (auto mixer = audio.Mixer(kMixerResource)) {
            auto groups = mixer->FindMatchingGroups(s.Mixer);
            if (!groups.empty()) group = groups.front();
        }
    source.SetOutputAudioMixerGroup(group);
    // Bypasses, stereo pan and reverb mix have no meaning for our mixer; the rest is the source's.
    source.SetMute(s.Mute);
    source.SetPlayOnAwake(s.PlayOnAwake);
    source.SetLoop(s.Loop);
    source.SetPriority(s.Priority);
    source.SetVolume(s.Volume);
    source.SetPitch(s.Pitch);
    source.SetSpatialBlend(s.SpatialBlend);
}

// Buttons need nothing beyond the shared part. Toggles, sliders, scrollbars and dropdowns follow
// the same steps and then add their own properties; input fields set theirs before the shared
// part.
void KIROUIStyleApply::ApplyButtonStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetButtonStyles();
    const auto* r = Pick(list, "Button");
    if (!r) return;
    auto* control = ControlOf<engine::Button>("Button");
    if (!control) return;
    ApplySelectable(*control, *r);
    GetNames(list);
}

void KIROUIStyleApply::ApplyToggleStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetToggleStyles();
    const auto* r = Pick(list, "Toggle");
    if (!r) return;
    auto* control = ControlOf<engine::Toggle>("Toggle");
    if (!control) return;
    ApplySelectable(*control, *r);
    if (r->toggleTransition_sync)
        control->SetToggleTransition(static_cast<engine::Toggle::ToggleTransition>(r->toggleTransition));
    GetNames(list);
}

void KIROUIStyleApply::ApplySliderStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetSliderStyles();
    const auto* r = Pick(list, "Slider");
    if (!r) return;
    auto* control = ControlOf<engine::Slider>("Slider");
    if (!control) return;
    ApplySelectable(*control, *r);
    if (r->direction_sync) control->SetDirection(static_cast<engine::Slider::Direction>(r->direction));
    // The range before the value, so a value inside the new range is not clamped by the old one.
    if (r->MinValue_sync) control->SetMinValue(r->MinValue);
    if (r->MaxValue_sync) control->SetMaxValue(r->MaxValue);
    if (r->WholeNumbers_sync) control->SetWholeNumbers(r->WholeNumbers);
    // Comes last, once range and whole-number mode are in place, and without notification, so
    // styling does not run value listeners.
    if (r->value_sync) control->SetValueWithoutNotify(r->value);
    GetNames(list);
}

void KIROUIStyleApply::ApplyScrollBarStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetScrollBarStyles();
    const auto* r = Pick(list, "ScrollBar");
    if (!r) return;
    auto* control = ControlOf<engine::Scrollbar>("Scrollbar");
    if (!control) return;
    ApplySelectable(*control, *r);
    if (r->direction_sync) control->SetDirection(static_cast<engine::Scrollbar::Direction>(r->direction));
    if (r->value_sync) control->SetValueWithoutNotify(r->value);
    if (r->Size_sync) control->SetSize(r->Size);
    if (r->NoofSteps_sync) control->SetNumberOfSteps(r->NoofSteps);
    GetNames(list);
}

void KIROUIStyleApply::ApplyDropDownStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetDropDownStyles();
    const auto* r = Pick(list, "DropDown");
    if (!r) return;
    auto* control = ControlOf<engine::Dropdown>("Dropdown");
    if (!control) return;
    ApplySelectable(*control, *r);
    // Options the control was built with stay unless the record says its own list replaces them.
    if (r->optionsList_sync) {
        std::vector<engine::Dropdown::OptionData> options;
        for (const auto& o : r->optionsList) options.push_back({o.text, o.image});
        control->SetOptions(std::move(options));
    }
    // Set after the options, so an index meant for the record's list is not applied to the list it
    // replaces.
    if (r->Value_sync) control->SetValueWithoutNotify(r->value);
    GetNames(list);
}

// The one kind that uses both slots: ApplySelectable handles Source1, played when the value
// changes, and the extra ApplySound call handles Source2, played when editing ends.
void KIROUIStyleApply::ApplyInputFieldStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetInputFieldStyles();
    const auto* r = Pick(list, "InputField");
    if (!r) return;
    auto* f = ControlOf<engine::InputField>("InputField");
    if (!f) return;
    using F = engine::InputField;
    if (r->Text_sync) f->SetTextWithoutNotify(r->Text);
    if (r->characterLimit_sync) f->SetCharacterLimit(r->characterLimit);
    if (r->contentType_sync) f->SetContentType(static_cast<F::ContentType>(r->contentType));
    if (r->lineType_sync) f->SetLineType(static_cast<F::LineType>(r->lineType));
    if (r->inputType_sync) f->SetInputType(static_cast<F::InputType>(r->inputType));
    if (r->keyBoardType_sync) f->SetKeyboardType(static_cast<F::KeyboardType>(r->keyBoardType));
    if (r->CharacterValidation_sync)
        f->SetCharacterValidation(static_cast<F::CharacterValidation>(r->CharacterValidation));
    if (r->CaretBlinkRate_sync) f->SetCaretBlinkRate(r->CaretBlinkRate);
    if (r->CaretWidth_sync) f->SetCaretWidth(static_cast<float>(r->CaretWidth));
    if (r->CustomCaretColor_sync) f->SetCustomCaretColor(r->CustomCaretColor);
    if (r->CaretColor_sync) f->SetCaretColor(r->CaretColor);
    if (r->SelectionColor_sync) f->SetSelectionColor(r->SelectionColor);
    if (r->HideMobileInput_sync) f->SetShouldHideMobileInput(r->HideMobileInput);
    if (r->Readonly_sync) f->SetReadOnly(r->Readonly);
    ApplySelectable(*f, *r);
    ApplySound(r->onEndEdit, Source2, "Source 2 Init");
    GetNames(list);
}

// A scroll rect is not styled as a selectable, so there is no transition or animator work here and
// onValueChange takes Source1 directly.
void KIROUIStyleApply::ApplyScrollRectStyles() {
    auto& list = KIROUIStyle::Instance(GetRuntime())->GetScrollRectFieldStyles();
    const auto* r = Pick(list, "ScrollRect");
    if (!r) return;
    auto* s = ControlOf<engine::ScrollRect>("ScrollRect");
    if (!s) return;
    using S = engine::ScrollRect;
    if (r->Horizontal_sync) s->SetHorizontal(r->Horizontal);
    if (r->Vertical_sync) s->SetVertical(r->Vertical);
    // Elasticity travels with the movement type, as the deceleration rate does with inertia below;
    // a flag that is off keeps both values of its pair.
    if (r->movementType_sync) {
        s->SetMovementType(static_cast<S::MovementType>(r->movementType));
        s->SetElasticity(r->elasticity);
    }
    if (r->Inertia_sync) {
        s->SetInertia(r->Inertia);
        s->SetDecelerationRate(r->DecelerationRate);
    }
    if (r->ScrollSensativity_sync) s->SetScrollSensitivity(r->ScrollSensativity);
    if (r->HorizontalScrollbarVisibility_sync) {
        s->SetHorizontalScrollbarVisibility(static_cast<S::ScrollbarVisibility>(r->HorizontalScrollbarVisibility));
        s->SetHorizontalScrollbarSpacing(r->HorizontalScrollbarSpacing);
    }
    if (r->VerticalScrollbarVisibility_sync) {
        s->SetVerticalScrollbarVisibility(static_cast<S::ScrollbarVisibility>(r->VerticalScrollbarVisibility));
        s->SetVerticalScrollbarSpacing(r->VerticalScrollbarSpacing);
    }
    ApplySound(r->onValueChange, Source1, nullptr);
    GetNames(list);
}

// Hooks each prepared source to its event on the control. Run it once per behaviour: a second call
// would add the listeners again, and one event would then start the sound twice. A missing control
// or source is skipped without a warning.
void KIROUIStyleApply::AddComponentsSouds() {
    engine::Ref<KIROUIStyleApply> self = this;
    // The outer lambda binds a source and the inner one is the listener. It holds its references
    // by value, since it outlives this method, and takes whatever arguments the event passes.
    auto play = [self](engine::Ref<engine::AudioSource> source) {
        return [self, source](auto&&...) {
            // Tested when the event fires, not when hooking, because the behaviour or the source
            // may have been destroyed in between; then nothing plays.
            if (self && source) self->PlayAudio(source.Get());
        };
    };
    engine::SceneObject& o = GetObject();
    switch (Type) {
        case UIComponentType::RectTransform:
        case UIComponentType::Text:
        case UIComponentType::Image: return;
        case UIComponentType::Button:
            if (auto* c = o.GetComponent<engine::Button>(); c && Source1) c->OnClick().AddListener(play(Source1));
            return;
        case UIComponentType::Toggle:
            if (auto* c = o.GetComponent<engine::Toggle>(); c && Source1) c->OnValueChanged().AddListener(play(Source1));
            return;
        case UIComponentType::Slider:
            if (auto* c = o.GetComponent<engine::Slider>(); c && Source1) c->OnValueChanged().AddListener(play(Source1));
            return;
        case UIComponentType::ScrollBar:
            if (auto* c = o.GetComponent<engine::Scrollbar>(); c && Source1)
                c->OnValueChanged().AddListener(play(Source1));
            return;
        case UIComponentType::DropDown:
            if (auto* c = o.GetComponent<engine::Dropdown>(); c && Source1)
                c->OnValueChanged().AddListener(play(Source1));
            return;
        case UIComponentType::InputField:
            if (auto* c = o.GetComponent<engine::InputField>()) {
                if (Source1) c->OnValueChanged().AddListener(play(Source1));
                if (Source2) c->OnEndEdit().AddListener(play(Source2));
            }
            return;
        case UIComponentType::ScrollRect:
            if (auto* c = o.GetComponent<engine::ScrollRect>(); c && Source1)
                c->OnValueChanged().AddListener(play(Source1));
            return;
    }
}

// Serves the events of each hooked control kind, so the log line also appears for a moved slider
// or an edited field. Null is accepted and merely logs.
void KIROUIStyleApply::PlayAudio(engine::AudioSource* source) {
    GetLog().Info("You have clicked the button!");
    if (source) source->Play();
}

}  // namespace game
