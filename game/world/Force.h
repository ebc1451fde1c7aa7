#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/world/ForceType.h"

namespace game {

// A radial force about m_Pivot: every physics step each collider with a rigid body within m_Radius
// on m_Layers is pulled toward the pivot (Attraction) or pushed away (Repulsion) by
// m_Force / distance / mass. Bodies inside m_StopRadius (or on the pivot itself) are left alone.
class Force : public engine::Behaviour {
  public:
    ForceType m_Type = ForceType::Attraction;
    engine::Ref<engine::SceneObject> m_Pivot;
    float m_Radius = 10.0f;
    float m_StopRadius = 0.0f;
    float m_Force = 10.0f;
    int m_Layers = engine::kAllLayers;

    void FixedUpdate() override;
};

}  // namespace game
