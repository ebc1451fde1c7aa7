/*
 * Builds outdoor scenery in two stages, with a look (a table of colours and settings) as the
 * shared input. LookOf picks the look, and ApplySky and LandMaterial turn it into sky, sun, fog
 * and ground. A Scenery makes its materials once, then each placement call adds boxes, bars,
 * lathed shapes and balls to one model, and solid pieces also queue a collider record. Nothing
 * reaches the scene until Emit, so that call comes after the last piece.
 */
#include "content/models/YardPieces.h"

#include <algorithm>
#include <cmath>

#include "content/models/Palette.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace content::models {

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Every heading goes through here, so a heading is always degrees about the vertical axis and a
// piece never tilts.
Quaternion Turn(float heading) {
    return Quaternion::AngleAxis(heading, Vector3::Up());
}

}  // namespace

// The looks are function-local statics: they are built on the first call and live until the
// program ends, so a Scenery may keep a reference to what this returns. Designated initialisers
// must stay in the order the struct declares its fields.
const YardLook& LookOf(Outdoor place) {
    // Leaves out grass, so the struct's default of true applies; the Green look does the same.
    static const YardLook kDepot{.name = "Depot",
                                 .skyTint = {0.42f, 0.58f, 0.85f, 1.0f},
                                 .skyGround = {0.40f, 0.46f, 0.34f, 1.0f},
                                 .exposure = 1.25f,
                                 .sunSize = 0.05f,
                                 .sunAngles = {48.0f, -35.0f, 0.0f},
                                 .sunColor = {1.0f, 0.96f, 0.88f, 1.0f},
                                 .ambient = {0.42f, 0.45f, 0.52f, 1.0f},
                                 .fogColor = {0.80f, 0.85f, 0.92f, 1.0f},
                                 .fogDensity = 0.0035f,
                                 .land = {1.0f, 1.0f, 1.0f, 1.0f},
                                 .foliage = {0.22f, 0.47f, 0.2f, 1.0f},
                                 .foliageDark = {0.14f, 0.34f, 0.15f, 1.0f},
                                 .trunk = {0.4f, 0.28f, 0.18f, 1.0f},
                                 .conifers = false};
    static const YardLook kGreen{.name = "Green",
                                 .skyTint = {0.38f, 0.6f, 0.95f, 1.0f},
                                 .skyGround = {0.35f, 0.5f, 0.28f, 1.0f},
                                 .exposure = 1.3f,
                                 .sunSize = 0.05f,
                                 .sunAngles = {40.0f, 30.0f, 0.0f},
                                 .sunColor = {1.0f, 0.97f, 0.9f, 1.0f},
                                 .ambient = {0.4f, 0.46f, 0.5f, 1.0f},
                                 .fogColor = {0.80f, 0.84f, 0.90f, 1.0f},
                                 .fogDensity = 0.006f,
                                 .land = {0.95f, 1.0f, 0.9f, 1.0f},
                                 .foliage = {0.25f, 0.55f, 0.2f, 1.0f},
                                 .foliageDark = {0.15f, 0.4f, 0.16f, 1.0f},
                                 .trunk = {0.42f, 0.3f, 0.2f, 1.0f},
                                 .conifers = false};
    // Here foliageDark is nearly white, not a darker green. Tree picks one of the two tones for a
    // whole conifer, so a snowy place gets a mix of green and white trees.
    static const YardLook kSnow{.name = "Snow",
                                .skyTint = {0.55f, 0.65f, 0.8f, 1.0f},
                                .skyGround = {0.85f, 0.88f, 0.92f, 1.0f},
                                .exposure = 1.2f,
                                .sunSize = 0.04f,
                                .sunAngles = {25.0f, 60.0f, 0.0f},
                                .sunColor = {0.98f, 0.96f, 0.95f, 1.0f},
                                .ambient = {0.55f, 0.58f, 0.66f, 1.0f},
                                .fogColor = {0.88f, 0.9f, 0.94f, 1.0f},
                                .fogDensity = 0.006f,
                                .grass = false,
                                .land = {0.98f, 1.0f, 1.0f, 1.0f},
                                .foliage = {0.2f, 0.36f, 0.28f, 1.0f},
                                .foliageDark = {0.85f, 0.9f, 0.94f, 1.0f},
                                .trunk = {0.33f, 0.24f, 0.17f, 1.0f},
                                .conifers = true};
    // With grass off, land is the ground's own colour rather than a tint over a texture, which is
    // why it is so much stronger than in the Depot and Green looks.
    static const YardLook kDesert{.name = "Desert",
                                  .skyTint = {0.45f, 0.6f, 0.9f, 1.0f},
                                  .skyGround = {0.78f, 0.62f, 0.4f, 1.0f},
                                  .exposure = 1.35f,
                                  .sunSize = 0.06f,
                                  .sunAngles = {60.0f, -60.0f, 0.0f},
                                  .sunColor = {1.0f, 0.93f, 0.8f, 1.0f},
                                  .ambient = {0.5f, 0.46f, 0.42f, 1.0f},
                                  .fogColor = {0.9f, 0.84f, 0.72f, 1.0f},
                                  .fogDensity = 0.004f,
                                  .grass = false,
                                  .land = {0.95f, 0.78f, 0.52f, 1.0f},
                                  .foliage = {0.46f, 0.52f, 0.26f, 1.0f},
                                  .foliageDark = {0.36f, 0.4f, 0.2f, 1.0f},
                                  .trunk = {0.5f, 0.38f, 0.26f, 1.0f},
                                  .conifers = false};
    // Depot leaves through the break, so it shares the final return with a value outside the enum.
    switch (place) {
        case Outdoor::Green: return kGreen;
        case Outdoor::Snow: return kSnow;
        case Outdoor::Desert: return kDesert;
        case Outdoor::Depot: break;
    }
    return kDepot;
}

