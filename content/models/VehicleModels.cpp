#include "content/models/VehicleModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"
#include "content/models/Palette.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::models {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<engine::Material>;

// The company's colours, on every vehicle whatever its paint.
const Color kOrange{1.0f, 0.55f, 0.05f, 1.0f};

struct Kit {
    MaterialPtr paint, trim, glass, window, chrome, lamp, tail, amber, interior, skin, shirt, cap, plate, white, accent;
    // Set for a driver whose arms and wheel a rig moves: they are left out and their places noted here.
    DriverSeat* liveDriver = nullptr;
};

Kit MakeKit(engine::Runtime& rt, const Color& paint, const Color& trim) {
    Kit k;
    k.paint = Lit(rt, paint, 0.65f);
    k.trim = Lit(rt, trim, 0.25f);
    k.glass = Glass(rt, {0.22f, 0.32f, 0.4f, 0.3f});
    k.window = Lit(rt, {0.1f, 0.13f, 0.17f, 1.0f}, 0.95f);
    k.chrome = Lit(rt, {0.78f, 0.79f, 0.82f, 1.0f}, 0.85f);
    k.lamp = Glow(rt, {1.0f, 0.97f, 0.85f, 1.0f}, 0.7f);
    k.tail = Glow(rt, {0.9f, 0.06f, 0.05f, 1.0f}, 0.6f);
    k.amber = Glow(rt, {1.0f, 0.6f, 0.08f, 1.0f}, 0.7f);
    k.interior = Lit(rt, {0.13f, 0.13f, 0.15f, 1.0f}, 0.1f);
    k.skin = Lit(rt, {0.93f, 0.72f, 0.56f, 1.0f}, 0.2f);
    k.shirt = Lit(rt, {0.16f, 0.3f, 0.55f, 1.0f}, 0.1f);
    k.cap = Lit(rt, kOrange, 0.2f);
    k.plate = Lit(rt, {0.96f, 0.96f, 0.9f, 1.0f}, 0.4f);
    k.white = Lit(rt, {0.94f, 0.94f, 0.95f, 1.0f}, 0.5f);
    k.accent = Lit(rt, kOrange, 0.5f);
    return k;
}

// The measures every body is laid out on: the chassis centre is the origin, +Z the nose.
struct Frame {
    float w = 0, hw = 0, front = 0, back = 0;
    float hubY = 0, radius = 0, ground = 0, sill = 0, archTop = 0;
    float frontAxle = 0, rearAxle = 0;
};

Frame MakeFrame(const vehicle::ChassisSpec& c) {
    Frame f;
    f.w = c.bodySize.x;
    f.hw = f.w * 0.5f;
    f.front = c.bodySize.z * 0.5f;
    f.back = -f.front;
    // At rest the spring is half compressed: the hub hangs that far below its mount.
    f.hubY = -c.wheelDrop - c.suspensionDistance * 0.5f;
    f.radius = c.wheelRadius;
    f.ground = f.hubY - f.radius;
    f.sill = f.ground + 0.24f + 0.3f * (f.radius - 0.35f);
    f.archTop = f.hubY + f.radius + 0.08f;
    f.frontAxle = c.wheelBase * 0.5f;
    f.rearAxle = -c.wheelBase * 0.5f;
    return f;
}

void Block(ModelBuilder& m, const MaterialPtr& mat, const Vector3& centre, const Vector3& size, float bevel = 0.0f) {
    m.With(mat).Box(centre, size, bevel);
}

// A side outline, as (z, y) pairs, extruded across the body from -half to +half.
void Side(ModelBuilder& m, const MaterialPtr& mat, std::initializer_list<Vector2> outline, float half,
          float smooth = 0.0f) {
    m.With(mat).Extrude(std::span<const Vector2>(outline.begin(), outline.size()), -half, half, smooth);
}

// A bar of square section from `a` to `b`.
void Strut(ModelBuilder& m, const MaterialPtr& mat, const Vector3& a, const Vector3& b, float thick) {
    const Vector3 d = b - a;
    const float length = d.Magnitude();
    if (length < 1e-4f) return;
    MeshBuilder& p = m.With(mat);
    p.SetPose((a + b) * 0.5f, Quaternion::FromToRotation(Vector3::Forward(), d / length));
    p.Box(Vector3::Zero(), {thick, thick, length}, thick * 0.25f);
    p.ResetPose();
}

