#pragma once

#include "engine/ui/render/BaseMeshEffect.h"

namespace uifx {

// A band of light that sweeps across a UI graphic: `m_EffectFactor` (0..1) is where the band is,
// from before the graphic's start to past its end, along `m_Rotation` degrees (135: from the top
// left). While playing it sweeps once per `m_Duration` seconds, waiting `m_LoopDelay` seconds between
// sweeps when looping. Width is a fraction of the graphic; Softness (0..1) blurs its edges; Brightness
// and Gloss add light to the graphic's colours. Few-vertex graphics (plain images) are cut finer so
// the band can show inside them.
class UIShiny : public engine::BaseMeshEffect {
  public:
    enum class EffectArea { RectTransform = 0, Fit = 1, Character = 2 };
    enum class UpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

    float m_EffectFactor = 0.5f;
    float m_Width = 0.192f;
    float m_Rotation = 135.0f;
    float m_Softness = 1.0f;
    float m_Brightness = 0.85f;
    float m_Gloss = 0.25f;
    EffectArea m_EffectArea = EffectArea::RectTransform;
    bool m_Play = true;
    bool m_Loop = true;
    float m_Duration = 2.0f;
    float m_LoopDelay = 1.0f;
    UpdateMode m_UpdateMode = UpdateMode::Normal;

    // Restarts the sweep from the beginning.
    void Play();
    void Update() override;
    void ModifyMesh(std::vector<engine::UiVertex>& triangles, const engine::Rect& rect) override;

  private:
    float time_ = 0.0f;
};

}  // namespace uifx