std::shared_ptr<engine::Material> LandMaterial(engine::Runtime& runtime, const YardLook& look, float tiles) {
    // Bare ground has no texture to repeat, so tiles plays no part on this path.
    if (!look.grass) return Lit(runtime, look.land, 0.08f);
    return Surface(runtime, engine::SurfaceTexture::Grass, {tiles, tiles}, look.land);
}

engine::Light& ApplySky(engine::Scene& scene, const YardLook& look) {
    engine::RenderSettings& settings = engine::RenderSettings::Of(scene);
    // A new sky material is made on each call, and so is the sun object further down. Call this
    // once per scene, or a second directional light is added to the first.
    auto sky = std::make_shared<engine::Material>("Skybox/Procedural");
    sky->SetColor("_SkyTint", look.skyTint);
    sky->SetColor("_GroundColor", look.skyGround);
    sky->SetFloat("_Exposure", look.exposure);
    sky->SetFloat("_SunSize", look.sunSize);
    settings.SetSkybox(sky);
    settings.SetAmbientLight(look.ambient);
    engine::SceneObject* sun = scene.CreateObject("Directional Light");
    sun->GetTransform().SetEulerAngles(look.sunAngles);
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(look.sunColor);
    light->SetShadows(engine::LightShadows::Soft);
    settings.SetFog(true);
    settings.SetFogColor(look.fogColor);
    settings.SetFogDensity(look.fogDensity);
    return *light;
}

// The look is kept by reference because Tree reads it long after construction, so it must outlive
// this object. The materials are made here once and reused by every piece, which lets pieces of
// one material gather in one submesh.
Scenery::Scenery(engine::Runtime& runtime, const YardLook& look) : runtime_(runtime), look_(look) {
    // The mesh builder's texture coordinates are metres: concrete slabs of 3 m, sheet metal in 2 m
    // panels, road paint worn over 4 m.
    concrete_ = Surface(runtime, engine::SurfaceTexture::Concrete, {1.0f / 3.0f, 1.0f / 3.0f});
    cladding_ = PaintedSheet(runtime, {0.5f, 0.5f}, {1.3f, 0.75f, 0.32f, 1.0f});
    roof_ = PaintedSheet(runtime, {0.5f, 0.5f}, {0.6f, 0.63f, 0.7f, 1.0f});
    door_ = Lit(runtime, {0.72f, 0.74f, 0.77f, 1.0f}, 0.5f);
    frame_ = Lit(runtime, {0.2f, 0.21f, 0.24f, 1.0f}, 0.3f);
    window_ = Lit(runtime, {0.2f, 0.32f, 0.45f, 1.0f}, 0.95f);
    lamp_ = Glow(runtime, {1.0f, 0.95f, 0.8f, 1.0f}, 0.9f);
    pole_ = Lit(runtime, {0.45f, 0.47f, 0.5f, 1.0f}, 0.5f);
    trunk_ = Lit(runtime, look.trunk, 0.05f);
    leaves_ = Lit(runtime, look.foliage, 0.1f);
    leavesDark_ = Lit(runtime, look.foliageDark, 0.1f);
    white_ = Lit(runtime, {0.95f, 0.95f, 0.92f, 1.0f}, 0.3f);
    yellow_ = Lit(runtime, {0.98f, 0.8f, 0.12f, 1.0f}, 0.3f);
    whitePaint_ = Surface(runtime, engine::SurfaceTexture::PaintedLines, {0.25f, 0.25f});
    yellowPaint_ = Surface(runtime, engine::SurfaceTexture::PaintedLines, {0.25f, 0.25f}, {0.98f, 0.8f, 0.12f, 1.0f});
    orange_ = Lit(runtime, {1.0f, 0.55f, 0.05f, 1.0f}, 0.5f);
    rubber_ = Lit(runtime, {0.08f, 0.08f, 0.09f, 1.0f}, 0.1f);
    steel_ = Lit(runtime, {0.3f, 0.31f, 0.34f, 1.0f}, 0.4f);
    mesh_ = Glass(runtime, {0.55f, 0.58f, 0.6f, 0.35f});
    sign_ = Glow(runtime, {0.16f, 0.36f, 0.7f, 1.0f}, 0.35f);
}

