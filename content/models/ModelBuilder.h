#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace content::models {

// A mesh builder that keeps one submesh per material: pick the material, add pieces, and Emit gives
// one object drawing them all (a draw per material, however many pieces).
class ModelBuilder {
  public:
    // The builder, with pieces from now on going to `material`'s submesh.
    engine::MeshBuilder& With(const std::shared_ptr<engine::Material>& material);
    engine::MeshBuilder& Pieces() { return builder_; }
    bool Empty() const { return builder_.Empty(); }
    // A child of `parent` with a MeshFilter and a MeshRenderer for everything added; nullptr when
    // nothing was.
    engine::SceneObject* Emit(engine::SceneObject& parent, const std::string& name) const;

  private:
    engine::MeshBuilder builder_;
    std::vector<std::shared_ptr<engine::Material>> materials_;
};

}  // namespace content::models