// The lower body from the sill up to `top` between `z0` and `z1`, cut round the wheels: the sides
// come down to the sill only between the arches, so the wheels show.
void Skirts(ModelBuilder& m, const Kit& k, const Frame& f, float z0, float z1, float half) {
    const float gap = f.radius + 0.12f;
    std::vector<std::pair<float, float>> cuts = {{f.rearAxle - gap, f.rearAxle + gap}, {f.frontAxle - gap, f.frontAxle + gap}};
    float from = z0;
    auto piece = [&](float a, float b, bool archBehind, bool archAhead) {
        if (b - a < 0.05f) return;
        // Ends beside an arch lean over it, so the cut reads as an arch rather than a slot.
        const float lean = 0.12f;
        Side(m, k.paint,
             {{a + (archBehind ? lean : 0.0f), f.sill}, {b - (archAhead ? lean : 0.0f), f.sill}, {b, f.archTop}, {a, f.archTop}},
             half);
    };
    bool behind = false;
    for (auto [c0, c1] : cuts) {
        if (c1 <= z0 || c0 >= z1) continue;
        piece(from, std::min(c0, z1), behind, true);
        from = std::max(from, c1);
        behind = true;
    }
    piece(from, z1, behind, false);
    // A dark flare round the top of each arch.
    for (float axle : {f.rearAxle, f.frontAxle}) {
        if (axle + gap < z0 || axle - gap > z1) continue;
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (half + 0.015f);
            Vector3 prev;
            for (int i = 0; i <= 4; ++i) {
                const float a = engine::Mathf::PI * (0.08f + 0.84f * static_cast<float>(i) / 4.0f);
                const float r = gap + 0.02f;
                Vector3 p(x, std::min(f.archTop + 0.02f, f.hubY + r * std::sin(a)), axle + r * std::cos(a));
                if (i > 0) Strut(m, k.trim, prev, p, 0.07f);
                prev = p;
            }
        }
    }
}

struct Lamps {
    float y = 0;          // centre height of the head lamps
    float frontZ = 0;     // the face they sit on
    float backZ = 0;
    float tailY = 0;
    float tailHeight = 0.25f;
    float bumperY = 0;    // centre height of both bumpers
    float half = 0;       // half width of the faces
};

void LightsAndBumpers(ModelBuilder& m, const Kit& k, const Lamps& l) {
    const float bw = l.half * 2.0f + 0.06f;
    Block(m, k.trim, {0.0f, l.bumperY, l.frontZ + 0.06f}, {bw, 0.26f, 0.2f}, 0.06f);
    Block(m, k.trim, {0.0f, l.bumperY, l.backZ - 0.06f}, {bw, 0.26f, 0.2f}, 0.06f);
    Block(m, k.plate, {0.0f, l.bumperY, l.frontZ + 0.165f}, {0.5f, 0.12f, 0.02f});
    Block(m, k.plate, {0.0f, l.bumperY + 0.02f, l.backZ - 0.165f}, {0.5f, 0.12f, 0.02f});
    Block(m, k.trim, {0.0f, l.y - 0.02f, l.frontZ + 0.02f}, {l.half * 0.9f, 0.2f, 0.06f}, 0.02f);
    for (float s : {-1.0f, 1.0f}) {
        Block(m, k.lamp, {s * (l.half - 0.24f), l.y, l.frontZ + 0.02f}, {0.32f, 0.15f, 0.07f}, 0.03f);
        Block(m, k.amber, {s * (l.half - 0.04f), l.y, l.frontZ + 0.01f}, {0.07f, 0.12f, 0.06f}, 0.01f);
        Block(m, k.tail, {s * (l.half - 0.12f), l.tailY, l.backZ - 0.02f}, {0.18f, l.tailHeight, 0.06f}, 0.02f);
        Block(m, k.amber, {s * (l.half - 0.12f), l.tailY - l.tailHeight * 0.5f - 0.06f, l.backZ - 0.02f},
              {0.18f, 0.08f, 0.05f}, 0.01f);
    }
}

// A seated driver facing +Z, hands on the wheel; `x`, `hip` and `z` place the seat.
void Driver(ModelBuilder& m, const Kit& k, float x, float hip, float z, bool wheel) {
    Block(m, k.interior, {x, hip + 0.32f, z - 0.2f}, {0.5f, 0.75f, 0.12f}, 0.04f);  // seat back
    Block(m, k.interior, {x, hip - 0.04f, z + 0.05f}, {0.5f, 0.12f, 0.5f}, 0.04f);  // seat
    Block(m, k.shirt, {x, hip + 0.28f, z - 0.04f}, {0.4f, 0.52f, 0.24f}, 0.08f);
    m.With(k.skin).Ball({x, hip + 0.66f, z}, 0.115f, 10, {0.9f, 1.05f, 1.0f});
    m.With(k.cap).Ball({x, hip + 0.73f, z - 0.005f}, 0.12f, 10, {0.95f, 0.55f, 1.0f});
    Block(m, k.cap, {x, hip + 0.72f, z + 0.1f}, {0.18f, 0.025f, 0.1f});
    const Vector3 grip(x, hip + 0.36f, z + 0.4f);
    if (k.liveDriver) {
        k.liveDriver->leftShoulder = Vector3(x - 0.2f, hip + 0.48f, z - 0.02f);
        k.liveDriver->rightShoulder = Vector3(x + 0.2f, hip + 0.48f, z - 0.02f);
        k.liveDriver->wheelCentre = grip + Vector3(0, 0.0f, 0.04f);
        k.liveDriver->wheelRotation = Quaternion::FromToRotation(Vector3::Up(), Vector3(0, 0.45f, -1).Normalized());
        k.liveDriver->wheelRadius = 0.17f;
        return;
    }
    for (float s : {-1.0f, 1.0f}) {
        const Vector3 shoulder(x + s * 0.2f, hip + 0.48f, z - 0.02f);
        const Vector3 hand = grip + Vector3(s * 0.15f, 0.0f, 0.0f);
        Strut(m, k.shirt, shoulder, hand - Vector3(0, 0, 0.04f), 0.09f);
        m.With(k.skin).Ball(hand, 0.045f, 6);
    }
    if (!wheel) return;
    // The steering wheel leans back toward the driver.
    MeshBuilder& p = m.With(k.trim);
    p.SetPose(grip + Vector3(0, 0.0f, 0.04f), Quaternion::FromToRotation(Vector3::Right(), Vector3(0, 0.45f, -1).Normalized()));
    const Vector2 rim[] = {{-0.02f, 0.15f}, {-0.02f, 0.19f}, {0.02f, 0.19f}, {0.02f, 0.15f}};
    p.Lathe(rim, 16, true, 50.0f);
    p.Box({0, 0, 0}, {0.03f, 0.04f, 0.3f});
    p.ResetPose();
    Strut(m, k.trim, grip + Vector3(0, -0.05f, 0.1f), grip + Vector3(0, -0.2f, 0.45f), 0.06f);
}