void Scenery::Block(const Pose& pose, const std::shared_ptr<engine::Material>& m, const Vector3& centre,
                    const Vector3& size, float bevel) {
    // The pose goes to the block's centre and the box is built around zero, so it turns about its
    // own middle. For a pose at (10, 0, 0) with heading 0, a centre of (0, 0.6, 0) lands at (10,
    // 0.6, 0). The builder is shared by all pieces of this material, so the pose must be reset or
    // it would carry over to the next piece.
    engine::MeshBuilder& b = model_.With(m);
    b.SetPose(pose.Point(centre), pose.turn);
    b.Box(Vector3::Zero(), size, bevel);
    b.ResetPose();
}

// A square beam between two points given in the pose's local space. Unlike Block it finds its own
// rotation, so it can lean, as the lamp post's arm does.
void Scenery::Bar(const Pose& pose, const std::shared_ptr<engine::Material>& m, const Vector3& a, const Vector3& b,
                  float thick) {
    // A difference of two points is a direction, so it is only turned; adding the pose's position
    // would bend it.
    const Vector3 d = pose.turn * (b - a);
    const float length = d.Magnitude();
    // Coinciding ends give no direction and would divide by zero below, so nothing is drawn.
    if (length < 1e-4f) return;
    engine::MeshBuilder& mb = model_.With(m);
    mb.SetPose(pose.Point((a + b) * 0.5f), Quaternion::FromToRotation(Vector3::Forward(), d / length));
    mb.Box(Vector3::Zero(), {thick, thick, length});
    mb.ResetPose();
}

// Only records the box, already moved out of the piece's local space. The collider object is made
// in Emit, since its parent does not exist before then.
void Scenery::Solid(const Pose& pose, const Vector3& centre, const Vector3& size) {
    colliders_.push_back({pose.Point(centre), size, pose.turn});
}

