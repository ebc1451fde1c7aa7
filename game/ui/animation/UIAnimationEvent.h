#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ui/style/KIROUIStyleEffects.h"
#include "packages/tween/EaseType.h"
#include "packages/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class AnimationType { Color = 0, Fade = 1, Look = 2, Move = 3, Rotate = 4, Scale = 5, Size = 6 };
// To: from the current value to the given one. From: jump to the given value, animate back.
enum class AnimationMethod { To = 0, From = 1 };
enum class AnimationEffect { None = 0, Punch = 1, Shake = 2 };
enum class TimeBase { speed = 0, time = 1 };

struct Animation {
    bool enabled = false;
    bool foldout = false;  // editing tools only
    AnimationType Type = AnimationType::Scale;
    AnimationMethod Method = AnimationMethod::To;
};

struct AnimationColor : Animation {
    AnimationColor() { Type = AnimationType::Color; }
    engine::Color Color = engine::Color::White();
};
struct AnimationFade : Animation {
    AnimationFade() { Type = AnimationType::Fade; }
    float Alpha = 0.0f;
};
struct AnimationLook : Animation {
    AnimationLook() { Type = AnimationType::Look; }
    engine::Vector3 Look;  // the point to look at
};
struct AnimationMove : Animation {
    AnimationMove() { Type = AnimationType::Move; }
    engine::Vector3 Move;  // anchored position on a rectangle, else position
};
struct AnimationRotate : Animation {
    AnimationRotate() { Type = AnimationType::Rotate; }
    engine::Vector3 Rotate;  // Euler degrees
    AnimationEffect RotateEffect = AnimationEffect::None;
};
struct AnimationScale : Animation {
    AnimationScale() { Type = AnimationType::Scale; }
    engine::Vector3 Scale;
    AnimationEffect ScaleEffect = AnimationEffect::None;
};
struct AnimationSize : Animation {
    AnimationSize() { Type = AnimationType::Size; }
    engine::Vector2 Size;  // the rectangle's size delta
};

// A sound and callbacks fired when an animation event starts or completes.
struct UIEvent {
    bool enabled = false;
    bool foldOut = false;  // editing tools only
    // Only its `enabled` flag is read: whether Source plays.
    KIROUISoundEffectAudioSource AudioSource = KIROUISoundEffectAudioSource::Embedded();
    engine::Ref<engine::AudioSource> Source;
    engine::Event<> Event;

    // When enabled: plays Source (if its sound is enabled and it is set), then calls Event.
    void Fire() const;
};

// Up to seven animations started together with shared timing, easing and looping.
struct UIAnimationEvent {
    bool enabled = true;
    bool foldout = false;  // editing tools only
    float Time = 1.0f;     // seconds
    float Speed = 1.0f;
    TimeBase timeBase = TimeBase::time;
    float StartDelay = 0.0f;  // seconds
    bool LoopEndDelay = false;
    bool isLocal = true;
    float LoopDelay = 0.0f;  // seconds
    bool IgnoreTimeScale = false;
    tween::EaseType easeType = tween::EaseType::easeOutExpo;
    bool isLoopEditable = true;  // editing tools only
    tween::LoopType loopType = tween::LoopType::none;
    AnimationScale Scale;
    AnimationLook Look;
    AnimationMove Move;
    AnimationSize sizeDelta;
    AnimationRotate Rotate;
    AnimationFade Fade;
    AnimationColor ColorAnim;
    UIEvent OnCompleteEvent;
    UIEvent OnStartEvent;

    void SetLoopEditable(bool flag) { isLoopEditable = flag; }
    bool isAnyAnimationEnabled() const;
    void OnAnimationStarted() const { OnStartEvent.Fire(); }
    void OnAnimationCompleted() const { OnCompleteEvent.Fire(); }
};

}  // namespace game
