#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game {

// Effect and sound records carried by style records. An effect is added to a styled control only
// when `enabled`; sprites, clips, mixer groups and controllers are named (empty: none).
struct KIROUIStyleEffect {
    bool enabled = false;
    bool foldOut = false;  // editing tools only
};

struct KIROUIStyleEffectOutline : KIROUIStyleEffect {
    engine::Color EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 EffectDistance{1.0f, -1.0f};
    bool UseGraphicAlpha = true;
};

struct KIROUIStyleEffectShadow : KIROUIStyleEffect {
    engine::Color EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 EffectDistance{1.0f, -1.0f};
    bool UseGraphicAlpha = true;
};

struct KIROUIStyleEffectGradient : KIROUIStyleEffect {
    int m_Direction = 0;  // Horizontal 0, Vertical 1, Angle 2, Diagonal 3
    engine::Color m_Color1 = engine::Color::White();
    engine::Color m_Color2 = engine::Color::White();
    engine::Color m_Color3 = engine::Color::White();
    engine::Color m_Color4 = engine::Color::White();
    float m_Rotation = 0.0f;
    float m_Offset = 0.0f;
    engine::Vector2 m_Offset2;
    int m_GradientStyle = 0;  // Rect 0, Fit 1, Split 2
    int m_ColorSpace = -1;    // -1 not set, 0 gamma, 1 linear
    bool m_IgnoreAspectRatio = true;
};

struct KIROUIStyleEffectShiny : KIROUIStyleEffect {
    float m_EffectFactor = 0.5f;
    float m_Width = 0.192f;
    float m_Rotation = 135.0f;  // degrees
    float m_Softness = 1.0f;
    float m_Brightness = 0.85f;
    float m_Gloss = 0.25f;
    int m_EffectArea = 0;  // RectTransform 0, Fit 1, Character 2
    bool m_Play = true;
    bool m_Loop = true;
    float m_Duration = 2.0f;   // seconds
    float m_LoopDelay = 1.0f;  // seconds
    int m_UpdateMode = 0;      // Normal 0, AnimatePhysics 1, UnscaledTime 2
};

enum class TrueShadowType { OuterShadow = 0, InnerShadow = 1 };

struct KIROUIStyleEffectTrueShadow : KIROUIStyleEffect {
    TrueShadowType ShadowType = TrueShadowType::OuterShadow;
    float Size = 32.0f;
    float spread = 0.0f;
    float offsetAngle = 90.0f;  // degrees
    float offsetDistance = 8.0f;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.3f};
    int blendMode = 0;  // Normal 0, Additive 1, Multiply 2
    bool AdvancedFoldOut = false;  // editing tools only
    bool useCasterAlpha = true;
    bool ignoreCasterColor = false;
    int bleedMode = 2;  // ImageColor 0, ShadowColor 1, Black 2, White 3, Plugin 4
};

struct KIROUIStyleEffectAnimator : KIROUIStyleEffect {
    KIROUIStyleEffectAnimator() { enabled = true; }
    std::string controller;  // a controller registered in the runtime's AnimatorControllerLibrary
    std::string avatar;
    bool ApplyRootMotion = false;
    int UpdateMode = 0;   // Normal 0, AnimatePhysics 1, UnscaledTime 2
    int CullingMode = 0;  // AlwaysAnimate 0, CullUpdateTransforms 1, CullCompletely 2
};

// The settings of an engine audio source; `enabled` says whether the sound is used.
struct KIROUISoundEffectAudioSource : KIROUIStyleEffect {
    std::string Clip;   // a sound resource ("Sounds/Effects/Clicks/ClickSound")
    std::string Mixer;  // a group of the game's mixer ("Effects")
    bool Mute = false;
    bool BypassEffects = false;
    bool BypassLinstenerEffects = false;
    bool BypassReverbZones = false;
    bool PlayOnAwake = true;
    bool Loop = false;
    int Priority = 128;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float StereoPan = 0.0f;
    float SpatialBlend = 0.0f;
    float ReverbZoneMix = 1.0f;

    // As embedded in every record: never plays by itself.
    static KIROUISoundEffectAudioSource Embedded() {
        KIROUISoundEffectAudioSource s;
        s.PlayOnAwake = false;
        return s;
    }
};

// The sound a selectable control plays when used.
struct KIROUISoundEffectSelectable {
    KIROUISoundEffectAudioSource eventSoundSource = KIROUISoundEffectAudioSource::Embedded();
};

}  // namespace game
