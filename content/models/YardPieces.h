#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Light;
class Material;
class Runtime;
class Scene;
class SceneObject;
}  // namespace engine

namespace content::models {

// The sky, sun and land of an outdoor place, as data: the depot's own look and the stunt arena's
// green, snow and desert ones share the pieces and differ only here.
struct YardLook {
    std::string name;
    engine::Color skyTint;      // the zenith's hue (the horizon is always pale)
    engine::Color skyGround;    // below the horizon, far away
    float exposure = 1.2f;
    float sunSize = 0.05f;
    engine::Vector3 sunAngles;  // Euler degrees of the sun's light
    engine::Color sunColor;
    engine::Color ambient;
    engine::Color fogColor;     // the haze toward the horizon, near the sky's horizon colour
    float fogDensity = 0.004f;  // per metre, squared-exponential
    bool grass = true;          // the ground beyond the paving: mown grass, or bare (snow, sand)
    engine::Color land;         // its tint, or its colour when bare
    engine::Color foliage;      // trees and hedges
    engine::Color foliageDark;
    engine::Color trunk;
    bool conifers = false;      // pointed trees rather than round ones
};

enum class Outdoor { Depot, Green, Snow, Desert };
const YardLook& LookOf(Outdoor place);

// The ground beyond the paving for a mesh whose texture coordinates span `tiles` grass patches.
std::shared_ptr<engine::Material> LandMaterial(engine::Runtime& runtime, const YardLook& look, float tiles);

// The scene's skybox, ambient light, haze and a sun ("Directional Light", casting soft shadows) from
// the look; returns the sun.
engine::Light& ApplySky(engine::Scene& scene, const YardLook& look);

// Depot scenery gathered from reusable pieces into one model: every piece of a material shares one
// submesh, so a whole yard draws in one call per material. Pieces are placed by their foot's centre
// on the ground and a heading (degrees about Y; 0 faces +Z). Solid pieces also get box colliders,
// tagged "Wall", on objects of their own under the emitted root.
class Scenery {
  public:
    Scenery(engine::Runtime& runtime, const YardLook& look);

    // A warehouse `size` big (width along X, height, depth along Z) with `doors` roller doors in
    // its front (+Z) wall.
    void Warehouse(const engine::Vector3& at, float heading, const engine::Vector3& size, int doors);
    // A two-storey office with a glazed front, a door under a canopy and the company's sign.
    void Office(const engine::Vector3& at, float heading, const engine::Vector3& size);
    // A shipping container, 2.5 x 2.6 x 12 m, ribbed, `level` stacked (0 on the ground).
    void Container(const engine::Vector3& at, float heading, const engine::Color& color, int level = 0);
    // A semi-trailer parked on its legs, 2.5 x 4 x 13.6 m, nose toward the heading.
    void Trailer(const engine::Vector3& at, float heading);
    // A lamp post with its head over the heading's side.
    void LampPost(const engine::Vector3& at, float heading);
    // Round-topped or pointed (as the look says) tree about `height` tall.
    void Tree(const engine::Vector3& at, float height);
    // A clipped hedge from `a` to `b`.
    void Hedge(const engine::Vector3& a, const engine::Vector3& b, float height = 1.4f);
    // Chain-link fencing on posts along a low concrete plinth from `a` to `b` (the plinth is drawn,
    // not solid: the yard's walls carry their own colliders).
    void Fence(const engine::Vector3& a, const engine::Vector3& b);
    // A kerb of `width` along the ground from `a` to `b` (visual only: too low to stop a wheel).
    void Kerb(const engine::Vector3& a, const engine::Vector3& b, float width = 0.3f);
    // A painted line on the ground, solid or in dashes.
    void Line(const engine::Vector3& a, const engine::Vector3& b, float width, bool yellow, bool dashed = false);
    // Yellow hatching in a rectangle on the ground (keep-clear zones).
    void Hatching(const engine::Vector3& centre, float heading, float width, float length);

    // The model ("Scenery" by default) and its colliders under `parent`; nothing when empty.
    engine::SceneObject* Emit(engine::SceneObject& parent, const std::string& name = "Scenery");

  private:
    struct Pose {
        engine::Vector3 at;
        engine::Quaternion turn;
        engine::Vector3 Point(const engine::Vector3& local) const { return at + turn * local; }
    };
    struct Collider {
        engine::Vector3 centre, size;
        engine::Quaternion turn;
    };
    void Block(const Pose& pose, const std::shared_ptr<engine::Material>& m, const engine::Vector3& centre,
               const engine::Vector3& size, float bevel = 0.0f);
    void Bar(const Pose& pose, const std::shared_ptr<engine::Material>& m, const engine::Vector3& a,
             const engine::Vector3& b, float thick);
    void Solid(const Pose& pose, const engine::Vector3& centre, const engine::Vector3& size);
    void Paint(const engine::Vector3& a, const engine::Vector3& b, float width, const std::shared_ptr<engine::Material>& m);

    engine::Runtime& runtime_;
    const YardLook& look_;
    ModelBuilder model_;
    std::vector<Collider> colliders_;
    std::shared_ptr<engine::Material> concrete_, cladding_, roof_, door_, frame_, window_, lamp_, pole_, trunk_,
        leaves_, leavesDark_, white_, yellow_, whitePaint_, yellowPaint_, orange_, rubber_, steel_, mesh_, sign_;
};

}  // namespace content::models