void Scenery::Warehouse(const Vector3& at, float heading, const Vector3& size, int doors) {
    const Pose p{at, Turn(heading)};
    const float hw = size.x * 0.5f, hd = size.z * 0.5f, h = size.y;
    // Walls in corrugated cladding over a concrete base course.
    Block(p, concrete_, {0.0f, 0.6f, 0.0f}, {size.x + 0.1f, 1.2f, size.z + 0.1f});
    // The cladding starts where the base course ends: for h = 8 it is 6.8 m tall around y = 4.6,
    // so it runs from 1.2 to 8. The base is 0.1 m wider and deeper, so it stands 5 cm proud on
    // each side.
    Block(p, cladding_, {0.0f, h * 0.5f + 0.6f, 0.0f}, {size.x, h - 1.2f, size.z});
    // A shallow pitched roof with overhanging eaves, as one prism along the building's depth (the
    // outline is drawn across the width, then turned to run along it).
    const float rise = size.x * 0.12f;
    // A five-point outline: eaves 0.6 m beyond the walls, with the underside 0.1 m below the wall
    // tops so no gap shows. A 20 m wide building gets a rise of 2.4 m, which puts the ridge at h +
    // 2.55.
    const Vector2 roof[] = {{-hw - 0.6f, h - 0.1f}, {hw + 0.6f, h - 0.1f}, {hw + 0.6f, h + 0.05f}, {0.0f, h + rise + 0.15f},
                            {-hw - 0.6f, h + 0.05f}};
    engine::MeshBuilder& r = model_.With(roof_);
    // The quarter turn about the vertical swaps the width and depth axes. The extrusion range is
    // symmetric about zero, so it covers the same depth whichever way the turn goes.
    r.SetPose(p.at, p.turn * Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()));
    r.Extrude(roof, -hd - 0.6f, hd + 0.6f);
    r.ResetPose();
    // Roller doors with their frames, ribs and a yellow-black kerb guard; a few windows high up.
    const float doorWidth = std::min(5.0f, size.x / static_cast<float>(doors) - 2.0f), doorHeight = std::min(5.0f, h - 1.5f);
    // Each door has an equal bay of the front and is 2 m narrower than it, up to 5 m: a 24 m front
    // with 4 doors has 6 m bays and 4 m doors. Bays must therefore be wider than 2 m. With zero
    // doors the loop does not run and the walls stay plain.
    for (int i = 0; i < doors; ++i) {
        // The half centres a door in its bay: for 20 m and 2 doors, x is -5 and then 5.
        const float x = -hw + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(doors);
        // The layers step outward from the wall: the frame's face is at hd + 0.15, the door's at
        // hd + 0.19 and the ribs' at about hd + 0.215. Giving two of them the same face would make
        // them flicker.
        Block(p, frame_, {x, doorHeight * 0.5f + 0.1f, hd + 0.1f}, {doorWidth + 0.5f, doorHeight + 0.4f, 0.1f});
        Block(p, door_, {x, doorHeight * 0.5f, hd + 0.16f}, {doorWidth, doorHeight, 0.06f});
        const int slats = 10;
        // Starts at 1 and stops before 10, so nine ribs are drawn and none lies on the door's
        // bottom or top edge.
        for (int k = 1; k < slats; ++k)
            Block(p, frame_, {x, doorHeight * static_cast<float>(k) / slats, hd + 0.2f}, {doorWidth, 0.04f, 0.03f});
        Block(p, frame_, {x, doorHeight + 0.35f, hd + 0.3f}, {doorWidth + 0.3f, 0.5f, 0.4f}, 0.05f);  // drum
        for (float s : {-1.0f, 1.0f}) {
            Block(p, yellow_, {x + s * (doorWidth * 0.5f + 0.45f), 0.6f, hd + 0.35f}, {0.3f, 1.2f, 0.3f}, 0.04f);
            // The dark band is 2 cm wider than the post it wraps, so it shows on all four sides.
            Block(p, rubber_, {x + s * (doorWidth * 0.5f + 0.45f), 0.6f, hd + 0.35f}, {0.32f, 0.2f, 0.32f});
        }
        Block(p, window_, {x, h - 0.9f, hd + 0.1f}, {doorWidth, 0.7f, 0.1f});
    }
    Block(p, sign_, {0.0f, h - 0.2f + rise * 0.3f, hd + 0.12f}, {std::min(8.0f, size.x * 0.35f), 0.9f, 0.1f}, 0.05f);
    // Only the wall box is solid; the roof overhang and the guard posts by the doors have no
    // collider.
    Solid(p, {0.0f, h * 0.5f, 0.0f}, {size.x, h, size.z});
}

void Scenery::Office(const Vector3& at, float heading, const Vector3& size) {
    const Pose p{at, Turn(heading)};
    const float hw = size.x * 0.5f, hd = size.z * 0.5f, h = size.y;
    Block(p, white_, {0.0f, h * 0.5f, 0.0f}, size);
    Block(p, roof_, {0.0f, h + 0.15f, 0.0f}, {size.x + 0.3f, 0.3f, size.z + 0.3f});
    Block(p, frame_, {0.0f, h * 0.5f, 0.0f}, {size.x + 0.06f, 0.2f, size.z + 0.06f});  // floor band
    // Window strips on both floors of the front and the sides.
    for (float y : {h * 0.25f + 0.2f, h * 0.75f}) {
        // Truncation keeps the spacing at 1.6 m or more, so the 1.3 m panes never touch: 16 m
        // gives 10 panes. A front narrower than 1.6 m gives none, and the loop that divides by the
        // count is skipped.
        const int panes = static_cast<int>(size.x / 1.6f);
        for (int i = 0; i < panes; ++i) {
            const float x = -hw + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(panes);
            // Applies to the lower row only. On a 16 m front the panes at x = -0.8 and 0.8 are
            // dropped. The back wall loses the same two, because front and back panes are placed
            // in one pass.
            if (y < h * 0.5f && std::fabs(x) < 1.4f) continue;  // the door
            Block(p, window_, {x, y, hd + 0.03f}, {1.3f, 1.3f, 0.06f});
            Block(p, window_, {x, y, -hd - 0.03f}, {1.3f, 1.3f, 0.06f});
        }
        // The side strips stop 0.75 m short of each corner.
        for (float s : {-1.0f, 1.0f}) Block(p, window_, {s * (hw + 0.03f), y, 0.0f}, {0.06f, 1.3f, size.z - 1.5f});
    }
    Block(p, window_, {0.0f, 1.15f, hd + 0.04f}, {1.8f, 2.3f, 0.06f});
    // A thin upright over the glass splits the entrance into two leaves.
    Block(p, frame_, {0.0f, 1.15f, hd + 0.06f}, {0.06f, 2.3f, 0.04f});
    Block(p, roof_, {0.0f, 2.6f, hd + 0.8f}, {3.2f, 0.15f, 1.6f});  // canopy
    // The posts end at 2.55, just inside the canopy, whose underside is at 2.525, so no gap shows.
    for (float s : {-1.0f, 1.0f}) Bar(p, pole_, {s * 1.5f, 0.0f, hd + 1.5f}, {s * 1.5f, 2.55f, hd + 1.5f}, 0.1f);
    Block(p, orange_, {0.0f, h + 0.75f, hd - 0.2f}, {std::min(6.0f, size.x * 0.6f), 0.8f, 0.15f}, 0.05f);
    Block(p, concrete_, {0.0f, 0.06f, hd + 1.0f}, {4.0f, 0.12f, 2.0f});  // step
    // The collider matches the walls; the canopy, its posts and the step can be passed through.
    Solid(p, {0.0f, h * 0.5f, 0.0f}, size);
}