struct Cabin {
    float rear = 0;      // z of the back of the glass
    float topFront = 0;  // z where the windscreen meets the roof
    float base = 0;      // z where the windscreen meets the body
    float belt = 0;      // height of the window line
    float roof = 0;
    float half = 0;      // half width at the window line
    float seatZ = 0;
    bool mirrors = true;
    bool roofSlab = true;
};

// The glasshouse: tinted glass all round a hollow cab, pillars and roof in paint, and the people,
// seats and dashboard inside, seen through the glass.
void BuildCabin(ModelBuilder& m, const Kit& k, const Cabin& c) {
    const float glassHalf = c.half - 0.05f;
    // The back pane stands clear of whatever closes the cab behind (a van's load space), so the two
    // never share a plane.
    const float back = c.rear + 0.03f;
    Side(m, k.glass, {{back, c.belt}, {back, c.roof}, {c.topFront, c.roof}, {c.base, c.belt}}, glassHalf);
    if (c.roofSlab)
        Side(m, k.paint,
             {{c.rear - 0.03f, c.roof - 0.03f}, {c.rear - 0.03f, c.roof + 0.05f}, {c.topFront - 0.05f, c.roof + 0.06f},
              {c.topFront + 0.06f, c.roof - 0.03f}},
             c.half - 0.02f, 30.0f);
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (glassHalf + 0.005f);
        Strut(m, k.paint, {x, c.belt, c.base}, {x, c.roof, c.topFront}, 0.09f);  // windscreen pillar
        Strut(m, k.paint, {x, c.belt, c.rear + 0.04f}, {x, c.roof, c.rear + 0.04f}, 0.1f);
        if (c.base - c.rear > 1.6f) {
            const float mid = c.rear + (c.base - c.rear) * 0.45f;
            Strut(m, k.paint, {x, c.belt, mid}, {x, c.roof, mid}, 0.07f);
        }
        // Door seal along the window line.
        Strut(m, k.trim, {x, c.belt + 0.01f, c.rear + 0.05f}, {x, c.belt + 0.01f, c.base - 0.05f}, 0.04f);
        if (c.mirrors) {
            const Vector3 root(s * c.half, c.belt + 0.05f, c.base - 0.12f);
            const Vector3 head(s * (c.half + 0.2f), c.belt + 0.12f, c.base - 0.16f);
            Strut(m, k.trim, root, head, 0.04f);
            Block(m, k.paint, head + Vector3(s * 0.04f, 0.04f, 0.0f), {0.08f, 0.22f, 0.16f}, 0.025f);
            Block(m, k.chrome, head + Vector3(s * 0.04f, 0.04f, -0.082f), {0.06f, 0.17f, 0.01f});
        }
    }
    // The cab's floor, the dashboard under the windscreen, and a driver on the left with a mate's
    // seat beside.
    Side(m, k.interior, {{c.rear + 0.06f, c.belt}, {c.rear + 0.06f, c.belt + 0.02f}, {c.base - 0.08f, c.belt + 0.02f}, {c.base - 0.08f, c.belt}},
         glassHalf - 0.02f);
    Block(m, k.interior, {0.0f, c.belt - 0.02f, c.base - 0.22f}, {c.half * 2.0f - 0.14f, 0.24f, 0.34f}, 0.04f);
    const float hip = c.belt - 0.3f;
    Driver(m, k, -c.half * 0.45f, hip, c.seatZ, true);
    Block(m, k.interior, {c.half * 0.45f, hip + 0.32f, c.seatZ - 0.2f}, {0.5f, 0.75f, 0.12f}, 0.04f);
}

// ---- The five bodies -----------------------------------------------------------------------------

