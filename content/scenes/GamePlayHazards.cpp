/*
 * Turns the Hazards lists of the level table into objects under the level roots, and builds the
 * HUD pieces that those objects work with. BuildHazards makes the HUD pieces first, because the
 * warning and water builders pass references to them on to their components; it then parses the
 * table and pairs record i with level i. A list entry is read into a HazardItem and sent through a
 * map from Kind to a builder function. The builder places one parent object at the item's pose and
 * hangs meshes, trigger boxes and game components on it. Shield contacts and nitro are set up
 * last, even when the table yields nothing.
 */
#include "content/scenes/GamePlayHazards.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/LevelTable.h"
#include "content/scenes/GamePlayParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/Barrier.h"
#include "game/play/ColDetector.h"
#include "game/play/CollisionAndTriggerHandler.h"
#include "game/play/ForceField.h"
#include "game/play/HealthBarControl.h"
#include "game/play/NitroManager.h"
#include "game/play/ShieldCollision.h"
#include "game/play/SplashOn.h"
#include "game/play/UnderwaterCol.h"
#include "game/play/Warning.h"
#include "game/world/RotateLoop.h"

// A level's hazards, from the "Hazards" list of its record in Levels.json (one function per kind; an
// unknown kind is a warning naming the level and index). Every item has Position and Heading:
//   warning  a striped zone on the ground (Size: x, height, z) that shows the HUD's warning inside it
//   water    a ford (Size: x, depth, z): a splash once the vehicle drives in, the screen tinted
//            while it is in the water
//   barrier  a boom barrier Size x long that swings up and down while the vehicle is near; the boom
//            costs a chance when hit
//   coin     a spinning bonus coin: driving through it pays 50 coins, once

