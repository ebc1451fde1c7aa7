#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A coupling point (a trigger): the first object tagged "ChainedConnector" to enter it is hung on
// it with a fixed joint to Parent's rigid body, and the coupling is spent. Vehicles' own first fixed
// joints get a connected-mass scale of 0.1 so the load does not drag them about.
class ChainConnector : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr const char* kConnectorTag = "ChainedConnector";

    // The object whose rigid body holds the joint.
    engine::Ref<engine::SceneObject> Parent;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