void Van(ModelBuilder& m, const Kit& k, const Frame& f) {
    const float belt = f.archTop + 0.55f, roof = f.ground + 2.3f;
    Skirts(m, k, f, f.back, f.front, f.hw);
    // Waist band with the short sloping bonnet of a panel van.
    Side(m, k.paint,
         {{f.back, f.archTop}, {f.back, belt}, {f.front - 0.55f, belt}, {f.front - 0.08f, belt - 0.2f},
          {f.front, belt - 0.34f}, {f.front, f.archTop}},
         f.hw, 25.0f);
    Cabin cab;
    cab.rear = f.front - 2.15f;
    cab.topFront = f.front - 1.4f;
    cab.base = f.front - 0.55f;
    cab.belt = belt;
    cab.roof = roof;
    cab.half = f.hw - 0.04f;
    cab.seatZ = cab.rear + 0.45f;
    BuildCabin(m, k, cab);
    // The load space behind the cab, as tall as the roof.
    Side(m, k.paint,
         {{f.back, belt}, {f.back, roof - 0.05f}, {f.back + 0.08f, roof + 0.05f}, {cab.rear, roof + 0.05f}, {cab.rear, belt}},
         f.hw - 0.02f, 30.0f);
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (f.hw + 0.005f);
        Block(m, k.accent, {x, belt - 0.12f, (f.back + f.front) * 0.5f - 0.2f}, {0.02f, 0.12f, f.front - f.back - 1.2f});
        Block(m, k.trim, {s * (f.hw - 0.005f), (belt + roof) * 0.5f, cab.rear - 0.9f}, {0.03f, roof - belt - 0.1f, 0.03f});
        Block(m, k.trim, {s * (f.hw - 0.005f), belt + 0.5f, cab.rear - 0.5f}, {0.03f, 0.04f, 0.3f});  // door handle
    }
    // Rear doors: split line and two small windows.
    Block(m, k.trim, {0.0f, (f.sill + roof) * 0.5f + 0.15f, f.back - 0.005f}, {0.03f, roof - f.sill - 0.35f, 0.02f});
    for (float s : {-1.0f, 1.0f}) {
        // Windows in the load doors, dark: the load space behind them is closed.
        Block(m, k.window, {s * 0.42f, roof - 0.42f, f.back - 0.01f}, {0.62f, 0.42f, 0.02f}, 0.01f);
        Block(m, k.chrome, {s * 0.12f, belt - 0.05f, f.back - 0.02f}, {0.05f, 0.18f, 0.03f});
        for (float y : {belt - 0.45f, roof - 0.35f}) Block(m, k.trim, {s * (f.hw - 0.06f), y, f.back - 0.015f}, {0.08f, 0.12f, 0.03f});
    }
    Block(m, k.trim, {0.0f, f.sill + 0.3f, f.back - 0.2f}, {0.9f, 0.05f, 0.3f});  // rear step
    Block(m, k.tail, {0.0f, roof + 0.07f, f.back + 0.3f}, {0.3f, 0.05f, 0.08f});  // third brake light
    Lamps l;
    l.y = belt - 0.5f;
    l.frontZ = f.front;
    l.backZ = f.back;
    l.tailY = belt + 0.05f;
    l.tailHeight = 0.5f;
    l.bumperY = f.sill + 0.12f;
    l.half = f.hw;
    LightsAndBumpers(m, k, l);
}

void Pickup(ModelBuilder& m, const Kit& k, const Frame& f) {
    const float belt = f.archTop + 0.45f, roof = belt + 0.92f;
    const float cabRear = -0.45f;
    const float bedFloor = belt - 0.32f;
    Skirts(m, k, f, f.back, f.front, f.hw);
    // Long bonnet ahead of the cab, the bed's base behind it.
    Side(m, k.paint,
         {{cabRear, f.archTop}, {cabRear, belt}, {f.front - 1.5f, belt + 0.04f}, {f.front - 0.15f, belt - 0.02f},
          {f.front, belt - 0.16f}, {f.front, f.archTop}},
         f.hw, 20.0f);
    Side(m, k.paint, {{f.back, f.archTop}, {f.back, bedFloor}, {cabRear, bedFloor}, {cabRear, f.archTop}}, f.hw);
    Cabin cab;
    cab.rear = cabRear + 0.04f;
    cab.topFront = f.front - 2.05f;
    cab.base = f.front - 1.5f;
    cab.belt = belt;
    cab.roof = roof;
    cab.half = f.hw - 0.06f;
    cab.seatZ = cab.rear + 0.42f;
    BuildCabin(m, k, cab);
    // The open bed: floor, walls and tailgate, with a roll bar behind the cab.
    const float bedLength = cabRear - f.back;
    Block(m, k.trim, {0.0f, bedFloor + 0.02f, f.back + bedLength * 0.5f}, {f.w - 0.16f, 0.04f, bedLength - 0.1f});
    for (float s : {-1.0f, 1.0f})
        Block(m, k.paint, {s * (f.hw - 0.05f), belt - 0.1f, f.back + bedLength * 0.5f}, {0.1f, 0.5f, bedLength}, 0.02f);
    Block(m, k.paint, {0.0f, belt - 0.1f, f.back + 0.05f}, {f.w - 0.2f, 0.48f, 0.1f}, 0.02f);
    Block(m, k.paint, {0.0f, belt - 0.1f, cabRear - 0.05f}, {f.w - 0.2f, 0.48f, 0.1f}, 0.02f);
    Block(m, k.chrome, {0.0f, belt - 0.02f, f.back - 0.005f}, {0.5f, 0.06f, 0.02f});  // tailgate handle
    for (float s : {-1.0f, 1.0f})
        Strut(m, k.chrome, {s * (f.hw - 0.12f), belt + 0.12f, cabRear - 0.15f}, {s * (f.hw - 0.12f), roof - 0.1f, cabRear - 0.15f}, 0.07f);
    Strut(m, k.chrome, {-(f.hw - 0.12f), roof - 0.1f, cabRear - 0.15f}, {f.hw - 0.12f, roof - 0.1f, cabRear - 0.15f}, 0.07f);
    Lamps l;
    l.y = belt - 0.22f;
    l.frontZ = f.front;
    l.backZ = f.back;
    l.tailY = belt - 0.1f;
    l.tailHeight = 0.34f;
    l.bumperY = f.sill + 0.1f;
    l.half = f.hw;
    LightsAndBumpers(m, k, l);
}

