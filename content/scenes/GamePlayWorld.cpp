/*
 * Builds the yard that all levels share, and turns a level record into a start point, a parking
 * bay and props. BuildLevel looks up each prop's kind in a table of builder functions with one
 * common signature; the gate is the one that uses the HUD argument. A prop function first makes a
 * root posed from the record and then works in that root's local space, with the ground at y = 0.
 * Merged models are collected piece by piece and turned into objects by Emit, so Emit has to
 * follow the last piece. Collision comes from box colliders set up apart from those merged models,
 * so a change of shape usually has to be made in both.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/models/Palette.h"
#include "content/models/VehicleModels.h"
#include "content/models/YardPieces.h"
#include "content/scenes/GamePlayParts.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/ColDetector.h"
#include "game/play/PerfectParking.h"
#include "game/play/TriggerLock.h"

namespace content::gameplay {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A solid box: visible, with a box collider of its size.
SceneObject* Solid(SceneObject& parent, const std::string& name, const Vector3& position, const Vector3& size,
                   const std::shared_ptr<engine::Material>& material, const Quaternion& rotation = Quaternion::Identity()) {
    // The size goes in as the object's scale, which stretches the cube and its collider together;
    // that is why the collider gets no size here.
    SceneObject* o = Piece(parent, PrimitiveType::Cube, name, position, size, material, rotation);
    o->AddComponent<engine::BoxCollider>();
    return o;
}

// A prop's look, from its pieces merged into one model (one draw per material).
using Look = models::ModelBuilder;

// Round pieces stand up: the lathe turns about X, a cone or post is wanted along Y.
engine::MeshBuilder& Upright(Look& look, const std::shared_ptr<engine::Material>& m) {
    // Profile points for the lathe are (height, radius) once turned. The pose stays on the builder
    // for whatever is added next, so a caller has to reset it before it adds pieces that should
    // lie as given.
    engine::MeshBuilder& b = look.With(m);
    b.SetPose(Vector3::Zero(), Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()));
    return b;
}

// ---- Props, one function per kind --------------------------------------------------------------

using PropBuilder = std::function<void(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud& hud)>;

// Used for walls, barriers, cones and vans, which have their collider on this same object. Ramps,
// platforms, gates and lines go without the detector.
void Chargeable(SceneObject& o) {
    o.AddComponent<game::ColDetector>();
}

// The level's root is created without a pose of its own, so positions in the level table are yard
// coordinates.
SceneObject* PropRoot(SceneObject& root, const LevelProp& prop, const std::string& name) {
    SceneObject* o = root.GetScene().CreateObject(name, &root.GetTransform());
    o->GetTransform().SetPositionAndRotation(prop.Position, Heading(prop.Heading));
    return o;
}

void Wall(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud&) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = PropRoot(root, prop, name);
    o->SetTag("Wall");
    Vector3 size = prop.Size;
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    // The record's position is the middle of the wall's foot, so the box is raised by half its
    // height: a wall 3 high gets its centre at 1.5 and spans 0 to 3.
    o->GetComponent<engine::BoxCollider>()->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    // Cast concrete with a cap and a yellow-and-black band along the foot, so it reads as a depot wall
    // from the driver's seat.
    Look look;
    // At most a fifth of the thinner side, so that a thin wall keeps flat faces: 0.2 thick gives
    // 0.04, and from 0.3 upwards the limit of 0.06 holds.
    const float bevel = std::min(0.06f, std::min(size.x, size.z) * 0.2f);
    look.With(models::Surface(scene.GetRuntime(), engine::SurfaceTexture::Concrete, {0.5f, 0.5f}))
        .Box({0.0f, size.y * 0.5f, 0.0f}, size, bevel);
    // The cap reaches 0.01 above the wall's top and 0.04 out on each side, so its faces do not
    // coincide with the concrete's. The collider leaves it out.
    look.With(Paint(scene, {0.6f, 0.59f, 0.56f, 1.0f})).Box({0.0f, size.y - 0.05f, 0.0f}, {size.x + 0.08f, 0.12f, size.z + 0.08f}, 0.03f);
    // The band runs along the longer side; a square wall counts as running along X.
    const bool alongX = size.x >= size.z;
    const float length = alongX ? size.x : size.z;
    // Blocks of roughly 0.8, stretched to fill the length exactly: a wall 10 long gets 12 blocks
    // of 0.83. Even a very short wall gets two, so both colours show.
    const int blocks = std::max(2, static_cast<int>(length / 0.8f));
    const auto yellow = Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f}), black = Paint(scene, {0.1f, 0.1f, 0.11f, 1.0f});
    for (int i = 0; i < blocks; ++i) {
        const float t = -length * 0.5f + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(blocks);
        const float piece = length / static_cast<float>(blocks);
        const Vector3 centre = alongX ? Vector3(t, 0.15f, 0.0f) : Vector3(0.0f, 0.15f, t);
        // 0.02 thicker than the wall, so the paint stands 0.01 proud on both faces instead of
        // sharing a plane with the concrete.
        const Vector3 band = alongX ? Vector3(piece, 0.3f, size.z + 0.02f) : Vector3(size.x + 0.02f, 0.3f, piece);
        look.With(i % 2 ? black : yellow).Box(centre, band);
    }
    look.Emit(*o, "Body");
    Chargeable(*o);
}

void Barrier(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud&) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = PropRoot(root, prop, name);
    o->SetTag("Barrier");
    // Only Size.x counts for a barrier; 0.5 or less, including a size left at zero, means the
    // standard 2.
    const float length = prop.Size.x > 0.5f ? prop.Size.x : 2.0f;
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({length, 1.0f, 0.4f});
    box->SetCenter({0.0f, 0.5f, 0.0f});
    auto red = Paint(scene, {0.85f, 0.12f, 0.1f, 1.0f}), white = Paint(scene, {0.95f, 0.95f, 0.95f, 1.0f});
    // A striped board on two feet, with a lamp on top at each end.
    Look look;
    // Stripes of about 0.5, at least two: a length of 2 gives 4 stripes, red first and white last,
    // while an odd count ends in red as well.
    int stripes = std::max(2, static_cast<int>(length / 0.5f));
    float w = length / static_cast<float>(stripes);
    // Only the two end stripes are bevelled; the inner ones meet their neighbours and would show
    // grooves at the joints.
    for (int i = 0; i < stripes; ++i)
        look.With(i % 2 ? white : red).Box({-length * 0.5f + w * (static_cast<float>(i) + 0.5f), 0.75f, 0.0f}, {w, 0.35f, 0.12f},
                                           i == 0 || i == stripes - 1 ? 0.03f : 0.0f);
    auto grey = Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f});
    // Feet stand at 0.4 of the length from the middle: on a board 2 long that is 0.8, so the ends
    // overhang by 0.2.
    for (float side : {-0.4f, 0.4f}) {
        look.With(grey).Box({side * length, 0.3f, 0.0f}, {0.08f, 0.6f, 0.08f});
        look.With(grey).Box({side * length, 0.05f, 0.0f}, {0.15f, 0.1f, 0.6f}, 0.02f);
        look.With(models::Glow(scene.GetRuntime(), {1.0f, 0.6f, 0.08f, 1.0f})).Box({side * length, 1.0f, 0.0f}, {0.12f, 0.12f, 0.12f}, 0.03f);
    }
    look.Emit(*o, "Body");
    Chargeable(*o);
}

// A cone has one fixed size; the record's Size is not read.
void Cone(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud&) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = PropRoot(root, prop, name);
    o->SetTag("Cone");
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({0.45f, 0.75f, 0.45f});
    box->SetCenter({0.0f, 0.375f, 0.0f});
    auto orange = Paint(scene, {1.0f, 0.42f, 0.05f, 1.0f}, 0.5f);
    auto white = Paint(scene, {0.97f, 0.97f, 0.97f, 1.0f}, 0.6f);
    Look look;
    // The flat base goes in before the first Upright call, whose quarter turn would otherwise tip
    // it on its side.
    look.With(Paint(scene, {0.12f, 0.12f, 0.12f, 1.0f})).Box({0.0f, 0.025f, 0.0f}, {0.5f, 0.05f, 0.5f}, 0.02f);
    // Orange, a white reflective band and orange again to a rounded tip.
    const Vector2 lower[] = {{0.05f, 0.22f}, {0.32f, 0.16f}};
    // Each profile begins at the height where the one below ends, 0.32 and 0.48. The white band is
    // 0.003 to 0.004 wider than the orange at the joints, so it reads as a sleeve round the cone.
    const Vector2 band[] = {{0.32f, 0.163f}, {0.48f, 0.124f}};
    const Vector2 upper[] = {{0.48f, 0.12f}, {0.72f, 0.045f}, {0.75f, 0.02f}, {0.755f, 0.0f}};
    Upright(look, orange).Lathe(lower, 16, false, 30.0f);
    Upright(look, white).Lathe(band, 16, false, 30.0f);
    Upright(look, orange).Lathe(upper, 16, false, 40.0f);
    // Undoes the quarter turn that Upright left on the shared builder.
    look.Pieces().ResetPose();
    look.Emit(*o, "Body");
    Chargeable(*o);
}

void ParkedVan(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud&) {
    SceneObject* o = PropRoot(root, prop, name);
    o->SetTag("ParkedVan");
    // This spec only shapes the model. No car controller is added, so the van is scenery with one
    // plain box as its collider.
    vehicle::ChassisSpec chassis;
    chassis.bodySize = {1.95f, 1.0f, 4.9f};
    chassis.track = 1.7f;
    chassis.wheelBase = 3.1f;
    // The chassis centre stands as high over the ground as a driven van's does.
    SceneObject* body = o->GetScene().CreateObject("Van", &o->GetTransform());
    body->GetTransform().SetLocalPosition({0.0f, models::RideHeight(chassis), 0.0f});
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({2.0f, 2.3f, 5.0f});
    box->SetCenter({0.0f, 1.15f, 0.0f});
    static const Color kPaints[] = {{0.85f, 0.85f, 0.88f, 1.0f}, {0.2f, 0.35f, 0.6f, 1.0f}, {0.55f, 0.12f, 0.1f, 1.0f}};
    // The paint follows from the position, so the same van has the same colour at each load.
    // Example: x = -10 and z = 4 give -70 + 12 = -58, abs makes it 58, and 58 % 3 = 1 picks the
    // second paint.
    const Color paint = kPaints[static_cast<size_t>(std::abs(static_cast<int>(prop.Position.x * 7 + prop.Position.z * 3))) % 3];
    BuildBodyModel(*body, VehicleBody::Van, chassis, paint, {0.15f, 0.15f, 0.17f, 1.0f}, true);
    Chargeable(*o);
}

void Ramp(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud&) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = PropRoot(root, prop, name);
    o->SetTag("Ramp");
    // Size: width, rise, length along the heading. A tilted slab whose top surface runs from the
    // ground at the near end to `rise` at the far end.
    const float width = prop.Size.x, rise = prop.Size.y, length = prop.Size.z;
    // A rise of 1 over a length of 4 gives an angle of about 14 degrees and a slab about 4.12
    // long, since the slab lies along the slope.
    const float angle = std::atan2(rise, length) * engine::Mathf::Rad2Deg;
    const float slab = std::sqrt(rise * rise + length * length);
    const float thick = 0.4f;
    // The record's position is the middle of the ramp's near edge, not of the whole ramp, so the
    // deck's centre lies half a length ahead. It is lowered by half the thickness measured
    // straight down, 0.2 / cos(angle), so that the top surface and not the slab's middle follows
    // the slope. For rise 1 and length 4 the centre is at 0.5 - 0.206 = 0.294. The negative angle
    // about X lifts the far end.
    SceneObject* deck = Solid(*o, "Deck", {0.0f, rise * 0.5f - thick * 0.5f / std::cos(angle * engine::Mathf::Deg2Rad), length * 0.5f},
                              {width, thick, slab}, Paint(scene, {0.45f, 0.45f, 0.47f, 1.0f}),
                              Quaternion::AngleAxis(-angle, Vector3::Right()));
    // The deck holds the collider, so it needs the ground tag itself; the root above it is tagged
    // "Ramp".
    deck->SetTag("Ground");
    auto yellow = Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f});
    // Painted strips without colliders. Moving them in by half their own width, 0.075, brings
    // their outer sides flush with the deck's.
    for (float side : {-0.5f, 0.5f})
        Piece(*o, PrimitiveType::Cube, "Edge", {side * (width - 0.15f), rise * 0.5f + 0.02f, length * 0.5f},
              {0.15f, 0.06f, slab}, yellow, Quaternion::AngleAxis(-angle, Vector3::Right()));
}

void Platform(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud&) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = PropRoot(root, prop, name);
    o->SetTag("Ground");
    const Vector3 size = prop.Size;
    SceneObject* deck = Solid(*o, "Deck", {0.0f, size.y * 0.5f, 0.0f}, size, Paint(scene, {0.42f, 0.42f, 0.44f, 1.0f}));
    deck->SetTag("Ground");
    auto yellow = Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f});
    // The lip and the edges are thin trim on top of the deck and have no colliders, so vehicles
    // stand on the deck at size.y.
    Piece(*o, PrimitiveType::Cube, "Lip", {0.0f, size.y + 0.01f, 0.0f}, {size.x, 0.02f, size.z}, Paint(scene, {0.36f, 0.36f, 0.38f, 1.0f}));
    for (float side : {-0.5f, 0.5f})
        Piece(*o, PrimitiveType::Cube, "Edge", {side * (size.x - 0.15f), size.y + 0.03f, 0.0f}, {0.15f, 0.04f, size.z}, yellow);
}

void Gate(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud& hud) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = PropRoot(root, prop, name);
    o->SetTag("Gate");
    // Only Size.x is read, and 1 or less means the standard opening of 6.
    const float width = prop.Size.x > 1.0f ? prop.Size.x : 6.0f;
    auto grey = Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f});
    // Posts stay; the arm goes when the gate is bought.
    Look posts;
    for (float side : {-0.5f, 0.5f}) {
        // Post centres lie 0.3 outside the arm's ends. For a width of 6 the arm ends at 3, the
        // post is centred on 3.3 and its inner face is at 3.05, so the two never touch.
        const float x = side * (width + 0.6f);
        // The post object carries only the collider; what is seen of both posts is merged into
        // "Posts" below. Keep the two at the same place.
        SceneObject* post = o->GetScene().CreateObject("Post", &o->GetTransform());
        post->GetTransform().SetLocalPosition({x, 0.7f, 0.0f});
        post->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.4f, 0.5f});
        posts.With(grey).Box({x, 0.7f, 0.0f}, {0.5f, 1.4f, 0.5f}, 0.05f);
        posts.With(Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f})).Box({x, 1.0f, 0.0f}, {0.52f, 0.2f, 0.52f});
        posts.With(models::Glow(scene.GetRuntime(), {1.0f, 0.6f, 0.1f, 1.0f})).Ball({x, 1.55f, 0.0f}, 0.15f, 12);
    }
    posts.Emit(*o, "Posts");
    // The arm is an object of its own with both its collider and its boom, so taking away this one
    // object clears the way and the view while the posts remain.
    SceneObject* arm = scene.CreateObject("GateArm", &o->GetTransform());
    auto* armBox = arm->AddComponent<engine::BoxCollider>();
    armBox->SetSize({width, 1.2f, 0.3f});
    armBox->SetCenter({0.0f, 0.6f, 0.0f});
    auto red = Paint(scene, {0.85f, 0.12f, 0.1f, 1.0f}), white = Paint(scene, {0.95f, 0.95f, 0.95f, 1.0f});
    Look boom;
    int stripes = 8;
    for (int i = 0; i < stripes; ++i)
        boom.With(i % 2 ? white : red)
            .Box({-width * 0.5f + width / stripes * (static_cast<float>(i) + 0.5f), 1.0f, 0.0f}, {width / stripes, 0.25f, 0.15f});
    boom.With(grey).Box({0.0f, 0.45f, 0.0f}, {width, 0.08f, 0.08f});
    boom.Emit(*arm, "Boom");

    // The paying zone in front of the arm.
    SceneObject* zone = scene.CreateObject("GateZone", &o->GetTransform());
    // The zone is centred 4 before the gate and 6 deep, so it runs from -7 to -1 along the gate's
    // heading. A vehicle has to come from that side to meet the zone before the arm, so the
    // record's heading must point the way the player drives.
    zone->GetTransform().SetLocalPosition({0.0f, 1.0f, -4.0f});
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->SetSize({width + 2.0f, 2.0f, 6.0f});
    trigger->SetIsTrigger(true);
    auto* lock = zone->AddComponent<game::TriggerLock>();
    lock->price = prop.Price;
    lock->Name = prop.Name;
    // Lists the arm alone, which is why the posts survive the purchase.
    lock->RemoveWhenUnlocked = {arm};
    // All gates are handed the same HUD parts; a gate has no panel of its own.
    lock->UIParent = hud.lockPanel;
    lock->LockedUI = hud.lockedPart;
    lock->NameDisplay = hud.lockName;
    lock->PriceDisplay = hud.lockPrice;
    lock->UnlockButton = hud.unlockButton;
    engine::Ref<game::TriggerLock> lockRef = lock;
    // The listener is kept by the lock's own event, so it holds a checked Ref to the lock and not
    // a plain pointer.
    lock->UnlockEvent.AddListener([lockRef] {
        if (lockRef) lockRef->TryUnlock();
    });
}

void Line(SceneObject& root, const LevelProp& prop, const std::string& name, const Hud&) {
    SceneObject* o = PropRoot(root, prop, name);
    // Paint only, with no collider added: a sheet from 0.007 to 0.017 above the ground, high
    // enough not to flicker against the asphalt. Size.y is not used.
    Piece(*o, PrimitiveType::Cube, "Paint", {0.0f, 0.012f, 0.0f}, {prop.Size.x, 0.01f, prop.Size.z},
          Paint(root.GetScene(), {0.95f, 0.95f, 0.92f, 1.0f}, 0.3f));
}

// Built at the first call and then shared. The keys must match the table's Kind exactly, capitals
// included; a new kind needs a function and an entry here.
const std::map<std::string, PropBuilder>& PropBuilders() {
    static const std::map<std::string, PropBuilder> kBuilders = {
        {"wall", Wall}, {"barrier", Barrier}, {"cone", Cone},   {"van", ParkedVan},
        {"ramp", Ramp}, {"platform", Platform}, {"gate", Gate}, {"line", Line},
    };
    return kBuilders;
}

// The painted bay: a yellow box outline with a "P" block at its head, and the trigger that
// completes the level. The trigger covers the middle of the bay, so a vehicle counts as parked once
// its body is well inside the lines.
void Bay(SceneObject& root, const LevelRecord& level) {
    engine::Scene& scene = root.GetScene();
    SceneObject* bay = scene.CreateObject("ParkingBay", &root.GetTransform());
    bay->GetTransform().SetPositionAndRotation(level.BayPosition, Heading(level.BayHeading));
    bay->SetTag("ParkingBay");
    // BaySize is two-dimensional: x is the width and y the length along the bay's heading.
    const float w = level.BaySize.x, l = level.BaySize.y, line = 0.15f;
    auto yellow = Paint(scene, {1.0f, 0.82f, 0.1f, 1.0f}, 0.3f);
    auto white = Paint(scene, {0.97f, 0.97f, 0.97f, 1.0f}, 0.3f);
    const float y = 0.013f;
    Look look;
    // Lines on the two sides and across the head; the near end stays open for driving in.
    look.With(yellow).Box({-w * 0.5f, y, 0.0f}, {line, 0.01f, l});
    look.With(yellow).Box({w * 0.5f, y, 0.0f}, {line, 0.01f, l});
    look.With(yellow).Box({0.0f, y, l * 0.5f}, {w + line, 0.01f, line});
    // The layers lie at different heights so that they do not flicker: the blue ends at 0.0105,
    // the yellow at 0.018 and the white letter at 0.021.
    look.With(Paint(scene, {0.25f, 0.45f, 0.75f, 1.0f}, 0.2f)).Box({0.0f, 0.008f, 0.0f}, {w, 0.005f, l});
    // A "P" at the head of the bay, drawn in blocks.
    const float pz = l * 0.5f - 1.0f;
    look.With(white).Box({-0.25f, 0.016f, pz - 0.1f}, {0.14f, 0.01f, 0.9f});
    look.With(white).Box({0.0f, 0.016f, pz + 0.3f}, {0.5f, 0.01f, 0.12f});
    look.With(white).Box({0.0f, 0.016f, pz + 0.0f}, {0.5f, 0.01f, 0.12f});
    look.With(white).Box({0.25f, 0.016f, pz + 0.15f}, {0.12f, 0.01f, 0.42f});
    look.Emit(*bay, "Markings");

    SceneObject* zone = scene.CreateObject("ParkingZone", &bay->GetTransform());
    zone->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    // A bay of 4 by 10 gets a trigger of 1.8 by 5.4. The lower limits keep the box from shrinking
    // to nothing or going negative: a bay 2 wide would come to -0.2 and gets 0.3 instead.
    trigger->SetSize({std::max(0.3f, w - 2.2f), 2.0f, std::max(0.5f, l - 4.6f)});
    trigger->SetIsTrigger(true);
    zone->AddComponent<game::PerfectParking>();
}

}  // namespace

std::shared_ptr<engine::Material> Paint(engine::Scene& scene, const Color& color, float gloss) {
    return models::Lit(scene.GetRuntime(), color, gloss);
}

// 0 degrees looks along +Z and 90 along +X.
Quaternion Heading(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Up());
}

// Position, rotation and scale are all local to the parent. The material is set as shared, so
// changing it later changes each piece that uses it.
SceneObject* Piece(SceneObject& parent, PrimitiveType type, const std::string& name, const Vector3& position,
                   const Vector3& scale, const std::shared_ptr<engine::Material>& material, const Quaternion& rotation) {
    SceneObject* o = engine::Primitives::Create(parent.GetScene(), type, name, &parent.GetTransform());
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalRotation(rotation);
    o->GetTransform().SetLocalScale(scale);
    o->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return o;
}

void BuildYard(engine::Scene& scene) {
    const models::YardLook& look = models::LookOf(models::Outdoor::Depot);
    // The look's haze meets the sky at the far edge of the yard; its sun casts soft shadows.
    models::ApplySky(scene, look);

    SceneObject* yard = scene.CreateObject("Yard");
    // Asphalt in 60 m tiles (wheel rays lose precision far from the middle of one huge box).
    // A cube's faces are one texture unit each: 7.5 repeats put the asphalt's wear every 8 m.
    auto asphalt = models::Surface(scene.GetRuntime(), engine::SurfaceTexture::Asphalt, {7.5f, 7.5f},
                                  {1.6f, 1.6f, 1.6f, 1.0f});
    // Three by three tiles cover x from -90 to 90 and z from -20 to 160. They are 1 thick with
    // their centre at -0.5, which puts the surface at y = 0, the height that the props and
    // markings count from.
    for (int ix = -1; ix <= 1; ++ix)
        for (int iz = 0; iz < 3; ++iz) {
            SceneObject* tile = Solid(*yard, "Asphalt", {60.0f * static_cast<float>(ix), -0.5f, -20.0f + 60.0f * static_cast<float>(iz) + 30.0f},
                                      {60.0f, 1.0f, 60.0f}, asphalt);
            tile->SetTag("Ground");
        }
    // The land all round, past the fence.
    // Grass in 4 m patches over the 600 m plane.
    auto land = models::LandMaterial(scene.GetRuntime(), look, 150.0f);
    // Centred on the yard, z = 70, and 0.05 lower than the asphalt, so the grass never shows
    // through it.
    Piece(*yard, PrimitiveType::Plane, "Grass", {0.0f, -0.05f, 70.0f}, {60.0f, 1.0f, 60.0f}, land);

    models::Scenery scenery(scene.GetRuntime(), look);
    // The fence: a concrete plinth under chain-link round the asphalt. The plinth stops vehicles.
    for (auto [name, position, size] : {
             std::tuple{"FenceBack", Vector3(0.0f, 0.6f, -20.5f), Vector3(181.0f, 1.2f, 1.0f)},
             std::tuple{"FenceFront", Vector3(0.0f, 0.6f, 160.5f), Vector3(181.0f, 1.2f, 1.0f)},
             std::tuple{"FenceLeft", Vector3(-90.5f, 0.6f, 70.0f), Vector3(1.0f, 1.2f, 181.0f)},
             std::tuple{"FenceRight", Vector3(90.5f, 0.6f, 70.0f), Vector3(1.0f, 1.2f, 181.0f)},
         }) {
        // This object is only the obstacle; the fence that is seen is drawn by scenery.Fence along
        // the middle line of the same box. The boxes sit just outside the asphalt, and 181 is its
        // 180 plus half a thickness at each end, so the corners close.
        SceneObject* wall = scene.CreateObject(name, &yard->GetTransform());
        wall->SetTag("Wall");
        wall->GetTransform().SetPosition(position);
        wall->AddComponent<engine::BoxCollider>()->SetSize(size);
        const Vector3 half = size * 0.5f;
        // The longer side tells which way the fence runs, and half of it on either side of the
        // centre gives the two ends.
        if (size.x > size.z)
            scenery.Fence({position.x - half.x, 0.0f, position.z}, {position.x + half.x, 0.0f, position.z});
        else
            scenery.Fence({position.x, 0.0f, position.z - half.z}, {position.x, 0.0f, position.z + half.z});
    }

    // Along the far end, inside the fence: three warehouses with their doors toward the yard,
    // keep-clear hatching before each door and the service road in front.
    for (int i = 0; i < 3; ++i) {
        // Centres at -56, 0 and 56; with buildings 44 wide that leaves gaps of 12.
        const float x = -56.0f + 56.0f * static_cast<float>(i);
        scenery.Warehouse({x, 0.0f, 141.0f}, 180.0f, {44.0f, 10.0f, 22.0f}, 4);
        // Four doors share the 44 of width, 11 each. For the middle warehouse the hatching is
        // centred at x = -16.5, -5.5, 5.5 and 16.5.
        for (int d = 0; d < 4; ++d)
            scenery.Hatching({x - 22.0f + 11.0f * (static_cast<float>(d) + 0.5f), 0.0f, 126.0f}, 0.0f, 6.0f, 4.0f);
    }
    scenery.Line({-86.0f, 0.0f, 118.0f}, {86.0f, 0.0f, 118.0f}, 0.15f, false, true);
    scenery.Line({-86.0f, 0.0f, 112.0f}, {86.0f, 0.0f, 112.0f}, 0.15f, true);
    // The office on the left, a walkway with a zebra crossing before it.
    scenery.Office({-78.0f, 0.0f, 20.0f}, 90.0f, {18.0f, 7.0f, 11.0f});
    scenery.Kerb({-71.0f, 0.0f, 8.0f}, {-71.0f, 0.0f, 32.0f});
    // Stripes 0.45 wide at steps of 0.9, so the gaps are as wide as the stripes.
    for (int k = 0; k < 6; ++k)
        scenery.Line({-70.5f, 0.0f, 18.0f + 0.9f * static_cast<float>(k)}, {-64.5f, 0.0f, 18.0f + 0.9f * static_cast<float>(k)}, 0.45f, false);
    // Trailers parked in painted bays on the right.
    for (int k = 0; k < 4; ++k) {
        const float z = 20.0f + 5.0f * static_cast<float>(k);
        scenery.Trailer({78.0f, 0.0f, z}, 90.0f);
        scenery.Line({70.0f, 0.0f, z - 2.5f}, {88.0f, 0.0f, z - 2.5f}, 0.15f, false);
    }
    scenery.Line({70.0f, 0.0f, 37.5f}, {88.0f, 0.0f, 37.5f}, 0.15f, false);
    // The lanes' edges, and lamp posts on kerbed islands beyond them.
    scenery.Line({-48.0f, 0.0f, -16.0f}, {-48.0f, 0.0f, 108.0f}, 0.15f, true);
    scenery.Line({56.0f, 0.0f, -16.0f}, {56.0f, 0.0f, 108.0f}, 0.15f, true);
    for (int k = 0; k < 5; ++k) {
        const float z = -5.0f + 26.0f * static_cast<float>(k);
        // The headings turn the two rows toward each other, so both face the lanes between them.
        for (auto [x, heading] : {std::pair{-52.0f, 90.0f}, std::pair{60.0f, -90.0f}}) {
            scenery.LampPost({x, 0.14f, z}, heading);
            scenery.Kerb({x, 0.0f, z - 1.2f}, {x, 0.0f, z + 1.2f}, 1.2f);
        }
    }
    // Outside: hedges and trees behind the back fence and beyond the front one, lamps along the
    // back road, and stacked containers on both sides.
    scenery.Hedge({-88.0f, 0.0f, -23.0f}, {88.0f, 0.0f, -23.0f});
    scenery.Hedge({-88.0f, 0.0f, 163.5f}, {88.0f, 0.0f, 163.5f});
    // The remainders by 2 and by 3 vary depth and height out of step with each other, so the rows
    // do not look regular. Back trees are 7, 8.5 or 10 high, front ones 8, 9.5 or 11.
    for (int k = 0; k < 15; ++k) {
        const float x = -84.0f + 12.0f * static_cast<float>(k);
        scenery.Tree({x + 3.0f, 0.0f, -30.0f - 3.0f * static_cast<float>(k % 2)}, 7.0f + 1.5f * static_cast<float>(k % 3));
        scenery.Tree({x, 0.0f, 170.0f + 3.0f * static_cast<float>(k % 2)}, 8.0f + 1.5f * static_cast<float>((k + 1) % 3));
    }
    for (int k = 0; k < 8; ++k) scenery.LampPost({-77.0f + 22.0f * static_cast<float>(k), 0.0f, -25.5f}, 0.0f);
    static const Color kBoxes[] = {{0.15f, 0.35f, 0.65f, 1.0f}, {0.7f, 0.15f, 0.12f, 1.0f},
                                   {0.2f, 0.55f, 0.3f, 1.0f},   {0.9f, 0.7f, 0.15f, 1.0f}};
    // Counts containers across both sides, so the colours carry on from one stack to the next.
    // Rows 1 and 4 are a single container and the others are two high, 10 a side. Since (k * 7) %
    // 4 runs 0, 3, 2, 1, two containers in one stack never share a colour.
    int k = 0;
    for (float side : {-1.0f, 1.0f})
        for (int row = 0; row < 6; ++row)
            for (int level = 0; level < 2 - (row % 3 == 1 ? 1 : 0); ++level, ++k)
                scenery.Container({side * 100.0f, 0.0f, -5.0f + 28.0f * static_cast<float>(row)}, 0.0f, kBoxes[(k * 7) % 4], level);
    // The scenery so far is only collected; this call puts it under the yard, so further pieces
    // have to be added above it.
    scenery.Emit(*yard);
}

// Returns the level's root, which holds its start point, bay and props, so the level can be
// handled as one object. `start` is an output and is overwritten whatever it held before. Index 0
// is named "Level1".
engine::SceneObject* BuildLevel(engine::Scene& scene, const LevelRecord& level, int index, SceneObject*& start,
                                const Hud& hud) {
    SceneObject* root = scene.CreateObject("Level" + std::to_string(index + 1));
    start = scene.CreateObject("StartPoint", &root->GetTransform());
    // A little above the asphalt: the vehicle settles onto its wheels.
    start->GetTransform().SetPositionAndRotation(level.StartPosition + Vector3(0.0f, 1.0f, 0.0f), Heading(level.StartHeading));
    Bay(*root, level);
    const auto& builders = PropBuilders();
    for (size_t i = 0; i < level.Props.size(); ++i) {
        const LevelProp& prop = level.Props[i];
        auto it = builders.find(prop.Kind);
        // A kind without a builder is logged and passed over, and the rest of the level is still
        // built.
        if (it == builders.end()) {
            scene.GetRuntime().GetLog().Warning("Level " + std::to_string(index + 1) + " prop " + std::to_string(i) +
                                                ": unknown kind '" + prop.Kind + "'; skipped");
            continue;
        }
        // The name joins the kind and the place in the record's list, such as "cone3" for a cone
        // at index 3. Skipped props still use up their number, so names keep matching the table.
        it->second(*root, prop, prop.Kind + std::to_string(i), hud);
    }
    return root;
}

}  // namespace content::gameplay