namespace content::gameplay {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

// One entry of a Hazards list. ReadItem reads Heading and Size as optional fields, so the initial
// values here act as their defaults.
struct HazardItem {
    // Has to match a key of HazardBuilders exactly, including case.
    std::string Kind;
    Vector3 Position;
    float Heading = 0.0f;
    // What Size means depends on the kind: a barrier takes its length from x alone, and a coin
    // does not read it.
    Vector3 Size{6.0f, 2.0f, 6.0f};
};

// What the hazards share: the HUD pieces they show.
struct HazardHud {
    // Both are filled by BuildHazardHud, which leaves the objects inactive. The zones of a scene
    // share this one pair, so two fords work on the same tint.
    engine::Ref<SceneObject> warningText;
    engine::Ref<SceneObject> underwaterImage;
};

using HazardBuilder = std::function<void(SceneObject& root, const HazardItem& item, const HazardHud& hud)>;

// Creates the parent object of a hazard. The builders give their pieces positions relative to it,
// so a whole hazard moves and turns with the item's Position and Heading.
SceneObject* Placed(SceneObject& root, const std::string& name, const HazardItem& item) {
    SceneObject* o = root.GetScene().CreateObject(name, &root.GetTransform());
    o->GetTransform().SetPositionAndRotation(item.Position, Heading(item.Heading));
    return o;
}

// Adds a trigger box that stands on the object's origin instead of being centred on it: with a
// height of 2 the centre goes to y = 1 and the box spans 0 to 2. Being a trigger, it reports a
// vehicle without stopping it.
engine::BoxCollider* Zone(SceneObject& o, const Vector3& size) {
    auto* box = o.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    box->SetIsTrigger(true);
    return box;
}

// Paints the border, sets up two signs and puts the trigger on the parent itself, next to the
// Warning component that reacts to it.
void WarningZone(SceneObject& root, const HazardItem& item, const HazardHud& hud) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = Placed(root, "WarningZone", item);
    const Vector3 size = item.Size;
    auto yellow = Paint(scene, {0.98f, 0.78f, 0.08f, 1.0f}, 0.3f);
    auto black = Paint(scene, {0.1f, 0.1f, 0.11f, 1.0f}, 0.3f);
    // A hatched border painted on the asphalt: yellow and black blocks along each edge.
    const float edge = 0.5f;
    // Sides 0 and 1 run along x, at the near and far z edges; sides 2 and 3 run along z, at the
    // two x edges.
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float length = alongX ? size.x : size.z;
        // Blocks are about one unit long, and there are at least two so that both colours appear.
        // The width is then recomputed so that they fill the edge exactly: a length of 6.5 gives 6
        // blocks of about 1.083.
        const int blocks = std::max(2, static_cast<int>(length / 1.0f));
        const float w = length / static_cast<float>(blocks);
        for (int i = 0; i < blocks; ++i) {
            // Centre of block i, measured from the middle of the edge. With length 6 and w = 1 the
            // centres run from -2.5 to 2.5.
            const float t = -length * 0.5f + w * (static_cast<float>(i) + 0.5f);
            // Pulled in by half the strip's thickness so that the border stays inside Size: for a
            // width of 6 the strip is centred at 2.75 and covers 2.5 to 3.
            const float offset = (side % 2 ? 0.5f : -0.5f) * ((alongX ? size.z : size.x) - edge);
            // The small lift keeps the paint from lying in the same plane as the ground, where the
            // two surfaces would flicker.
            const Vector3 at = alongX ? Vector3(t, 0.014f, offset) : Vector3(offset, 0.014f, t);
            const Vector3 scale = alongX ? Vector3(w, 0.01f, edge) : Vector3(edge, 0.01f, w);
            Piece(*o, PrimitiveType::Cube, "Hatch", at, scale, i % 2 ? black : yellow);
        }
    }
    // A warning sign at each far corner.
    for (float x : {-0.5f, 0.5f}) {
        // The signs stand at the +z edge, which is the far side for a vehicle driving along the
        // item's heading.
        const Vector3 at(x * (size.x - edge), 0.0f, 0.5f * (size.z - edge));
        Piece(*o, PrimitiveType::Cylinder, "SignPost", at + Vector3(0.0f, 0.8f, 0.0f), {0.1f, 0.8f, 0.1f},
              Paint(scene, {0.55f, 0.56f, 0.58f, 1.0f}, 0.5f));
        // The 45 degree turn about z stands the square plate on its corner as a diamond.
        Piece(*o, PrimitiveType::Cube, "Sign", at + Vector3(0.0f, 1.75f, 0.0f), {0.9f, 0.9f, 0.06f}, yellow,
              engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
        // The plate is 0.06 thick, so its face is at z = -0.03. The mark and the dot are centred
        // at -0.04 and 0.02 thick, which makes them stand out from that face, on the side towards
        // the zone.
        Piece(*o, PrimitiveType::Cube, "SignMark", at + Vector3(0.0f, 1.8f, -0.04f), {0.1f, 0.4f, 0.02f}, black);
        Piece(*o, PrimitiveType::Cube, "SignDot", at + Vector3(0.0f, 1.5f, -0.04f), {0.1f, 0.1f, 0.02f}, black);
    }
    Zone(*o, size);
    o->AddComponent<game::Warning>()->WarningText = hud.warningText;
}

engine::ParticleSettings SplashSettings() {
    engine::ParticleSettings s;
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = {3.0f, 5.0f};
    s.startSize = {0.25f, 0.5f};
    s.startColor = {0.85f, 0.93f, 1.0f, 0.8f};
    // The end colour has zero alpha, so the drops fade out instead of vanishing at once.
    s.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    s.sizeOverLifetimeEnd = 1.8f;
    s.gravityModifier = 0.9f;
    s.rateOverTime = 40.0f;
    s.coneAngle = 35.0f;
    s.coneRadius = 1.2f;
    // Leaves ample room: 40 particles a second living at most 1.1 seconds make about 44 alive at a
    // time.
    s.maxParticles = 120;
    return s;
}

