#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// What a clip's curve drives on the object at its path.
enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    LocalEulerX, LocalEulerY, LocalEulerZ,
    AnchoredPositionX, AnchoredPositionY,
    SizeDeltaX, SizeDeltaY,
    ColorR, ColorG, ColorB, ColorA,  // the first UI graphic
    CanvasGroupAlpha,
    Active,                          // the object's active flag: on above 0.5
    BehavioursEnabled,               // every behaviour of the object but the animator: on above 0.5
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// Keys in time order, straight lines between them; before the first key and after the last the
// curve holds its end values. An empty curve reads 0.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    void AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    float Evaluate(float time) const;
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

// Curves that animate properties of an object and its children, built in code.
class AnimationClip {
  public:
    struct Binding {
        std::string path;  // "" for the animated object itself, else a child path ("Icon/Glow")
        AnimatedProperty property;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    const std::string& Name() const { return name_; }
    bool Loop() const { return loop_; }
    // The last key of any curve, in seconds.
    float Length() const { return length_; }
    AnimationClip& Add(std::string path, AnimatedProperty property, AnimationCurve curve);
    const std::vector<Binding>& Bindings() const { return bindings_; }

    // Writes every curve's value at `time` (seconds) onto `root` and its children; missing children
    // or parts are skipped.
    void Sample(SceneObject& root, float time) const;

  private:
    std::string name_;
    bool loop_;
    float length_ = 0.0f;
    std::vector<Binding> bindings_;
};

}  // namespace engine
