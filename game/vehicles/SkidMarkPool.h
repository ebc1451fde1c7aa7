#pragma once

#include <array>
#include <deque>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Mesh;
class Scene;
}  // namespace engine

namespace game {

// Every tyre-mark quad of a scene in one mesh, drawn in one call, instead of an object per wheel and
// frame: a quad lives `lifetime` seconds of game time from when it was added, and the oldest go first.
// Its object ("SkidMarks") is active only while it holds quads. Without a screen to draw on the mesh
// is rebuilt only when asked for, so a headless run never pays for the thousands of marks a long
// slide leaves.
class SkidMarkPool : public engine::Behaviour {
  public:
    static constexpr const char* kObjectName = "SkidMarks";

    float lifetime = 5.0f;

    // The scene's pool, made (with `material`) on first use.
    static SkidMarkPool& Of(engine::Scene& scene, const std::shared_ptr<engine::Material>& material);

    // A quad with the mark's four corners (world space), textured 1,0 / 0,0 / 0,1 / 1,1.
    void Add(const std::array<engine::Vector3, 4>& corners);
    int QuadCount() const { return static_cast<int>(quads_.size()); }
    // Up to date with the quads.
    const std::shared_ptr<engine::Mesh>& GetMesh();

    void Awake() override;
    // Drops the quads whose time is up and, where there is a screen, rebuilds the mesh when anything
    // changed.
    void LateUpdate() override;

  private:
    struct Quad {
        std::array<engine::Vector3, 4> corners;
        float born = 0.0f;
    };
    void Rebuild();

    std::deque<Quad> quads_;
    std::shared_ptr<engine::Mesh> mesh_;
    bool dirty_ = false;
};

}  // namespace game