// Builds a thin slab of water with a kerb round it, a splash emitter in the middle and one trigger
// zone that serves both water components. The emitter and the zone are children of the pool, so
// they follow its pose.
void Water(SceneObject& root, const HazardItem& item, const HazardHud& hud) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = Placed(root, "WaterPool", item);
    const Vector3 size = item.Size;
    auto water = std::make_shared<engine::Material>("Standard");
    water->SetColor({0.12f, 0.42f, 0.62f, 1.0f});
    water->SetFloat("_Glossiness", 0.95f);
    Piece(*o, PrimitiveType::Cube, "Water", {0.0f, 0.02f, 0.0f}, {size.x, 0.02f, size.z}, water);
    auto kerb = Paint(scene, {0.62f, 0.6f, 0.56f, 1.0f});
    // A flat kerb round the water, low enough to drive over.
    for (float z : {-0.5f, 0.5f})
        Piece(*o, PrimitiveType::Cube, "Kerb", {0.0f, 0.03f, z * (size.z + 0.3f)}, {size.x + 0.6f, 0.06f, 0.3f}, kerb);
    // These two strips are just size.z long because the other two are 0.6 longer than the water
    // and already fill the corners. For size.x = 6 the centre lies at 3.15 and the strip covers
    // 3.0 to 3.3, meeting the water's edge without overlapping it.
    for (float x : {-0.5f, 0.5f})
        Piece(*o, PrimitiveType::Cube, "Kerb", {x * (size.x + 0.3f), 0.03f, 0.0f}, {0.3f, 0.06f, size.z}, kerb);

    SceneObject* splash = scene.CreateObject("WaterSplash", &o->GetTransform());
    splash->GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    // Turns the emitter's +z axis to point straight up.
    splash->GetTransform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    splash->AddComponent<engine::ParticleSystem>()->SetSettings(SplashSettings());

    SceneObject* zone = scene.CreateObject("WaterZone", &o->GetTransform());
    // The zone rises from the ground, so a shallow Size.y would make a very flat trigger; at least
    // 2 units of height are kept for the vehicle to meet.
    Zone(*zone, {size.x, std::max(size.y, 2.0f), size.z});
    zone->AddComponent<game::SplashOn>()->WaterSplash = splash;
    zone->AddComponent<game::UnderwaterCol>()->UnderWaterImage = hud.underwaterImage;
}

// Makes the swing animation for one boom. The clip drives the child named "Boom", so that name
// must match the object created in BoomBarrier. The curve starts and ends at 0 degrees, so the
// four-second cycle can repeat without a jump.
std::shared_ptr<engine::AnimatorController> BarrierController(float length) {
    auto clip = std::make_shared<engine::AnimationClip>("BarrierSwing", true);
    // Up in a second, a second up, down in a second, a second down.
    clip->Add("Boom", engine::AnimatedProperty::LocalEulerZ,
              engine::AnimationCurve{{0.0f, 0.0f}, {1.0f, 80.0f}, {2.0f, 80.0f}, {3.0f, 0.0f}, {4.0f, 0.0f}});
    // The length goes into the name through std::to_string, so a length of 5 gives
    // "Barrier5.000000".
    auto controller = std::make_shared<engine::AnimatorController>("Barrier" + std::to_string(length));
    controller->AddState("Swing", clip);
    return controller;
}

