#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/world/GuiTextStyle.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace game {

class MirrorReflection;

// The water scene's developer panel: the measured frame rate, sliders for the light colour, the water's
// shore-line and reflection intensities and transparency, and a switch for the mirror reflection.
// The panel's values are pushed to the light, the water material and the mirror every frame.
class FrameCount : public engine::Behaviour {
  public:
    engine::Ref<engine::Light> directLight;
    // Found in Awake when the scene leaves it unset.
    engine::Ref<MirrorReflection> mirrorReflection;
    std::shared_ptr<engine::Material> oceanMat;
    // Frames per second last measured.
    float frameCount = 0.0f;
    int32_t lastFrameCount = 0;
    int32_t currenFrameCount = 0;
    // Measuring period in seconds.
    float intevalTime = 1.0f;
    engine::Color lightColor;
    GuiTextStyle style;
    float reflectionIntensity = 0.3f;
    float shoreLineIntensity = 4.8f;
    float alpha = 0.7f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    // Frames since the last measurement over intevalTime.
    void GetFrameCount();
};

}  // namespace game
