#pragma once

namespace engine {

class Runtime;
class Scene;

// Something the program plugs into the frame: device input, physics, the renderer, audio.
// The runtime itself needs none of them; headless runs and tests attach only what they use.
class RuntimeAttachment {
public:
    virtual ~RuntimeAttachment() = default;
    // Before anything else in the frame (device input).
    virtual void BeginFrame(Runtime&) {}
    // After FixedUpdate in each fixed step (the physics step and its contact callbacks).
    virtual void FixedStep(Runtime&) {}
    // Last in the frame (render and audio).
    virtual void EndFrame(Runtime&) {}
    // A scene is about to be freed.
    virtual void SceneUnloading(Runtime&, Scene&) {}
};

}  // namespace engine