// Builds a solid housing and boom, both with a ColDetector, and a separate trigger zone that tells
// the Barrier component when the vehicle is near.
void BoomBarrier(SceneObject& root, const HazardItem& item, const HazardHud&) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = Placed(root, "BoomBarrier", item);
    // A width of 1 or less is too short for a boom and is replaced by 5.
    const float length = item.Size.x > 1.0f ? item.Size.x : 5.0f;
    auto grey = Paint(scene, {0.3f, 0.3f, 0.32f, 1.0f});
    SceneObject* housing = Piece(*o, PrimitiveType::Cube, "Housing", {0.0f, 0.6f, 0.0f}, {0.7f, 1.2f, 0.7f},
                                 Paint(scene, {0.95f, 0.78f, 0.1f, 1.0f}));
    housing->AddComponent<engine::BoxCollider>();
    housing->AddComponent<game::ColDetector>();
    Piece(*o, PrimitiveType::Cube, "Rest", {length, 0.45f, 0.0f}, {0.2f, 0.9f, 0.2f}, grey);

    // The boom's origin is its hinge. Its collider and stripes start there and run along +x, so
    // turning the object about z lifts the free end while the hinge stays put.
    SceneObject* boom = scene.CreateObject("Boom", &o->GetTransform());
    boom->GetTransform().SetLocalPosition({0.2f, 1.0f, 0.0f});
    auto* box = boom->AddComponent<engine::BoxCollider>();
    box->SetSize({length, 0.25f, 0.25f});
    box->SetCenter({length * 0.5f, 0.0f, 0.0f});
    boom->AddComponent<game::ColDetector>();
    auto red = Paint(scene, {0.85f, 0.12f, 0.1f, 1.0f}), white = Paint(scene, {0.95f, 0.95f, 0.95f, 1.0f});
    // Stripes are about 0.6 long and then stretched to fit: a length of 5 gives 8 stripes of
    // 0.625.
    const int stripes = std::max(2, static_cast<int>(length / 0.6f));
    const float w = length / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i)
        Piece(*boom, PrimitiveType::Cube, "Stripe", {w * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f}, {w, 0.2f, 0.2f},
              i % 2 ? white : red);
    // Sits behind the hinge, from x = -0.7 to -0.2, so it sinks as the boom rises.
    Piece(*boom, PrimitiveType::Cube, "Counterweight", {-0.45f, 0.0f, 0.0f}, {0.5f, 0.4f, 0.4f}, grey);
    // The animator goes on the parent, from which the clip reaches "Boom" by name; the Barrier
    // component below receives the same parent.
    o->AddComponent<engine::Animator>()->SetController(BarrierController(length));

    // The animator runs while the vehicle is within a few metres of the boom.
    SceneObject* zone = scene.CreateObject("BarrierZone", &o->GetTransform());
    zone->GetTransform().SetLocalPosition({length * 0.5f, 0.0f, 0.0f});
    // For a boom of 5 the zone is 13 wide around its middle, from x = -4 to 9, and reaches 5 units
    // to either side along z.
    Zone(*zone, {length + 8.0f, 3.0f, 10.0f});
    zone->AddComponent<game::Barrier>()->Barriers = o;
}

