/*
 * Lays skid marks behind one wheel while its vehicle is under control. Update() reads the wheel
 * collider and the throttle axis and passes them to Step(), which decides whether this frame marks
 * the ground. SkidMesh() then adds one quad, either to a shared pool or as an object of its own.
 * The skidding flag and lastPos carry the strip from one frame to the next, and a frame without a
 * mark ends it.
 */
#include "game/vehicles/skidMarks.h"

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicles/SkidMarkPool.h"
#include "game/vehicles/car.h"
#include "game/world/destroyAfter.h"
#include "packages/vehicle/CarController.h"

namespace game {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

bool skidMarks::Controlled() {
    if (car1) return car1->controlled;
    // The parent search runs once, even if it finds nothing; car1, when set, takes precedence.
    if (!lookedForPackage_) {
        lookedForPackage_ = true;
        package_ = GetObject().GetComponentInParent<vehicle::CarController>();
    }
    return package_ && package_->CanControl();
}

void skidMarks::Update() {
    if (!Controlled()) return;
    auto* wheel = GetComponent<engine::WheelCollider>();
    if (!wheel) {
        if (!warnedNoWheel_)
            GetLog().Warning("skidMarks on '" + GetObject().Name() + "' has no WheelCollider; no marks are made");
        warnedNoWheel_ = true;
        return;
    }
    engine::WheelHit contact;
    const bool grounded = wheel->GetGroundHit(contact);
    Step(grounded, contact, wheel->Rpm(), GetRuntime().Process<engine::Input>().GetAxis("Vertical"));
}

void skidMarks::Step(bool grounded, const engine::WheelHit& contact, float wheelRpm, float vertical) {
    // In the air the contact reads as none: no slip, no force, no ground.
    hit = grounded ? contact : engine::WheelHit{};
    currentfrictionValue = std::fabs(hit.sidewaysSlip);
    // Has to come before force is overwritten: a load falling from 3000 to 2500 gives 500.
    stress = force - hit.force;
    force = hit.force;
    // A second way to mark, without sideways slip: a rear wheel touching a collider, with forward
    // throttle and rpm below minToSlip.
    const bool spinning = wheelRpm < minToSlip && vertical > 0.0f && rear && static_cast<bool>(hit.collider);
    if (currentfrictionValue >= skidAt || spinning)
        SkidMesh();
    else
        skidding = false;
}

engine::SceneObject* skidMarks::SkidMesh() {
    const Quaternion r = Quaternion::Euler(GetTransform().EulerAngles());
    const Vector3 p = hit.point;
    // The 0.01 lift keeps the mark from flickering against the ground. The strip is twice
    // markWidth across.
    const Vector3 left = p + r * Vector3(-markWidth, 0.01f, 0.0f);
    const Vector3 right = p + r * Vector3(markWidth, 0.01f, 0.0f);
    std::vector<Vector3> v(4);
    if (skidding) {
        // The old right and left corners come first, so the new quad shares an edge with the last
        // one and leaves no gap.
        v = {lastPos[1], lastPos[0], left, right};
    } else {
        // A quad of no area that only seeds the strip.
        v = {right, left, left, right};
        skidding = true;
    }
    lastPos[0] = v[2];
    lastPos[1] = v[3];
    if (pooled) {
        // Looked up on the first pooled mark and then kept. The null returned below is the normal
        // result here, not a failure.
        if (!pool_) pool_ = &SkidMarkPool::Of(GetScene(), skidMaterial);
        pool_->Add({v[0], v[1], v[2], v[3]});
        return nullptr;
    }
    engine::SceneObject* mark = GetScene().CreateObject("Mark");
    auto mesh = std::make_shared<engine::Mesh>("Mark");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    mesh->RecalculateNormals();
    // Matches the corner order: u is 1 on the right, and v runs from 0 at the old edge to 1 at the
    // new.
    mesh->SetUv({Vector2(1, 0), Vector2(0, 0), Vector2(0, 1), Vector2(1, 1)});
    mark->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    mark->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(skidMaterial);
    mark->AddComponent<destroyAfter>();
    return mark;
}

}  // namespace game