void Scenery::Container(const Vector3& at, float heading, const Color& color, int level) {
    // Stacking is built into the pose, so every part and the collider rise together: level 2
    // starts at 5.2 m. Nothing checks that a container stands below.
    const Pose p{at + Vector3(0.0f, 2.6f * static_cast<float>(level), 0.0f), Turn(heading)};
    // The paint is requested per container because its colour comes from the caller, unlike the
    // materials made in the constructor.
    auto paint = Lit(runtime_, color, 0.35f);
    Block(p, paint, {0.0f, 1.3f, 0.0f}, {2.4f, 2.5f, 11.9f});
    // The inclusive bound gives 17 ribs a side, 0.725 m apart, from z = -5.8 to 5.8.
    for (int i = 0; i <= 16; ++i) {
        const float z = -5.8f + 11.6f * static_cast<float>(i) / 16.0f;
        for (float s : {-1.0f, 1.0f}) Block(p, paint, {s * 1.22f, 1.3f, z}, {0.06f, 2.3f, 0.3f});
    }
    // Corner posts and rails in a darker shade, the doors' locking bars at the back.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) Block(p, frame_, {sx * 1.18f, 1.3f, sz * 5.93f}, {0.16f, 2.6f, 0.16f});
    // The two frames fill 0 to 0.12 and 2.48 to 2.6, so a container's top meets the bottom of the
    // one stacked on it.
    for (float y : {0.06f, 2.54f}) Block(p, frame_, {0.0f, y, 0.0f}, {2.5f, 0.12f, 12.0f});
    // The bars are on the -Z end, so the doors face away from the heading.
    for (float x : {-0.8f, -0.3f, 0.3f, 0.8f}) Bar(p, pole_, {x, 0.2f, -6.0f}, {x, 2.4f, -6.0f}, 0.05f);
    Solid(p, {0.0f, 1.3f, 0.0f}, {2.5f, 2.6f, 12.0f});
}

