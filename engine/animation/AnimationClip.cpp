/*
 * Holds keyframe curves and applies them to a tree of scene objects. A clip is a list of bindings,
 * each with a child path, a property and a curve; sampling finds the object, evaluates the curve
 * and writes the result into the component that owns the property. The clip keeps no playback
 * position, so the caller supplies the time and may sample in any order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationTriggers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

// Keeps keys_ sorted by time, which Evaluate depends on. A key with a time already present goes
// after the earlier one, so two keys at one time make a step.
void AnimationCurve::AddKey(float time, float value) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Both ends are handled above, so next is neither the first key nor past the last and next - 1
    // exists. Between (0, 0) and (2, 10), time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
}

AnimationClip& AnimationClip::Add(std::string path, AnimatedProperty property, AnimationCurve curve) {
    // The clip is as long as its longest curve. This is read before the curve is moved away on the
    // next line.
    length_ = std::max(length_, curve.Length());
    bindings_.push_back(Binding{std::move(path), property, std::move(curve)});
    return *this;
}

namespace {

// Changes one component by reading the whole value, replacing a part and writing it back, so the
// other components are kept. The axis index is the distance from the X enumerator, so X, Y and Z
// must stay consecutive in the enum. An object without the needed component is left alone.
void Write(SceneObject& o, AnimatedProperty p, float v) {
    Transform& t = o.GetTransform();
    auto axis = [](Vector3 vec, int i, float value) {
        (i == 0 ? vec.x : i == 1 ? vec.y : vec.z) = value;
        return vec;
    };
    switch (p) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ:
            t.SetLocalPosition(axis(t.LocalPosition(), static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalPositionX), v));
            break;
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ:
            t.SetLocalScale(axis(t.LocalScale(), static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalScaleX), v));
            break;
        case AnimatedProperty::LocalEulerX:
        case AnimatedProperty::LocalEulerY:
        case AnimatedProperty::LocalEulerZ:
            t.SetLocalEulerAngles(
                axis(t.LocalEulerAngles(), static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalEulerX), v));
            break;
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
            if (auto* rt = o.GetComponent<RectTransform>()) {
                Vector2 a = rt->AnchoredPosition();
                (p == AnimatedProperty::AnchoredPositionX ? a.x : a.y) = v;
                rt->SetAnchoredPosition(a);
            }
            break;
        case AnimatedProperty::SizeDeltaX:
        case AnimatedProperty::SizeDeltaY:
            if (auto* rt = o.GetComponent<RectTransform>()) {
                Vector2 s = rt->SizeDelta();
                (p == AnimatedProperty::SizeDeltaX ? s.x : s.y) = v;
                rt->SetSizeDelta(s);
            }
            break;
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            if (auto* g = o.GetComponent<Graphic>()) {
                Color c = g->GetColor();
                switch (p) {
                    case AnimatedProperty::ColorR: c.r = v; break;
                    case AnimatedProperty::ColorG: c.g = v; break;
                    case AnimatedProperty::ColorB: c.b = v; break;
                    default: c.a = v; break;
                }
                g->SetColor(c);
            }
            break;
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto* group = o.GetComponent<CanvasGroup>()) group->SetAlpha(v);
            break;
        case AnimatedProperty::Active:
            if (o.ActiveSelf() != (v > 0.5f)) o.SetActive(v > 0.5f);
            break;
        case AnimatedProperty::BehavioursEnabled:
            // Left to the animator, which knows which behaviour is itself.
            break;
    }
}

}  // namespace

// Bindings apply in the order they were added, so the later of two on the same property wins. An
// empty path means the root itself, and a path that finds no child skips only that binding.
void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const Binding& b : bindings_) {
        SceneObject* target = &root;
        if (!b.path.empty()) {
            Transform* child = root.GetTransform().Find(b.path);
            if (!child) continue;
            target = &child->GetObject();
        }
        const float v = b.curve.Evaluate(time);
        if (b.property == AnimatedProperty::BehavioursEnabled) {
            // Dealt with here since one value drives a list of behaviours. Receivers of animation
            // triggers are left out, so a curve at 0 does not switch them off with the rest.
            for (Behaviour* behaviour : target->GetComponents<Behaviour>())
                if (!dynamic_cast<IAnimationTriggerReceiver*>(behaviour))
                    if (behaviour->Enabled() != (v > 0.5f)) behaviour->SetEnabled(v > 0.5f);
            continue;
        }
        Write(*target, b.property, v);
    }
}

}  // namespace engine