void BoxTruck(ModelBuilder& m, const Kit& k, const Frame& f) {
    const float cabLength = 1.95f, cabRear = f.front - cabLength;
    const float belt = f.archTop + 0.62f, roof = belt + 1.0f;
    const float boxTop = f.ground + 3.35f, boxBottom = f.archTop + 0.05f, boxFront = cabRear - 0.15f;
    // A flat-fronted cab over the front axle.
    Skirts(m, k, f, cabRear, f.front, f.hw);
    Side(m, k.paint, {{cabRear, f.archTop}, {cabRear, belt}, {f.front - 0.1f, belt}, {f.front, belt - 0.2f}, {f.front, f.archTop}}, f.hw, 20.0f);
    Cabin cab;
    cab.rear = cabRear + 0.05f;
    cab.topFront = f.front - 0.22f;
    cab.base = f.front - 0.06f;
    cab.belt = belt;
    cab.roof = roof;
    cab.half = f.hw - 0.04f;
    cab.seatZ = cab.rear + 0.55f;
    BuildCabin(m, k, cab);
    // A wind deflector from the cab roof up to the box.
    Side(m, k.paint, {{cab.rear, roof + 0.04f}, {cab.rear, boxTop - 0.25f}, {cab.rear + 0.35f, boxTop - 0.3f}, {f.front - 0.55f, roof + 0.05f}},
         f.hw - 0.25f, 25.0f);
    // Chassis rails under the box, mud flaps, the cargo box with the company stripe and a roller door.
    for (float s : {-1.0f, 1.0f}) {
        Block(m, k.trim, {s * 0.45f, f.sill + 0.2f, (f.back + cabRear) * 0.5f}, {0.16f, 0.26f, cabRear - f.back});
        Block(m, k.trim, {s * (f.hw - 0.15f), (f.ground + 0.18f + f.archTop) * 0.5f, f.rearAxle - f.radius - 0.18f},
              {0.3f, f.archTop - f.ground - 0.18f, 0.03f});
        Block(m, k.trim, {s * (f.hw - 0.1f), boxBottom - 0.04f, (f.back + boxFront) * 0.5f}, {0.2f, 0.1f, boxFront - f.back});
    }
    Block(m, k.white, {0.0f, (boxTop + boxBottom) * 0.5f, (f.back + boxFront) * 0.5f},
          {f.w + 0.1f, boxTop - boxBottom, boxFront - f.back}, 0.06f);
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * (f.hw + 0.055f);
        Block(m, k.paint, {x, boxBottom + 0.55f, (f.back + boxFront) * 0.5f}, {0.02f, 0.3f, boxFront - f.back - 0.3f});
        Block(m, k.accent, {x, boxBottom + 0.34f, (f.back + boxFront) * 0.5f}, {0.02f, 0.08f, boxFront - f.back - 0.3f});
        Block(m, k.trim, {x, boxTop - 0.06f, (f.back + boxFront) * 0.5f}, {0.03f, 0.08f, boxFront - f.back});
    }
    const float doorBottom = boxBottom + 0.1f, doorTop = boxTop - 0.15f;
    const int ribs = 12;
    for (int i = 0; i < ribs; ++i) {
        const float y = doorBottom + (doorTop - doorBottom) * (static_cast<float>(i) + 0.5f) / ribs;
        Block(m, k.chrome, {0.0f, y, f.back - 0.02f}, {f.w - 0.3f, (doorTop - doorBottom) / ribs - 0.03f, 0.04f}, 0.01f);
    }
    Block(m, k.trim, {0.0f, doorBottom + 0.2f, f.back - 0.05f}, {0.3f, 0.06f, 0.04f});
    Lamps l;
    l.y = f.archTop + 0.28f;
    l.frontZ = f.front;
    l.backZ = f.back;
    l.tailY = f.sill + 0.32f;
    l.tailHeight = 0.16f;
    l.bumperY = f.sill + 0.12f;
    l.half = f.hw;
    LightsAndBumpers(m, k, l);
}