void Scenery::Trailer(const Vector3& at, float heading) {
    const Pose p{at, Turn(heading)};
    // The body spans 1.25 to 4 m above the ground; the other parts are measured from these three
    // values.
    const float length = 13.6f, floor = 1.25f, height = 2.75f;
    Block(p, white_, {0.0f, floor + height * 0.5f, 0.0f}, {2.5f, height, length}, 0.05f);
    for (float s : {-1.0f, 1.0f}) {
        // The stripe is centred just outside the 1.25 m half width, so 1.5 cm of it shows. The
        // panel below it does the same.
        Block(p, orange_, {s * 1.255f, floor + 0.5f, 0.0f}, {0.02f, 0.35f, length - 0.6f});
        Block(p, sign_, {s * 1.255f, floor + 1.6f, 1.5f}, {0.02f, 0.9f, 5.0f});
    }
    Block(p, frame_, {0.0f, floor - 0.12f, 0.0f}, {2.3f, 0.24f, length});
    // Rear axles with their wheels and mud guards, landing legs under the nose.
    for (float z : {-length * 0.5f + 1.4f, -length * 0.5f + 2.8f, -length * 0.5f + 4.2f})
        for (float s : {-1.0f, 1.0f}) {
            engine::MeshBuilder& b = model_.With(rubber_);
            // The wheel centre is 0.5 m up, equal to the tyre's outer radius, so the tyre just
            // touches the ground.
            b.SetPose(p.Point({s * 1.0f, 0.5f, z}), p.turn);
            // Each point is a distance along the axle and a radius. The tyre is 0.4 m wide with
            // bevelled shoulders and a 0.3 m bore; the hub's 0.31 m radius overlaps that bore so
            // no ring of daylight shows.
            const Vector2 tyre[] = {{-0.2f, 0.3f}, {-0.2f, 0.46f}, {-0.16f, 0.5f}, {0.16f, 0.5f}, {0.2f, 0.46f}, {0.2f, 0.3f}};
            b.Lathe(tyre, 16, true, 40.0f);
            b.ResetPose();
            engine::MeshBuilder& r = model_.With(door_);
            r.SetPose(p.Point({s * 1.0f, 0.5f, z}), p.turn);
            const Vector2 hub[] = {{-0.18f, 0.31f}, {0.17f, 0.31f}, {0.18f, 0.0f}};
            r.Lathe(hub, 12, false);
            r.ResetPose();
        }
    for (float s : {-1.0f, 1.0f}) {
        // The legs end at 1.05, inside the chassis beam, whose underside is at 1.01.
        Bar(p, steel_, {s * 0.9f, 0.0f, length * 0.5f - 3.2f}, {s * 0.9f, floor - 0.2f, length * 0.5f - 3.2f}, 0.14f);
        Block(p, steel_, {s * 0.9f, 0.03f, length * 0.5f - 3.2f}, {0.3f, 0.06f, 0.3f});
        // One guard per side spans all three axles: it runs from z = -6.2 to -1.8 while the tyres
        // reach from -5.9 to -2.1, and it hangs just above their 1 m tops.
        Block(p, frame_, {s * 1.0f, 1.05f, -length * 0.5f + 2.8f}, {0.5f, 0.06f, 4.4f});
    }
    Block(p, rubber_, {0.0f, floor - 0.3f, -length * 0.5f + 0.1f}, {2.4f, 0.15f, 0.15f});
    for (float s : {-1.0f, 1.0f}) Block(p, lamp_, {s * 1.0f, floor - 0.2f, -length * 0.5f}, {0.3f, 0.1f, 0.05f});
    // A single box also blocks the space between the wheels and the legs, so nothing drives under
    // the body.
    Solid(p, {0.0f, (floor + height) * 0.5f + 0.3f, 0.0f}, {2.5f, floor + height, length});
}

void Scenery::LampPost(const Vector3& at, float heading) {
    const Pose p{at, Turn(heading)};
    Block(p, concrete_, {0.0f, 0.2f, 0.0f}, {0.5f, 0.4f, 0.5f}, 0.05f);
    engine::MeshBuilder& b = model_.With(pole_);
    // The lathe's axis lies along local X, so turning Right onto Up stands the pole upright.
    b.SetPose(p.at, p.turn * Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()));
    // A distance along the axis and a radius: the pole tapers from 12 cm at the foot to 7 cm at
    // 7.5 m.
    const Vector2 pole[] = {{0.0f, 0.12f}, {7.5f, 0.07f}};
    b.Lathe(pole, 10, false, 40.0f);
    b.ResetPose();
    Bar(p, pole_, {0.0f, 7.4f, 0.0f}, {0.0f, 7.7f, 1.4f}, 0.08f);
    Block(p, frame_, {0.0f, 7.72f, 1.6f}, {0.4f, 0.16f, 0.8f}, 0.05f);
    // The glowing panel sits just under its housing. It is only a material: no light component is
    // made here, so the lamp lights nothing around it.
    Block(p, lamp_, {0.0f, 7.62f, 1.6f}, {0.3f, 0.05f, 0.6f});
    // Only the pole is solid, in a 0.3 m column; the arm and head are left out.
    Solid(p, {0.0f, 3.8f, 0.0f}, {0.3f, 7.6f, 0.3f});
}

