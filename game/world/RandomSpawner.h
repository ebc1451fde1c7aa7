#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

namespace game {

// On its first frame: m_Numbers copies of m_Prefab at random points within m_Radius of the world's
// origin, turned at random and scaled uniformly between m_MinScale and m_MaxScale; each copy's rigid
// body weighs the length of its scale vector.
class RandomSpawner : public engine::Behaviour {
  public:
    engine::Template m_Prefab;
    int m_Numbers = 100;
    float m_Radius = 20.0f;
    float m_MinScale = 0.3f;
    float m_MaxScale = 1.0f;

    void Start() override;
};

}  // namespace game