void Bus(ModelBuilder& m, const Kit& k, const Frame& f) {
    const float belt = f.archTop + 0.72f, roof = f.ground + 3.0f;
    Skirts(m, k, f, f.back, f.front, f.hw);
    Side(m, k.paint, {{f.back, f.archTop}, {f.back, belt}, {f.front, belt}, {f.front, f.archTop}}, f.hw);
    Cabin cab;
    cab.rear = f.back + 0.1f;
    cab.topFront = f.front - 0.12f;
    cab.base = f.front - 0.02f;
    cab.belt = belt;
    cab.roof = roof;
    cab.half = f.hw - 0.02f;
    cab.seatZ = f.front - 1.0f;
    cab.roofSlab = false;
    BuildCabin(m, k, cab);
    Side(m, k.paint,
         {{f.back, roof - 0.05f}, {f.back + 0.15f, roof + 0.15f}, {f.front - 0.3f, roof + 0.15f}, {f.front - 0.05f, roof - 0.05f}},
         f.hw, 30.0f);
    Block(m, k.trim, {0.0f, roof + 0.3f, -0.8f}, {f.w - 0.7f, 0.28f, 2.2f}, 0.08f);  // air conditioning
    // Window pillars down both sides, the doors on the kerb side and the passengers inside.
    const int bays = 6;
    const float span = (cab.base - 1.4f) - (cab.rear + 0.1f);
    for (int i = 1; i < bays; ++i) {
        const float z = cab.rear + 0.1f + span * static_cast<float>(i) / bays;
        for (float s : {-1.0f, 1.0f}) Strut(m, k.paint, {s * (cab.half - 0.05f), belt, z}, {s * (cab.half - 0.05f), roof, z}, 0.12f);
    }
    for (float dz : {f.front - 1.3f, -0.6f}) {
        Block(m, k.glass, {f.hw + 0.01f, (f.sill + belt) * 0.5f + 0.05f, dz}, {0.02f, belt - f.sill - 0.2f, 0.95f});
        Block(m, k.trim, {f.hw + 0.015f, (f.sill + roof) * 0.5f, dz}, {0.02f, roof - f.sill - 0.1f, 0.04f});
    }
    for (int i = 0; i < 4; ++i) {
        const float z = f.back + 1.3f + 1.4f * static_cast<float>(i);
        const float x = (i % 2 ? 1.0f : -1.0f) * f.hw * 0.5f;
        Block(m, k.interior, {x, belt + 0.02f, z - 0.2f}, {0.5f, 0.7f, 0.1f}, 0.03f);
        Block(m, k.white, {x, belt + 0.05f, z - 0.04f}, {0.38f, 0.5f, 0.22f}, 0.07f);
        m.With(k.skin).Ball({x, belt + 0.42f, z}, 0.11f, 8);
    }
    for (float s : {-1.0f, 1.0f}) Block(m, k.accent, {s * (f.hw + 0.005f), belt - 0.2f, 0.0f}, {0.02f, 0.14f, f.front - f.back - 0.3f});
    Block(m, k.amber, {0.0f, roof - 0.18f, f.front - 0.11f}, {f.w - 0.7f, 0.24f, 0.04f});  // destination board
    Lamps l;
    l.y = f.archTop + 0.3f;
    l.frontZ = f.front;
    l.backZ = f.back;
    l.tailY = f.archTop + 0.4f;
    l.tailHeight = 0.4f;
    l.bumperY = f.sill + 0.1f;
    l.half = f.hw;
    LightsAndBumpers(m, k, l);
}