// Adds no collider, so trees can be driven through; hedges are the same.
void Scenery::Tree(const Vector3& at, float height) {
    const Pose p{at, Quaternion::Identity()};
    engine::MeshBuilder& t = model_.With(trunk_);
    t.SetPose(at, Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()));
    // The trunk stops at 55% of the height, where the crown hides its top. A 6 m tree has a 3.3 m
    // trunk.
    const Vector2 trunk[] = {{0.0f, height * 0.05f}, {height * 0.55f, height * 0.03f}};
    t.Lathe(trunk, 8, false, 50.0f);
    t.ResetPose();
    // A little variety from the position, the same on every run.
    const float v = std::fabs(std::sin(at.x * 12.9898f + at.z * 78.233f));
    if (look_.conifers) {
        // v lies between 0 and 1 and depends only on x and z, so a tree keeps its tone between
        // runs but may change it when moved.
        engine::MeshBuilder& c = model_.With(v > 0.5f ? leaves_ : leavesDark_);
        c.SetPose(at, Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()));
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers start at 20%, 45% and 70% of the height and are each 40% tall, so they
            // overlap and hide the trunk. For a height of 10 the tip is at 11 m and the radii are
            // 3, 2.3 and 1.6 m.
            const float base = height * (0.2f + 0.25f * static_cast<float>(tier)), r = height * (0.3f - 0.07f * static_cast<float>(tier));
            const Vector2 cone[] = {{base, r}, {base + height * 0.4f, 0.0f}};
            c.Lathe(cone, 10, false, 0.0f);
        }
        c.ResetPose();
    } else {
        // The crown's radius varies from 28% to 34% of the height. The two smaller balls below are
        // offset by fractions of it, so the clump keeps its shape at any size.
        const float r = height * (0.28f + 0.06f * v);
        model_.With(leaves_).Ball(p.Point({0.0f, height * 0.62f, 0.0f}), r, 10, {1.0f, 0.9f, 1.0f});
        model_.With(leavesDark_).Ball(p.Point({r * 0.5f, height * 0.5f, r * 0.3f}), r * 0.7f, 8);
        model_.With(leaves_).Ball(p.Point({-r * 0.45f, height * 0.52f, -r * 0.35f}), r * 0.65f, 8);
    }
}

void Scenery::Hedge(const Vector3& a, const Vector3& b, float height) {
    const Vector3 d = b - a;
    // The height difference is ignored, here and in the other pieces laid from a to b: the whole
    // run lies level at the height of a.
    const float length = Vector3(d.x, 0.0f, d.z).Magnitude();
    if (length < 0.1f) return;
    // The origin is at a and local Z points to b, so positions along the run go from 0 to length.
    const Pose p{a, Quaternion::LookRotation(Vector3(d.x, 0.0f, d.z) / length)};
    Block(p, leavesDark_, {0.0f, height * 0.5f, length * 0.5f}, {1.2f, height, length}, 0.25f);
    // Bumps along the top so it reads as grown, not built.
    const int bumps = static_cast<int>(length / 1.5f);
    // A 10 m hedge has 6 bumps, 1.67 m apart. Below 1.5 m the count is zero, and the division by
    // it inside the loop is never reached.
    for (int i = 0; i < bumps; ++i)
        model_.With(leaves_).Ball(p.Point({0.0f, height - 0.05f, (static_cast<float>(i) + 0.5f) * length / bumps}), 0.55f, 8,
                                  {1.0f, 0.6f, 1.3f});
}

void Scenery::Fence(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    const float length = Vector3(d.x, 0.0f, d.z).Magnitude();
    if (length < 0.1f) return;
    const Pose p{a, Quaternion::LookRotation(Vector3(d.x, 0.0f, d.z) / length)};
    Block(p, concrete_, {0.0f, 0.6f, length * 0.5f}, {1.0f, 1.2f, length}, 0.06f);
    Block(p, yellow_, {0.0f, 1.21f, length * 0.5f}, {1.02f, 0.04f, length});
    // Bays are stretched to fit instead of leaving a short one at the end: 10 m gives 3 bays of
    // 3.33 m. At least one is needed, as the posts divide by this count.
    const int bays = std::max(1, static_cast<int>(length / 3.0f));
    // The inclusive bound puts a post at both ends, so two fences that meet each place one at the
    // corner.
    for (int i = 0; i <= bays; ++i) Bar(p, pole_, {0.0f, 1.2f, length * i / bays}, {0.0f, 3.4f, length * i / bays}, 0.08f);
    Bar(p, pole_, {0.0f, 3.35f, 0.0f}, {0.0f, 3.35f, length}, 0.06f);
    // The mesh fills the height from just above the yellow cap to the top rail, 1.25 to 3.35 m.
    Block(p, mesh_, {0.0f, 2.3f, length * 0.5f}, {0.02f, 2.1f, length});
}