void Coin(SceneObject& root, const HazardItem& item, const HazardHud&) {
    engine::Scene& scene = root.GetScene();
    SceneObject* o = Placed(root, "BonusCoin", item);
    // The spinning part is a child, so that the rotation does not turn the parent that carries the
    // trigger.
    SceneObject* spin = scene.CreateObject("Spin", &o->GetTransform());
    spin->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto gold = Paint(scene, {1.0f, 0.76f, 0.12f, 1.0f}, 0.8f);
    gold->SetColor("_EmissionColor", {0.35f, 0.22f, 0.0f, 1.0f});
    Piece(*spin, PrimitiveType::Cylinder, "Face", Vector3::Zero(), {0.9f, 0.06f, 0.9f}, gold,
          engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // Slightly thicker than the face, 0.08 against 0.06, so the star shows on both sides of the
    // coin.
    Piece(*spin, PrimitiveType::Cylinder, "Star", {0.0f, 0.0f, 0.0f}, {0.5f, 0.08f, 0.5f},
          Paint(scene, {1.0f, 0.9f, 0.45f, 1.0f}, 0.9f), engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* loop = spin->AddComponent<game::RotateLoop>();
    loop->RotateY = true;
    loop->Speed = 120.0f;
    Zone(*o, {1.6f, 2.0f, 1.6f});
    auto* relay = o->AddComponent<game::CollisionAndTriggerHandler>();
    relay->comparingTag = "Player";
    relay->isTriggerToBeCalled = true;
    relay->isDestroyAfterTrigger = true;
    // The listener holds a Ref rather than the bare pointer and tests it before use, since the
    // callback runs long after this function has returned.
    engine::Ref<SceneObject> coin = o;
    relay->triggerCallBack.AddListener([coin] {
        game::HealthBarControl::ScoreCoinIncrement();
        // Hiding the parent takes its trigger out of play with it, so the coin cannot be collected
        // again.
        if (coin) coin->SetActive(false);
    });
}

// The table is built on the first call and reused afterwards. A new kind needs its builder
// function and an entry here.
const std::map<std::string, HazardBuilder>& HazardBuilders() {
    static const std::map<std::string, HazardBuilder> builders = {
        {"warning", WarningZone}, {"water", Water}, {"barrier", BoomBarrier}, {"coin", Coin}};
    return builders;
}

// Starts from the defaults in HazardItem and lets the reader fill in what the entry holds. If Kind
// stays empty, it matches no builder and the caller skips the entry.
HazardItem ReadItem(const json& object, const std::string& where, engine::Log& log) {
    HazardItem item;
    engine::JsonFieldReader r(object, where, log);
    r.String("Kind", item.Kind, true);
    r.Vec3("Position", item.Position, true);
    r.Float("Heading", item.Heading);
    r.Vec3("Size", item.Size);
    return item;
}

// Builds one level's list. A list of the wrong type leaves the level without hazards, while a bad
// entry costs just itself: it is logged and the loop goes on.
void BuildLevelHazards(SceneObject& levelRoot, const json& list, const std::string& where, const HazardHud& hud) {
    engine::Log& log = levelRoot.GetRuntime().GetLog();
    if (!list.is_array()) {
        log.Warning(where + " is not a list; the level has no hazards");
        return;
    }
    for (size_t k = 0; k < list.size(); ++k) {
        // Gives the log messages a path to the entry, ending for example in ".Hazards[2]".
        const std::string at = where + "[" + std::to_string(k) + "]";
        if (!list[k].is_object()) {
            log.Warning(at + " is not an object; skipped");
            continue;
        }
        const HazardItem item = ReadItem(list[k], at, log);
        auto builder = HazardBuilders().find(item.Kind);
        if (builder == HazardBuilders().end()) {
            log.Warning(at + " has unknown Kind '" + item.Kind + "'; skipped");
            continue;
        }
        builder->second(levelRoot, item, hud);
    }
}

// ---- HUD ---------------------------------------------------------------------------------------

SceneObject* HudNode(SceneObject& canvas, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneObject* o = canvas.GetScene().CreateObject(name, &canvas.GetTransform());
    auto* r = o->AddComponent<engine::RectTransform>();
    // With both anchors on the same point the rectangle does not stretch, so the size delta is its
    // real size.
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return o;
}

void Caption(SceneObject& parent, const std::string& text, int size, const Color& color) {
    SceneObject* o = parent.GetScene().CreateObject("Caption", &parent.GetTransform());
    o->AddComponent<engine::RectTransform>()->Stretch();
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(color);
    t->SetStyle(engine::FontStyle::Bold);
    // Lets touches pass through the text to whatever lies beneath it.
    t->SetRaycastTarget(false);
}

// Gives a HUD node its rounded background. The sprite is looked up by the name under which
// EnsureSprites in GamePlayHud.cpp registers it, so the two strings must stay the same.
engine::Image* Chip(SceneObject& o, const Color& color) {
    auto* image = o.AddComponent<engine::Image>();
    image->SetSprite("DepotDriveRounded");
    image->SetType(engine::ImageType::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

HazardHud BuildHazardHud(SceneObject& canvas) {
    HazardHud hud;
    // The underwater tint goes first so that every other HUD piece stays readable over it.
    SceneObject* tint = canvas.GetScene().CreateObject("UnderwaterImage", &canvas.GetTransform());
    tint->GetTransform().SetSiblingIndex(0);
    tint->AddComponent<engine::RectTransform>()->Stretch();
    auto* image = tint->AddComponent<engine::Image>();
    image->SetColor({0.1f, 0.45f, 0.75f, 0.35f});
    image->SetRaycastTarget(false);
    tint->SetActive(false);
    hud.underwaterImage = tint;

    SceneObject* warning = HudNode(canvas, "WarningText", {0.5f, 1.0f}, {0.0f, -150.0f}, {420.0f, 48.0f});
    Chip(*warning, {0.98f, 0.78f, 0.08f, 0.95f});
    Caption(*warning, "CAUTION! DEEP WATER AHEAD", 24, {0.12f, 0.1f, 0.05f, 1.0f});
    warning->SetActive(false);
    hud.warningText = warning;
    return hud;
}

SceneObject* BuildBoostIndicator(SceneObject& canvas) {
    SceneObject* boost = HudNode(canvas, "NitroIndicator", {1.0f, 0.5f}, {-110.0f, 120.0f}, {180.0f, 52.0f});
    Chip(*boost, {0.1f, 0.55f, 0.95f, 0.95f});
    Caption(*boost, "NITRO x1.5", 26, Color::White());
    boost->SetActive(false);
    return boost;
}

// Prepares the shield of each vehicle that has one. A vehicle lacking a link in the chain, from
// the ForceField to its object, renderer and material, is passed over untouched.
void ShieldHits(const std::vector<engine::Ref<SceneObject>>& vehicles) {
    for (const engine::Ref<SceneObject>& vehicle : vehicles) {
        if (!vehicle) continue;
        auto* field = vehicle->GetComponent<game::ForceField>();
        if (!field || !field->ForceFieldObj) continue;
        auto* renderer = field->ForceFieldObj->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->SharedMaterial()) continue;
        // This changes the shared material, so other renderers using the same one change with it.
        renderer->SharedMaterial()->SetShaderName("FX/Shield");
        // The body hears the contacts; the shield's own sphere has no collider.
        auto* shield = vehicle->AddComponent<game::ShieldCollision>();
        shield->_collisionTag = {"Untagged", "Player"};
        shield->shield = field->ForceFieldObj;
    }
}

}  // namespace

void BuildHazards(engine::Scene& scene, SceneObject& canvas, const std::vector<game::LevelInfo>& levels,
                  const std::vector<engine::Ref<SceneObject>>& vehicles, SceneObject* player) {
    engine::Runtime& runtime = scene.GetRuntime();
    const HazardHud hud = BuildHazardHud(canvas);
    std::optional<std::string> text = runtime.GetAssets().LoadText(kLevelTableResource);
    // Parsing is told not to throw: malformed text gives a discarded value and missing text a null
    // one. Neither is an object, so both end with no records and no hazards.
    json root = text ? json::parse(*text, nullptr, false) : json();
    const json* records = root.is_object() && root.contains("Levels") ? &root["Levels"] : nullptr;
    // Records and levels are matched by position, and the loop stops at the shorter of the two
    // lists. Reordering one without the other would put hazards in the wrong levels.
    for (size_t i = 0; records && records->is_array() && i < records->size() && i < levels.size(); ++i) {
        const json& record = (*records)[i];
        // A level without a root object or without a Hazards entry is normal and passes without a
        // warning.
        if (!levels[i].LevelItem || !record.is_object() || !record.contains("Hazards")) continue;
        BuildLevelHazards(*levels[i].LevelItem, record["Hazards"],
                          std::string(kLevelTableResource) + ".Levels[" + std::to_string(i) + "].Hazards", hud);
    }

    ShieldHits(vehicles);

    SceneObject* nitroObject = scene.CreateObject("NitroManager");
    auto* nitro = nitroObject->AddComponent<game::NitroManager>();
    nitro->boostIndicator = BuildBoostIndicator(canvas);
    // The player may be null; the manager and its indicator then still exist, but no car is set.
    if (player) nitro->setCurrentCar(player);
}

}  // namespace content::gameplay