void TowTruck(ModelBuilder& m, const Kit& k, const Frame& f) {
    const float belt = f.archTop + 0.55f, roof = belt + 0.95f;
    const float cabRear = f.front - 2.85f, deck = belt - 0.15f;
    Skirts(m, k, f, f.back, f.front, f.hw);
    Side(m, k.paint,
         {{cabRear, f.archTop}, {cabRear, belt}, {f.front - 1.35f, belt + 0.02f}, {f.front - 0.12f, belt - 0.06f},
          {f.front, belt - 0.22f}, {f.front, f.archTop}},
         f.hw, 20.0f);
    Side(m, k.trim, {{f.back, f.archTop}, {f.back, deck}, {cabRear, deck}, {cabRear, f.archTop}}, f.hw - 0.02f);
    Cabin cab;
    cab.rear = cabRear + 0.04f;
    cab.topFront = f.front - 1.65f;
    cab.base = f.front - 1.35f;
    cab.belt = belt;
    cab.roof = roof;
    cab.half = f.hw - 0.05f;
    cab.seatZ = cab.rear + 0.45f;
    BuildCabin(m, k, cab);
    // Beacon bar on the roof; tool lockers, boom, cable and hook behind.
    Block(m, k.trim, {0.0f, roof + 0.1f, (cab.rear + cab.topFront) * 0.5f}, {f.w - 0.5f, 0.06f, 0.3f});
    for (float s : {-1.0f, 1.0f})
        Block(m, k.amber, {s * (f.hw - 0.55f), roof + 0.19f, (cab.rear + cab.topFront) * 0.5f}, {0.4f, 0.12f, 0.24f}, 0.04f);
    Block(m, k.lamp, {0.0f, roof + 0.18f, (cab.rear + cab.topFront) * 0.5f}, {0.3f, 0.1f, 0.2f}, 0.03f);
    for (float s : {-1.0f, 1.0f})
        Block(m, k.chrome, {s * (f.hw - 0.28f), deck + 0.3f, cabRear - 0.8f}, {0.5f, 0.6f, 1.3f}, 0.04f);
    const Vector3 pivot(0.0f, deck + 0.45f, cabRear - 0.5f), tip(0.0f, deck + 1.55f, f.back - 0.15f);
    Block(m, k.trim, {0.0f, deck + 0.25f, cabRear - 0.5f}, {0.5f, 0.5f, 0.6f}, 0.05f);
    Strut(m, k.accent, pivot, tip, 0.24f);
    Strut(m, k.trim, pivot + Vector3(0, -0.1f, -0.6f), pivot + Vector3(0, 0.45f, -1.4f), 0.12f);  // ram
    Strut(m, k.chrome, tip, {0.0f, deck + 0.35f, f.back - 0.15f}, 0.03f);
    Block(m, k.chrome, {0.0f, deck + 0.28f, f.back - 0.15f}, {0.16f, 0.14f, 0.05f}, 0.02f);
    // Wheel lift folded under the tail.
    Strut(m, k.trim, {0.0f, f.sill + 0.1f, f.back + 0.3f}, {0.0f, f.sill + 0.1f, f.back - 0.45f}, 0.14f);
    Block(m, k.accent, {0.0f, f.sill + 0.1f, f.back - 0.5f}, {1.4f, 0.1f, 0.12f}, 0.02f);
    for (float s : {-1.0f, 1.0f}) Block(m, k.accent, {s * (f.hw + 0.005f), f.archTop + 0.2f, cabRear - 0.9f}, {0.02f, 0.1f, 2.2f});
    Lamps l;
    l.y = belt - 0.26f;
    l.frontZ = f.front;
    l.backZ = f.back;
    l.tailY = deck - 0.12f;
    l.tailHeight = 0.2f;
    l.bumperY = f.sill + 0.1f;
    l.half = f.hw;
    LightsAndBumpers(m, k, l);
}

// ---- Wheels --------------------------------------------------------------------------------------

// A tyre with tread round a spoked rim, axle along X, the rim's face toward +X. Shared by every
// wheel of its size.
std::shared_ptr<engine::Mesh> WheelMesh(float radius, float width, ModelBuilder& m,
                                        const MaterialPtr& rubber, const MaterialPtr& metal, const MaterialPtr& dark) {
    const float hw = width * 0.5f, rim = radius * 0.64f;
    MeshBuilder& t = m.With(rubber);
    // The tread blocks stand proud of the carcass by `lug` and reach the wheel's radius.
    const float g = 0.014f, d = 0.018f, lug = 0.01f, outer = radius - lug;
    const Vector2 tyre[] = {
        {-hw, rim},
        {-hw, outer * 0.86f},
        {-hw + 0.025f, outer * 0.96f},
        {-hw + 0.06f, outer},
        {-hw * 0.33f - g, outer},
        {-hw * 0.33f - g, outer - d},
        {-hw * 0.33f + g, outer - d},
        {-hw * 0.33f + g, outer},
        {hw * 0.33f - g, outer},
        {hw * 0.33f - g, outer - d},
        {hw * 0.33f + g, outer - d},
        {hw * 0.33f + g, outer},
        {hw - 0.06f, outer},
        {hw - 0.025f, outer * 0.96f},
        {hw, outer * 0.86f},
        {hw, rim},
    };
    t.Lathe(tyre, 28, true, 35.0f);
    // Tread blocks across the shoulders, so a turning wheel reads as turning.
    const int blocks = 22;
    for (int i = 0; i < blocks; ++i) {
        const float a = 360.0f * static_cast<float>(i) / blocks;
        t.SetPose(Vector3::Zero(), Quaternion::AngleAxis(a, Vector3::Right()));
        for (float s : {-1.0f, 1.0f}) t.Box({s * (hw * 0.62f), radius - lug, 0.0f}, {hw * 0.6f, lug * 2.0f, radius * 0.12f});
    }
    t.ResetPose();
    // Dark well behind the spokes.
    const Vector2 well[] = {{-hw * 0.5f, rim + 0.01f}, {-hw * 0.3f, rim + 0.01f}};
    m.With(dark).Lathe(well, 20, false);
    // Rim: a barrel, a raised lip, a hub with its cap and five spokes.
    MeshBuilder& r = m.With(metal);
    const Vector2 barrel[] = {{-hw * 0.3f, rim - 0.03f}, {-hw * 0.3f, rim + 0.005f}, {hw * 0.75f, rim + 0.005f},
                              {hw * 0.85f, rim + 0.03f}, {hw * 0.92f, rim + 0.03f}, {hw * 0.92f, rim - 0.03f}};
    r.Lathe(barrel, 24, true, 30.0f);
    const Vector2 hub[] = {{-hw * 0.3f, rim * 0.3f}, {hw * 0.55f, rim * 0.3f}, {hw * 0.72f, rim * 0.2f}, {hw * 0.78f, 0.0f}};
    r.Lathe(hub, 16, false, 40.0f);
    for (int i = 0; i < 5; ++i) {
        r.SetPose(Vector3::Zero(), Quaternion::AngleAxis(72.0f * static_cast<float>(i), Vector3::Right()));
        r.Box({hw * 0.5f, rim * 0.63f, 0.0f}, {0.05f, rim * 0.72f, rim * 0.22f}, 0.012f);
    }
    r.ResetPose();
    for (int i = 0; i < 5; ++i) {
        const float a = engine::Mathf::PI * 2.0f * (static_cast<float>(i) + 0.5f) / 5.0f;
        m.With(dark).Ball({hw * 0.6f, rim * 0.2f * std::cos(a), rim * 0.2f * std::sin(a)}, 0.018f, 6);
    }
    return m.Pieces().Build("Wheel");
}