void Scenery::Kerb(const Vector3& a, const Vector3& b, float width) {
    const Vector3 d = b - a;
    const float length = Vector3(d.x, 0.0f, d.z).Magnitude();
    if (length < 0.1f) return;
    const Pose p{a, Quaternion::LookRotation(Vector3(d.x, 0.0f, d.z) / length)};
    // Blocks a metre long with a small gap, so the kerb reads at a glance.
    const int n = std::max(1, static_cast<int>(length));
    // The blocks stretch to fill the run: 4.6 m gives 4 blocks at a 1.15 m pitch, each 1.12 m long
    // with a 3 cm gap.
    for (int i = 0; i < n; ++i)
        Block(p, concrete_, {0.0f, 0.07f, length * (static_cast<float>(i) + 0.5f) / n}, {width, 0.14f, length / n - 0.03f}, 0.03f);
}

void Scenery::Paint(const Vector3& a, const Vector3& b, float width, const std::shared_ptr<engine::Material>& m) {
    const Vector3 d = b - a;
    const float length = Vector3(d.x, 0.0f, d.z).Magnitude();
    // The limit is lower than for the other pieces because dashes and clipped stripes can be very
    // short.
    if (length < 0.01f) return;
    const Pose p{a, Quaternion::LookRotation(Vector3(d.x, 0.0f, d.z) / length)};
    // A slab 12 mm thick resting on the ground, so its top face is clear of the surface and does
    // not flicker against it.
    Block(p, m, {0.0f, 0.006f, length * 0.5f}, {width, 0.012f, length});
}

void Scenery::Line(const Vector3& a, const Vector3& b, float width, bool yellow, bool dashed) {
    const auto& m = yellow ? yellowPaint_ : whitePaint_;
    if (!dashed) {
        Paint(a, b, width, m);
        return;
    }
    const float length = (b - a).Magnitude();
    // Dashes are spaced about 6 m apart and painted over the first half of each space. A 20 m line
    // has 3, each 3.33 m long with an equal gap after it, so a dashed line ends in a gap.
    const int dashes = std::max(1, static_cast<int>(length / 6.0f));
    for (int i = 0; i < dashes; ++i) {
        const float t0 = static_cast<float>(i) / dashes, t1 = t0 + 0.5f / dashes;
        Paint(Vector3::Lerp(a, b, t0), Vector3::Lerp(a, b, t1), width, m);
    }
}

void Scenery::Hatching(const Vector3& centre, float heading, float width, float length) {
    const Pose p{centre, Turn(heading)};
    const float hw = width * 0.5f, hl = length * 0.5f;
    // The corners are turned into yard positions first, because Paint works out its own pose from
    // its two end points.
    Paint(p.Point({-hw, 0, -hl}), p.Point({-hw, 0, hl}), 0.2f, yellowPaint_);
    Paint(p.Point({hw, 0, -hl}), p.Point({hw, 0, hl}), 0.2f, yellowPaint_);
    Paint(p.Point({-hw, 0, -hl}), p.Point({hw, 0, -hl}), 0.2f, yellowPaint_);
    Paint(p.Point({-hw, 0, hl}), p.Point({hw, 0, hl}), 0.2f, yellowPaint_);
    // Diagonal stripes, clipped to the box.
    for (float s = -hw - hl; s < hw + hl; s += 1.5f) {
        Vector3 a(s, 0.0f, -hl), b(s + length, 0.0f, hl);
        if (a.x < -hw) a = {-hw, 0.0f, -hl + (-hw - a.x)};
        if (b.x > hw) b = {hw, 0.0f, hl - (b.x - hw)};
        // A stripe that starts beyond the right side comes out of the clipping with its ends
        // swapped: in the same box, s = 2.5 gives a start z of -3 and an end z of -3.5.
        if (a.z >= b.z) continue;
        Paint(p.Point(a), p.Point(b), 0.25f, yellowPaint_);
    }
}

engine::SceneObject* Scenery::Emit(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* o = model_.Emit(parent, name);
    // Without a model there is no root to hang colliders on, so the recorded boxes are not created
    // either.
    if (!o) return nullptr;
    for (const Collider& c : colliders_) {
        engine::SceneObject* solid = parent.GetScene().CreateObject("Solid", &o->GetTransform());
        solid->SetTag("Wall");
        // A box collider is aligned with its own object, so the piece's turn has to go on an
        // object of its own and cannot be folded into the size.
        solid->GetTransform().SetPositionAndRotation(c.centre, c.turn);
        solid->AddComponent<engine::BoxCollider>()->SetSize(c.size);
    }
    return o;
}

}  // namespace content::models
