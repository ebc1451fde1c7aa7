/*
 * Turns a level's list of motion records into live scene objects. A request for a level first
 * refreshes a table parsed from the level JSON and kept between calls, then walks that level's
 * items in list order, picks a builder by kind and lets it create objects, colliders and behaviour
 * components. Builders share one small context holding the level root, the traffic parent and the
 * van counter, so vans from different items end up under the same parent. The movement itself is
 * left to the components attached here; nothing in this code runs per frame. Bad entries are
 * logged and skipped, and the rest of the level is still built.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LevelTable.h"
#include "content/models/VehicleModels.h"
#include "engine/assets/JsonFieldReader.h"
#include "content/scenes/GamePlayParts.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/ColDetector.h"
#include "game/vehicles/traffic/MoveAwayFromPlayer.h"
#include "game/vehicles/traffic/NavmeshController.h"
#include "game/vehicles/traffic/NavmeshPathFinding.h"
#include "game/vehicles/traffic/TrafficOFF.h"
#include "game/world/DistanceBasedObjectEnabler.h"
#include "game/world/JointsManager.h"
#include "game/world/MovementHandler.h"
#include "game/world/RotateLoop.h"
#include "game/world/RotationToandFro.h"

// What moves in a level, from the "Motion" list of its record in Levels.json (one function per kind;
// an unknown kind is a warning naming the level and index):
//   navigation  the walkable area the level's traffic drives on: Position (centre), Size (x, height, z)
//   wander      a van driving between Points at random (Speed, metres a second)
//   dock        a van sent once to Target, where the dock light (DockLight) shows while it stands
//   swing       a boom barrier swinging Angle degrees and back, Seconds each way, Size x its length
//   shuttle     a cargo cart moving Travel metres along its heading and back
//   spinner     a depot sign turning about the vertical, Speed degrees a second
//   breakable   Count hanging flaps one behind the other along the heading, Spacing apart; each breaks
//               off its hinge when driven through and adds to the level's damage
// Traffic vans cost a chance when hit and back away from the player while the shield is on.

namespace content::gameplay {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using nlohmann::json;

// One record serves every kind, and each builder reads just the fields it needs, so a field's
// meaning depends on Kind: Size is an area for navigation but a boom length for swing, and Speed
// is metres a second for a van but degrees a second for a spinner. The initial values stand for
// any field that reading does not overwrite, so changing one changes every level that leaves it
// out.
struct MotionItem {
    std::string Kind;
    Vector3 Position;
    float Heading = 0.0f;
    Vector3 Size{1.0f, 1.0f, 1.0f};
    Vector3 Target;
    Vector3 Travel{6.0f, 0.0f, 0.0f};
    std::vector<Vector3> Points;
    float Speed = 6.0f;
    float Angle = 80.0f;
    float Seconds = 2.0f;
    int Count = 4;
    float Spacing = 2.5f;
};

// The "Motion" lists of every level, read once per text of Levels.json.
struct LevelMotionTable {
    // The exact text that levels was built from. Comparing it with the freshly loaded text decides
    // whether to parse again.
    std::string text;
    std::vector<std::vector<MotionItem>> levels;
};

// Expects a JSON object, which the caller checks first. where is the path of the item inside the
// level file and prefixes the warnings logged here.
MotionItem ReadItem(const json& object, const std::string& where, engine::Log& log) {
    MotionItem item;
    engine::JsonFieldReader r(object, where, log);
    r.String("Kind", item.Kind, true);
    r.Vec3("Position", item.Position, true);
    r.Float("Heading", item.Heading);
    r.Vec3("Size", item.Size);
    r.Vec3("Target", item.Target);
    r.Vec3("Travel", item.Travel);
    r.Float("Speed", item.Speed);
    r.Float("Angle", item.Angle);
    r.Float("Seconds", item.Seconds);
    r.Int("Count", item.Count);
    r.Float("Spacing", item.Spacing);
    // Points is read by hand because it is a list of vectors. A malformed entry is dropped on its
    // own and the good ones keep their order, so [[1,0,2],[3,4],[5,0,6]] gives two points and one
    // warning about index 1.
    auto points = object.find("Points");
    if (points != object.end() && points->is_array()) {
        for (size_t i = 0; i < points->size(); ++i) {
            const json& p = (*points)[i];
            if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
                item.Points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            else
                log.Warning(where + ".Points[" + std::to_string(i) + "] is not [x, y, z]; skipped");
        }
    }
    return item;
}

// Returns the items of one level, or an empty list for an index outside the table. The text is
// loaded on each call but parsed only when it differs from the stored copy, which also keeps the
// same warnings from repeating. If loading fails, the table from the last good load is used. The
// reference points into the table, so it must not be held across a later call that may rebuild it.
const std::vector<MotionItem>& MotionOf(engine::Runtime& runtime, int levelIndex) {
    LevelMotionTable& table = runtime.Process<LevelMotionTable>();
    std::optional<std::string> text = runtime.GetAssets().LoadText(kLevelTableResource);
    if (text && *text != table.text) {
        table.text = *text;
        table.levels.clear();
        // Parsing with exceptions turned off gives a discarded value on bad JSON. That is not an
        // object, so the table stays empty and the level simply has no motion.
        json root = json::parse(*text, nullptr, false);
        const json* levels = root.is_object() && root.contains("Levels") ? &root["Levels"] : nullptr;
        if (levels && levels->is_array())
            for (size_t i = 0; i < levels->size(); ++i) {
                std::vector<MotionItem> items;
                const json& level = (*levels)[i];
                const std::string where = std::string(kLevelTableResource) + ".Levels[" + std::to_string(i) + "].Motion";
                if (level.is_object() && level.contains("Motion")) {
                    const json& motion = level["Motion"];
                    if (!motion.is_array()) runtime.GetLog().Warning(where + " is not a list; nothing moves");
                    for (size_t k = 0; motion.is_array() && k < motion.size(); ++k) {
                        const std::string at = where + "[" + std::to_string(k) + "]";
                        if (motion[k].is_object())
                            items.push_back(ReadItem(motion[k], at, runtime.GetLog()));
                        else
                            runtime.GetLog().Warning(at + " is not an object; skipped");
                    }
                }
                // Pushed even when the level has no usable Motion list, because the position in
                // table.levels must equal the level's index in the file. Skipping an empty one
                // would shift the motion of every later level.
                table.levels.push_back(std::move(items));
            }
    }
    static const std::vector<MotionItem> kNone;
    return levelIndex >= 0 && static_cast<size_t>(levelIndex) < table.levels.size()
               ? table.levels[static_cast<size_t>(levelIndex)]
               : kNone;
}

// Uses the pose setter without "Local" in its name, unlike the pieces inside each prop, so
// Position and Heading are not offsets from the parent.
SceneObject* Placed(SceneObject& parent, const std::string& name, const MotionItem& item) {
    SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    o->GetTransform().SetPositionAndRotation(item.Position, Heading(item.Heading));
    return o;
}

// What one level's builder needs while it walks the list.
struct Build {
    // The three members below start empty and are filled as items are built. traffic is still null
    // at the end if no van was made, and that null is the result handed to the caller.
    SceneObject& root;
    SceneObject* traffic = nullptr;
    SceneObject* points = nullptr;
    int vans = 0;

    // Creates the shared parent on first use, so the TrafficOFF component exists once per level
    // however many vans there are.
    SceneObject& Traffic() {
        if (!traffic) {
            traffic = root.GetScene().CreateObject("Traffic", &root.GetTransform());
            traffic->AddComponent<game::TrafficOFF>();
        }
        return *traffic;
    }
};

// A delivery van on the navigation mesh: kinematic (it is moved, and is no part of the mesh),
// costing a chance when hit, backing off from the shielded player.
SceneObject* TrafficVan(Build& b, const MotionItem& item) {
    engine::Scene& scene = b.root.GetScene();
    // The counter is raised before use, so names start at TrafficVan1. The livery below uses the
    // same number modulo 3: the first van takes entry 1, the second entry 2 and the third entry 0.
    SceneObject* van = Placed(b.Traffic(), "TrafficVan" + std::to_string(++b.vans), item);
    van->SetTag("Traffic");
    auto* box = van->AddComponent<engine::BoxCollider>();
    box->SetSize({2.0f, 2.3f, 5.0f});
    // Half the height of 2.3, which puts the bottom of the box at the van's own origin. Position
    // in the level data is therefore a point on the ground, not the van's centre.
    box->SetCenter({0.0f, 1.15f, 0.0f});
    auto* body = van->AddComponent<engine::Rigidbody>();
    body->SetMass(1800.0f);
    body->SetIsKinematic(true);
    vehicle::ChassisSpec chassis;
    chassis.bodySize = {1.95f, 1.0f, 4.9f};
    chassis.track = 1.7f;
    chassis.wheelBase = 3.1f;
    SceneObject* model = scene.CreateObject("Van", &van->GetTransform());
    // The body model has its origin at the chassis centre while the van's origin is at ground
    // level, so the model is lifted by the ride height to stand on its wheels.
    model->GetTransform().SetLocalPosition({0.0f, models::RideHeight(chassis), 0.0f});
    static const Color kLiveries[] = {{0.95f, 0.62f, 0.1f, 1.0f}, {0.12f, 0.5f, 0.32f, 1.0f}, {0.85f, 0.85f, 0.88f, 1.0f}};
    BuildBodyModel(*model, VehicleBody::Van, chassis, kLiveries[static_cast<size_t>(b.vans) % 3], {0.15f, 0.15f, 0.17f, 1.0f}, true);
    auto* agent = van->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(item.Speed);
    agent->SetAcceleration(4.0f);
    agent->SetAngularSpeed(90.0f);
    // Radius and height repeat the values Navigation gives its surface. Change them together, or
    // the mesh will be cut for a different size of vehicle than the one driving on it. The radius
    // covers half the van's width (1.0) with 0.3 to spare, but not half its length (2.5).
    agent->SetRadius(1.3f);
    agent->SetHeight(2.4f);
    van->AddComponent<game::ColDetector>();
    // Off until the shield goes on (TrafficOFF switches it).
    van->AddComponent<game::MoveAwayFromPlayer>()->SetEnabled(false);
    return van;
}

// Position and Size go to the surface as bounds, and the object itself is not moved or turned, so
// Heading has no effect for this kind.
void Navigation(Build& b, const MotionItem& item) {
    SceneObject* o = b.root.GetScene().CreateObject("Navigation", &b.root.GetTransform());
    auto* surface = o->AddComponent<engine::NavMeshSurface>();
    surface->SetBounds(item.Position, item.Size);
    surface->Settings().agentRadius = 1.3f;
    surface->Settings().agentHeight = 2.4f;
    surface->Settings().cellSize = 0.3f;
    surface->Settings().cellHeight = 0.1f;
}

// Each point becomes a scene object because the path component holds objects, not coordinates.
// They hang under a holder at the level root, shared by all wandering vans; as children of the van
// they would travel along with it.
void Wander(Build& b, const MotionItem& item) {
    SceneObject* van = TrafficVan(b, item);
    auto* wander = van->AddComponent<game::NavmeshPathFinding>();
    if (!b.points) b.points = b.root.GetScene().CreateObject("TrafficPoints", &b.root.GetTransform());
    for (const Vector3& p : item.Points) {
        SceneObject* point = b.root.GetScene().CreateObject("TrafficPoint", &b.points->GetTransform());
        point->GetTransform().SetPosition(p);
        wander->RandomPositions.push_back(point);
    }
}

// Heading turns only the van. The dock is given a position and no rotation, so its apron lines run
// along z whatever the heading.
void Dock(Build& b, const MotionItem& item) {
    engine::Scene& scene = b.root.GetScene();
    SceneObject* van = TrafficVan(b, item);
    van->AddComponent<game::NavmeshController>()->target = item.Target;
    // The loading dock: a painted apron with a beacon that lights while a van stands on it.
    SceneObject* dock = scene.CreateObject("LoadingDock", &b.root.GetTransform());
    dock->GetTransform().SetPosition(item.Target);
    auto yellow = Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f}, 0.3f);
    auto grey = Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f});
    for (float side : {-1.0f, 1.0f})
        Piece(*dock, PrimitiveType::Cube, "Apron", {side * 1.6f, 0.012f, 0.0f}, {0.15f, 0.01f, 6.0f}, yellow);
    Piece(*dock, PrimitiveType::Cylinder, "BeaconPost", {2.4f, 1.3f, 2.8f}, {0.15f, 1.3f, 0.15f}, grey);
    Piece(*dock, PrimitiveType::Sphere, "BeaconOff", {2.4f, 2.7f, 2.8f}, {0.3f, 0.3f, 0.3f}, Paint(scene, {0.35f, 0.3f, 0.2f, 1.0f}, 0.8f));
    SceneObject* light = scene.CreateObject("DockLight", &dock->GetTransform());
    // Sits at the same spot as BeaconOff but is larger (0.42 against 0.3), so when the light
    // object is switched on it encloses the dark sphere, which never has to be hidden.
    Piece(*light, PrimitiveType::Sphere, "Beacon", {2.4f, 2.7f, 2.8f}, {0.42f, 0.42f, 0.42f}, Paint(scene, {1.0f, 0.85f, 0.2f, 1.0f}, 0.9f));
    Piece(*light, PrimitiveType::Cube, "Glow", {0.0f, 0.014f, 0.0f}, {3.0f, 0.01f, 5.8f}, Paint(scene, {0.98f, 0.9f, 0.45f, 1.0f}, 0.2f));
    // Starts hidden; from here on the enabler on the van, given this object and a distance of 1.5,
    // is what shows it.
    light->SetActive(false);
    auto* near = van->AddComponent<game::DistanceBasedObjectEnabler>();
    near->Objects = {light};
    near->Distance = 1.5f;
}

void Swing(Build& b, const MotionItem& item) {
    engine::Scene& scene = b.root.GetScene();
    SceneObject* base = Placed(b.root, "SwingBarrier", item);
    // Size.x starts at 1, so a value of 1 or less counts as "not given" and the boom becomes 5
    // long.
    const float length = item.Size.x > 1.0f ? item.Size.x : 5.0f;
    auto grey = Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f});
    Piece(*base, PrimitiveType::Cube, "Pillar", {0.0f, 0.6f, 0.0f}, {0.6f, 1.2f, 0.6f}, Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f}));
    SceneObject* boom = scene.CreateObject("Boom", &base->GetTransform());
    boom->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* box = boom->AddComponent<engine::BoxCollider>();
    box->SetSize({length, 0.25f, 0.25f});
    // Shifting the box by half the length makes it run from the boom's origin outwards. The origin
    // is over the pillar, so turning the boom swings it like a gate instead of spinning it about
    // its middle.
    box->SetCenter({length * 0.5f, 0.0f, 0.0f});
    auto red = Paint(scene, {0.85f, 0.12f, 0.1f, 1.0f}), white = Paint(scene, {0.95f, 0.95f, 0.95f, 1.0f});
    // Stripes are about 0.6 wide, then stretched to fill the boom exactly: a length of 5 gives 8
    // stripes of 0.625. The minimum of 2 keeps both colours on a short boom; 1.1 would otherwise
    // give a single stripe.
    const int stripes = std::max(2, static_cast<int>(length / 0.6f));
    const float w = length / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i)
        Piece(*boom, PrimitiveType::Cube, "Stripe", {w * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f}, {w, 0.2f, 0.2f}, i % 2 ? white : red);
    Piece(*boom, PrimitiveType::Cube, "Counterweight", {-0.5f, 0.0f, 0.0f}, {0.6f, 0.4f, 0.4f}, grey);
    boom->AddComponent<game::ColDetector>();
    auto* swing = boom->AddComponent<game::RotationToandFro>();
    swing->Rotation = Vector3(0.0f, item.Angle, 0.0f);
    swing->AnimationTime = item.Seconds;
}

// Only the length of Travel counts. The cart runs along the rail's local x, which Heading turns,
// so (6, 0, 0) and (0, 0, 6) build the same track.
void Shuttle(Build& b, const MotionItem& item) {
    engine::Scene& scene = b.root.GetScene();
    SceneObject* rail = Placed(b.root, "ShuttleRail", item);
    const float travel = item.Travel.Magnitude();
    auto grey = Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f});
    // The rails reach 1 past each end of the run, half the cart's length of 2, so the cart stays
    // over them at both stops. A travel of 6 gives rails 8 long centred at 3, from -1 to 7.
    for (float side : {-0.5f, 0.5f})
        Piece(*rail, PrimitiveType::Cube, "Rail", {travel * 0.5f, 0.03f, side * 1.2f}, {travel + 2.0f, 0.06f, 0.1f}, grey);
    SceneObject* cart = scene.CreateObject("CargoCart", &rail->GetTransform());
    auto* box = cart->AddComponent<engine::BoxCollider>();
    box->SetSize({2.0f, 1.6f, 1.6f});
    box->SetCenter({0.0f, 0.8f, 0.0f});
    Piece(*cart, PrimitiveType::Cube, "Deck", {0.0f, 0.25f, 0.0f}, {2.0f, 0.3f, 1.6f}, Paint(scene, {0.2f, 0.35f, 0.6f, 1.0f}));
    Piece(*cart, PrimitiveType::Cube, "Crate", {0.0f, 0.95f, 0.0f}, {1.6f, 1.1f, 1.3f}, Paint(scene, {0.62f, 0.45f, 0.25f, 1.0f}));
    cart->AddComponent<game::ColDetector>();
    auto* move = cart->AddComponent<game::MovementHandler>();
    move->x = 1.0f;
    move->y = 0.0f;
    // The limits are the 0 and travel that the rails were laid out for, so they must change
    // together.
    move->upperLimit = travel;
    move->lowerLimit = 0.0f;
    move->movingToUpperLimit = true;
    move->speed = 0.5f;
}

void Spinner(Build& b, const MotionItem& item) {
    engine::Scene& scene = b.root.GetScene();
    SceneObject* post = Placed(b.root, "DepotSign", item);
    Piece(*post, PrimitiveType::Cylinder, "Mast", {0.0f, 2.5f, 0.0f}, {0.25f, 2.5f, 0.25f}, Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f}));
    // The turning part is its own object, with the loop component on it, so the mast stays still.
    // At 5.6 the lower edge of the 1.2 high board is at 5.0, twice the mast's centre height.
    SceneObject* sign = scene.CreateObject("Sign", &post->GetTransform());
    sign->GetTransform().SetLocalPosition({0.0f, 5.6f, 0.0f});
    Piece(*sign, PrimitiveType::Cube, "Board", Vector3::Zero(), {3.2f, 1.2f, 0.2f}, Paint(scene, {0.95f, 0.62f, 0.1f, 1.0f}, 0.5f));
    Piece(*sign, PrimitiveType::Cube, "Stripe", {0.0f, 0.0f, 0.0f}, {3.3f, 0.25f, 0.25f}, Paint(scene, {0.15f, 0.15f, 0.17f, 1.0f}));
    auto* loop = sign->AddComponent<game::RotateLoop>();
    loop->RotateY = true;
    loop->Speed = item.Speed;
}

void Breakable(Build& b, const MotionItem& item) {
    engine::Scene& scene = b.root.GetScene();
    SceneObject* row = Placed(b.root, "BreakableFlaps", item);
    auto grey = Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f});
    auto plank = Paint(scene, {0.78f, 0.55f, 0.3f, 1.0f});
    auto stripe = Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f});
    const float width = 3.0f, top = 2.9f, height = 1.6f;
    // A negative Count is treated as zero and leaves an empty row. With the default 4 and 2.5 the
    // gantries stand at z 0, 2.5, 5 and 7.5.
    for (int i = 0; i < std::max(0, item.Count); ++i) {
        const float z = item.Spacing * static_cast<float>(i);
        // A gantry of two posts and a beam (looks only: a van fits under it) with a flap hanging off it.
        for (float side : {-1.0f, 1.0f})
            Piece(*row, PrimitiveType::Cube, "Post", {side * (width * 0.5f + 0.35f), top * 0.5f, z}, {0.2f, top, 0.2f}, grey);
        Piece(*row, PrimitiveType::Cube, "Beam", {0.0f, top + 0.1f, z}, {width + 0.9f, 0.2f, 0.2f}, grey);
        SceneObject* flap = scene.CreateObject("Flap" + std::to_string(i + 1), &row->GetTransform());
        // The flap's origin is its centre: 2.9 - 0.8 = 2.1, so it hangs from 2.9 down to 1.3. That
        // is low enough for a vehicle passing under the beam to push it.
        flap->GetTransform().SetLocalPosition({0.0f, top - height * 0.5f, z});
        flap->AddComponent<engine::BoxCollider>()->SetSize({width, height, 0.12f});
        flap->AddComponent<engine::Rigidbody>()->SetMass(20.0f);
        Piece(*flap, PrimitiveType::Cube, "Boards", Vector3::Zero(), {width, height, 0.12f}, plank);
        // Slightly wider and thicker than the boards, so its faces do not coincide with theirs and
        // flicker.
        Piece(*flap, PrimitiveType::Cube, "Band", {0.0f, -height * 0.3f, 0.0f}, {width + 0.02f, 0.2f, 0.14f}, stripe);
        auto* hinge = flap->AddComponent<engine::HingeJoint>();
        hinge->SetAxis(Vector3::Right());
        // Half the height above the centre, which is the flap's top edge at 2.9, right at the
        // underside of the beam. The axis runs across the row, so the flap swings along the
        // direction of travel.
        hinge->SetAnchor({0.0f, height * 0.5f, 0.0f});
        // Holds the flap's own weight (about 200 N) and whatever swinging it does, not a van.
        hinge->SetBreakForce(1500.0f);
        flap->AddComponent<game::JointsManager>();
    }
}

using MotionBuilder = void (*)(Build&, const MotionItem&);

// Matches the exact, case-sensitive kind. A null result means unknown, and the caller must check
// it before calling; a new kind needs a builder and a line here.
MotionBuilder BuilderFor(const std::string& kind) {
    if (kind == "navigation") return Navigation;
    if (kind == "wander") return Wander;
    if (kind == "dock") return Dock;
    if (kind == "swing") return Swing;
    if (kind == "shuttle") return Shuttle;
    if (kind == "spinner") return Spinner;
    if (kind == "breakable") return Breakable;
    return nullptr;
}

}  // namespace

// The items are used by reference straight from the table, which is fine because no builder asks
// for the table again while the loop runs.
engine::SceneObject* BuildLevelMotion(engine::SceneObject& levelRoot, int levelIndex) {
    engine::Runtime& runtime = levelRoot.GetRuntime();
    const std::vector<MotionItem>& items = MotionOf(runtime, levelIndex);
    Build b{levelRoot};
    for (size_t i = 0; i < items.size(); ++i) {
        MotionBuilder build = BuilderFor(items[i].Kind);
        if (!build) {
            // The level is counted from 1 and the item from 0, so the third item of the first
            // level is reported as "Level 1 motion 2".
            runtime.GetLog().Warning("Level " + std::to_string(levelIndex + 1) + " motion " + std::to_string(i) +
                                     ": unknown kind '" + items[i].Kind + "'; skipped");
            continue;
        }
        build(b, items[i]);
    }
    return b.traffic;
}

}  // namespace content::gameplay
