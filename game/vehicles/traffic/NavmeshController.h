#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

// Sends the agent on its object once, on the first frame, to a fixed destination.
class NavmeshController : public engine::Behaviour {
  public:
    engine::Ref<engine::NavMeshAgent> agent;
    // World position.
    engine::Vector3 target;

    void Start() override;
};

}  // namespace game
