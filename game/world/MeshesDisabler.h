#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Shows or hides every mesh renderer under navMeshes (children included, active or not) whenever
// enableMeshes changes, so the walkable-area helpers can be looked at and hidden again.
class MeshesDisabler : public engine::Behaviour {
  public:
    bool enableMeshes = false;
    std::vector<engine::Ref<engine::SceneObject>> navMeshes;
    bool prevState = false;

    void Start() override;
    void Update() override;
    bool IsStateChanged() const { return enableMeshes != prevState; }
};

}  // namespace game