struct WheelCache {
    std::map<std::pair<float, float>, std::shared_ptr<engine::Mesh>> meshes;
};

}  // namespace

float RideHeight(const vehicle::ChassisSpec& chassis) {
    return -MakeFrame(chassis).ground;
}

VehicleModel BuildVehicleModel(engine::SceneObject& parent, VehicleBody body, const vehicle::ChassisSpec& chassis,
                               const Color& paint, const Color& trim, bool wheels, bool liveDriver) {
    engine::Scene& scene = parent.GetScene();
    engine::Runtime& rt = scene.GetRuntime();
    VehicleModel out;
    Kit kit = MakeKit(rt, paint, trim);
    if (liveDriver) kit.liveDriver = &out.driver;
    const Frame frame = MakeFrame(chassis);
    ModelBuilder m;
    switch (body) {
        case VehicleBody::Van: Van(m, kit, frame); break;
        case VehicleBody::Pickup: Pickup(m, kit, frame); break;
        case VehicleBody::BoxTruck: BoxTruck(m, kit, frame); break;
        case VehicleBody::Bus: Bus(m, kit, frame); break;
        case VehicleBody::TowTruck: TowTruck(m, kit, frame); break;
    }
    out.body = m.Emit(parent, "Model");

    // The wheel: one mesh per size for the whole run, tyre, rim and the dark well in that order.
    const auto rubber = Lit(rt, {0.07f, 0.07f, 0.08f, 1.0f}, 0.12f);
    const auto metal = Lit(rt, {0.8f, 0.81f, 0.84f, 1.0f}, 0.85f);
    const auto dark = Lit(rt, {0.2f, 0.2f, 0.22f, 1.0f}, 0.3f);
    const float width = std::clamp(chassis.wheelRadius * 0.7f, 0.24f, 0.34f);
    auto& cache = rt.Process<WheelCache>().meshes;
    auto key = std::make_pair(chassis.wheelRadius, width);
    if (!cache.contains(key)) {
        ModelBuilder wm;
        cache[key] = WheelMesh(chassis.wheelRadius, width, wm, rubber, metal, dark);
    }
    const std::shared_ptr<engine::Mesh> wheel = cache[key];
    if (!wheels) return out;
    static constexpr const char* kNames[4] = {"WheelModelFL", "WheelModelFR", "WheelModelRL", "WheelModelRR"};
    for (int i = 0; i < 4; ++i) {
        const bool front = i < 2, right = i % 2 == 1;
        engine::SceneObject* w = scene.CreateObject(kNames[i], &parent.GetTransform());
        w->GetTransform().SetLocalPosition({(right ? 0.5f : -0.5f) * chassis.track, frame.hubY,
                                            (front ? 0.5f : -0.5f) * chassis.wheelBase});
        engine::SceneObject* tyre = scene.CreateObject("Tyre", &w->GetTransform());
        // The rim faces outward on both sides.
        if (!right) tyre->GetTransform().SetLocalRotation(Quaternion::AngleAxis(180.0f, Vector3::Up()));
        tyre->AddComponent<engine::MeshFilter>()->SetSharedMesh(wheel);
        tyre->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({rubber, dark, metal});
        out.wheels[static_cast<size_t>(i)] = w;
    }
    return out;
}

}  // namespace content::models
