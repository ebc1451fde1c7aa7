#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"

namespace engine {

class Material;

// Draws the mesh of the MeshFilter on the same object, submesh i with material i (extra materials draw
// the last submesh again). Its layer is the object's layer; cameras whose culling mask lacks it skip it.
class MeshRenderer : public Behaviour {
  public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }
    // The first material; nullptr when none.
    std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_ = {std::move(material)}; }

    // Whether the mesh darkens what lies behind it from the main light (transparent materials never do),
    // and whether shadows fall on it.
    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }
    bool ReceiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

    // Set on the renderers StaticBatching makes, so a later Combine leaves them be.
    bool IsCombined() const { return combined_; }
    void SetCombined(bool combined) { combined_ = combined; }

    // The mesh's bounds in world space; empty at the object's position without a mesh.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool castShadows_ = true;
    bool receiveShadows_ = true;
    bool combined_ = false;
};

}  // namespace engine
