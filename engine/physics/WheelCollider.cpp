#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Below this contact speed the tyre uses static friction in full; above kDynamicSpeed only the
// friction curves (the two blend in between).
constexpr float kStaticSpeed = 0.5f;
constexpr float kDynamicSpeed = 2.0f;
// Slip ratios and angles divide by the rolling speed; this keeps them finite near standstill.
constexpr float kMinSlipSpeed = 0.5f;
// Share of the distance back to the static-friction anchor recovered per step.
constexpr float kAnchorGain = 0.2f;
// Farther than this from its anchor, a tyre has slid: the anchor starts again under it.
constexpr float kAnchorReset = 0.1f;

float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// Spreads the body's mass over its grounded-or-not wheels so that they balance about the centre
// of mass: the least-squares split closest to an even one with zero moment in the ground plane.
void ComputeSprungMasses(Rigidbody& body, const std::vector<WheelCollider*>& wheels, std::vector<float>& out,
                         const std::vector<Vector3>& mounts) {
    size_t n = wheels.size();
    out.assign(n, 0.0f);
    if (n == 0) return;
    float mass = body.Mass();
    float even = mass / static_cast<float>(n);
    Quaternion inv = Quaternion::Inverse(body.Rotation());
    Vector3 com = body.WorldCenterOfMass();
    std::vector<double> x(n), z(n);
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector3 p = inv * (mounts[i] - com);
        x[i] = p.x;
        z[i] = p.z;
        sx += x[i];
        sz += z[i];
        sxx += x[i] * x[i];
        szz += z[i] * z[i];
        sxz += x[i] * z[i];
    }
    double N = static_cast<double>(n);
    // m_i = even + l0 + l1 x_i + l2 z_i, with sum m = mass, sum m x = 0, sum m z = 0.
    double a[3][3] = {{N, sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    double b[3] = {0, -even * sx, -even * sz};
    auto det3 = [](double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    double l[3] = {0, 0, 0};
    double d = det3(a);
    if (std::fabs(d) > 1e-9) {
        for (int k = 0; k < 3; ++k) {
            double m[3][3];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] = c == k ? b[r] : a[r][c];
            l[k] = det3(m) / d;
        }
    } else if (std::fabs(N * szz - sz * sz) > 1e-9) {
        // Wheels in a line along the body: balance front to back only.
        double dd = N * szz - sz * sz;
        l[0] = (b[0] * szz - sz * b[2]) / dd;
        l[2] = (N * b[2] - sz * b[0]) / dd;
    }
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        double m = even + l[0] + l[1] * x[i] + l[2] * z[i];
        out[i] = static_cast<float>(std::max(0.0, m));
        total += out[i];
    }
    // A centre of mass outside the wheels gives negative shares; what is left is scaled back up.
    if (total > 0)
        for (float& m : out) m = static_cast<float>(m * mass / total);
}

}  // namespace

void WheelCollider::SetRadius(float radius) {
    if (!(radius > 0.0f)) {
        GetRuntime().GetLog().Error("WheelCollider radius must be positive on '" + GetObject().Name() + "'");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void WheelCollider::SetWheelMass(float mass) {
    if (!(mass > 0.0f)) {
        GetRuntime().GetLog().Error("WheelCollider mass must be positive on '" + GetObject().Name() + "'");
        return;
    }
    wheelMass_ = mass;
}

void WheelCollider::SetSuspensionDistance(float distance) {
    suspensionDistance_ = std::max(0.0f, distance);
}

void WheelCollider::SetSuspensionSpring(const JointSpring& spring) {
    suspensionSpring_ = spring;
    suspensionSpring_.spring = std::max(0.0f, spring.spring);
    suspensionSpring_.damper = std::max(0.0f, spring.damper);
    suspensionSpring_.targetPosition = Mathf::Clamp01(spring.targetPosition);
}

float WheelCollider::Rpm() const {
    return angularVelocity_ * 60.0f / (2.0f * Mathf::PI);
}

std::unique_ptr<btCollisionShape> WheelCollider::BuildShape(const Vector3&) {
    // Only meets triggers: the wheel itself pushes through rays.
    return std::make_unique<btSphereShape>(radius_);
}

Collider* WheelCollider::GroundCollider() const {
    return grounded_ ? ground_.Get() : nullptr;
}

Vector3 WheelCollider::MountPoint() const {
    // On a body: where the body's last sync put the mount (the relative pose is refreshed every
    // step), which spares walking the transforms for every wheel.
    if (Rigidbody* body = AttachedRigidbody()) return body->Position() + body->Rotation() * RelativePosition();
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * Vector3::Scale(Center(), t.LossyScale());
}

Vector3 WheelCollider::BodyUp() const {
    if (Rigidbody* body = AttachedRigidbody()) return body->Rotation() * Vector3::Up();
    return GetTransform().Up();
}

const Quaternion& WheelCollider::SteerAndSpin() const {
    if (steerAngle_ != turnedSteer_ || spinAngle_ != turnedSpin_) {
        turnedSteer_ = steerAngle_;
        turnedSpin_ = spinAngle_;
        turn_ = Quaternion::AngleAxis(steerAngle_, Vector3::Up()) * Quaternion::AngleAxis(spinAngle_, Vector3::Right());
    }
    return turn_;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    position = MountPoint() - BodyUp() * (suspensionDistance_ - compression_);
    Rigidbody* body = AttachedRigidbody();
    Quaternion mount = body ? body->Rotation() * RelativeRotation() : GetTransform().Rotation();
    rotation = mount * SteerAndSpin();
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::SimulateBody(Rigidbody& body, PhysicsWorld& world, float dt) {
    const auto& wheels = body.Wheels();
    Vector3 up = body.Rotation() * Vector3::Up();
    std::vector<Vector3> mounts;
    mounts.reserve(wheels.size());
    // One broadphase query for all the body's rays, then each ray meets only what it found.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (WheelCollider* w : wheels) {
        Vector3 mount = w->MountPoint();
        mounts.push_back(mount);
        for (const Vector3& end : {mount, mount - up * (w->suspensionDistance_ + w->radius_)}) {
            low.setMin(ToBullet(end));
            high.setMax(ToBullet(end));
        }
    }
    const auto& ground = world.WheelGroundCandidates(body, low, high);
    int grounded = 0;
    for (size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->CastSuspension(world, ground, mounts[i], up);
        if (wheels[i]->grounded_) ++grounded;
    }
    std::vector<float> sprung;
    ComputeSprungMasses(body, wheels, sprung, mounts);
    for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->sprungMass_ = sprung[i];

    btRigidBody& rb = *body.Bullet();
    bool drive = false;
    for (WheelCollider* w : wheels) drive = drive || w->motorTorque_ != 0.0f;
    if (drive && !rb.isActive()) rb.activate();
    bool pushes = rb.isActive() && rb.getInvMass() > 0;
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* w = wheels[i];
        if (pushes && w->grounded_)
            w->ApplyForces(body, up, grounded, dt);
        else
            w->SpinFree(dt);
        // The trigger sensor sits where the wheel is.
        Vector3 centre = mounts[i] - up * (w->suspensionDistance_ - w->compression_);
        w->PlaceObject(ToBullet(centre, Quaternion::Identity()));
    }
}

void WheelCollider::CastSuspension(PhysicsWorld& world, const std::vector<const btCollisionObject*>& candidates,
                                   const Vector3& mount, const Vector3& up) {
    float reach = suspensionDistance_ + radius_;
    btVector3 from = ToBullet(mount);
    btVector3 to = ToBullet(mount - up * reach);
    btVector3 point, normal;
    float fraction = 0.0f;
    Collider* ground = nullptr;
    if (!world.WheelRay(candidates, from, to, GetObject().Layer(), point, normal, fraction, ground)) {
        grounded_ = false;
        bottomedOut_ = false;
        compression_ = 0.0f;
        ground_.Reset();
        anchored_ = false;
        return;
    }
    float centerDrop = fraction * reach - radius_;
    bottomedOut_ = centerDrop < 0.0f;
    compression_ = suspensionDistance_ - Mathf::Clamp(centerDrop, 0.0f, suspensionDistance_);
    grounded_ = true;
    ground_ = ground;
    hit_.point = FromBullet(point);
    hit_.normal = FromBullet(normal);
    hit_.collider = ground;
}

void WheelCollider::SpinFree(float dt) {
    float inertia = 0.5f * wheelMass_ * radius_ * radius_;
    float w = angularVelocity_ + (motorTorque_ - wheelDampingRate_ * angularVelocity_) / inertia * dt;
    float brake = brakeTorque_ / inertia * dt;
    if (std::fabs(w) <= brake)
        w = 0.0f;
    else
        w -= Sign(w) * brake;
    // A parked body asleep on its wheels: they stand still and keep their last load.
    Rigidbody* body = AttachedRigidbody();
    if (grounded_ && body && !body->Bullet()->isActive()) w = 0.0f;
    angularVelocity_ = w;
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
    if (!grounded_) hit_.force = 0.0f;
}

void WheelCollider::ApplyForces(Rigidbody& body, const Vector3& up, int groundedWheels, float dt) {
    btRigidBody& rb = *body.Bullet();
    btVector3 P = ToBullet(hit_.point);
    btVector3 n = ToBullet(hit_.normal);
    btVector3 bUp = ToBullet(up);
    btVector3 com = rb.getCenterOfMassPosition();

    // Tyre axes on the ground plane, turned by the steering.
    Vector3 wheelForward =
        GetTransform().Rotation() * (Quaternion::AngleAxis(steerAngle_, Vector3::Up()) * Vector3::Forward());
    btVector3 fwd = ToBullet(wheelForward);
    fwd -= n * fwd.dot(n);
    if (fwd.length2() < 1e-8) fwd = n.cross(btVector3(1, 0, 0)).cross(n);
    fwd.normalize();
    btVector3 side = n.cross(fwd).normalized();

    Rigidbody* groundBody = ground_ ? ground_->AttachedRigidbody() : nullptr;
    btRigidBody* grb = groundBody && !groundBody->IsKinematic() ? groundBody->Bullet() : nullptr;
    btVector3 v = rb.getVelocityInLocalPoint(P - com);
    if (groundBody)
        v -= groundBody->Bullet()->getVelocityInLocalPoint(P -
                                                           groundBody->Bullet()->getCenterOfMassPosition());

    // The wheels share the body: each acts on its part of the mass seen at its contact.
    float share = 1.0f / static_cast<float>(std::max(groundedWheels, 1));
    auto massAlong = [&](const btVector3& dir) {
        btScalar denominator = rb.computeImpulseDenominator(P, dir);
        return denominator > 0 ? static_cast<float>(share / denominator) : 0.0f;
    };

    // Suspension: the sprung weight, plus the spring about the rest point, plus the damper.
    Vector3 gravity = body.UseGravity() ? body.GetRuntime().Process<Physics>().Gravity() : Vector3::Zero();
    btVector3 g = ToBullet(gravity);
    float weight = sprungMass_ * static_cast<float>(std::max<btScalar>(0, -g.dot(bUp)));
    float compressionSpeed = static_cast<float>(-v.dot(bUp));
    float rest = suspensionSpring_.targetPosition * suspensionDistance_;
    float load = weight + suspensionSpring_.spring * (compression_ - rest) +
                 suspensionSpring_.damper * compressionSpeed;
    if (bottomedOut_ && compressionSpeed > 0.0f) load += massAlong(bUp) * compressionSpeed / dt;
    load = std::max(0.0f, load);

    float vLong = static_cast<float>(v.dot(fwd));
    float vLat = static_cast<float>(v.dot(side));
    float gLong = static_cast<float>(g.dot(fwd));
    float gLat = static_cast<float>(g.dot(side));
    float mLong = massAlong(fwd);
    float mLat = massAlong(side);

    // Distance from the static-friction anchor, when there is one on this ground.
    btVector3 anchorError(0, 0, 0);
    Collider* ground = ground_.Get();
    if (anchored_ && anchorGround_.Get() == ground) {
        btVector3 anchor =
            groundBody ? groundBody->Bullet()->getWorldTransform() * ToBullet(anchorLocal_) : ToBullet(anchorLocal_);
        anchorError = P - anchor;
        if (anchorError.length() > kAnchorReset) anchored_ = false;
    } else {
        anchored_ = false;
    }
    float eLong = anchored_ ? static_cast<float>(anchorError.dot(fwd)) : 0.0f;
    float eLat = anchored_ ? static_cast<float>(anchorError.dot(side)) : 0.0f;

    // Longitudinal: a braked wheel that can be held locks; otherwise it rolls with the road
    // unless that needs more grip than the tyre has, and then it slips along the curve.
    float r = radius_;
    float inertia = 0.5f * wheelMass_ * r * r;
    float drive = motorTorque_ - wheelDampingRate_ * angularVelocity_;
    float gripLong = forwardFriction_.extremumValue * forwardFriction_.stiffness * load;
    float vPredLong = vLong + gLong * dt;
    float fx = 0.0f;
    bool locked = false;
    if (brakeTorque_ > 0.0f && mLong > 0.0f) {
        float stick = -mLong * (vPredLong + kAnchorGain * eLong / dt) / dt;
        float force = stick;
        if (std::fabs(stick) > gripLong) {
            float slip = std::fabs(vLong) / std::max(std::fabs(vLong), kMinSlipSpeed);
            force = Sign(stick) * forwardFriction_.Evaluate(slip) * load;
        }
        float holding = -angularVelocity_ * inertia / dt - drive + force * r;
        if (std::fabs(holding) <= brakeTorque_) {
            locked = true;
            fx = force;
            angularVelocity_ = 0.0f;
        }
    }
    if (!locked) {
        float tendency = angularVelocity_ + drive / inertia * dt;
        float brakeDir = Sign(angularVelocity_ != 0.0f ? angularVelocity_ : tendency);
        float brake = -brakeDir * brakeTorque_;
        float rolling = mLong > 0.0f
                            ? (r * angularVelocity_ - vPredLong + r * (drive + brake) * dt / inertia) /
                                  (dt * (1.0f / mLong + r * r / inertia))
                            : 0.0f;
        if (std::fabs(rolling) <= gripLong) {
            fx = rolling;
        } else {
            float slip = (angularVelocity_ * r - vLong) / std::max(std::fabs(vLong), kMinSlipSpeed);
            fx = Sign(rolling) * forwardFriction_.Evaluate(slip) * load;
        }
        float w = angularVelocity_ + (drive + brake - fx * r) / inertia * dt;
        if (brakeDir != 0.0f && w * brakeDir < 0.0f && brakeTorque_ > 0.0f)
            w = 0.0f;  // a brake never reverses
        angularVelocity_ = w;
    }

    // Lateral: cancel the sideways motion (back to the anchor when slow), capped by the grip:
    // the full static grip at a standstill, the sideways curve at speed.
    float stickLat = -mLat * ((vLat + gLat * dt) + kAnchorGain * eLat / dt) / dt;
    float speed = std::max(std::fabs(vLong), std::fabs(vLat));
    float blend = Mathf::Clamp01((speed - kStaticSpeed) / (kDynamicSpeed - kStaticSpeed));
    float slipAngle = std::atan2(std::fabs(vLat), std::max(std::fabs(vLong), kMinSlipSpeed));
    float gripLat = sidewaysFriction_.extremumValue * sidewaysFriction_.stiffness * load;
    float limit = Mathf::Lerp(gripLat, sidewaysFriction_.Evaluate(slipAngle) * load, blend);
    float fy = Mathf::Clamp(stickLat, -limit, limit);

    // Both directions share one friction circle.
    float grip = std::max(gripLong, gripLat);
    float total = std::sqrt(fx * fx + fy * fy);
    if (total > grip && total > 0.0f) {
        fx *= grip / total;
        fy *= grip / total;
    }

    btVector3 force = bUp * load + fwd * fx + side * fy;
    btVector3 at = P + bUp * forceAppPointDistance_;
    rb.applyForce(force, at - com);
    if (grb) {
        grb->applyForce(-force, P - grb->getCenterOfMassPosition());
        grb->activate();
    }

    // Keep the anchor while holding; let it slide along with the tyre in any direction that moves.
    bool holdLong = locked;
    bool holdLat = blend == 0.0f && std::fabs(fy) < limit;
    btVector3 anchor = anchored_ ? P - anchorError : P;
    if (anchored_) {
        if (!holdLong) anchor += fwd * anchorError.dot(fwd);
        if (!holdLat) anchor += side * anchorError.dot(side);
        anchor += n * anchorError.dot(n);
    }
    anchored_ = holdLong || holdLat;
    anchorGround_ = ground;
    anchorLocal_ = FromBullet(groundBody ? groundBody->Bullet()->getWorldTransform().inverse() * anchor : anchor);

    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
    hit_.force = load;
    hit_.forwardDir = FromBullet(fwd);
    hit_.sidewaysDir = FromBullet(side);
    hit_.forwardSlip = (vLong - angularVelocity_ * r) / std::max(std::fabs(vLong), kMinSlipSpeed);
    hit_.sidewaysSlip = std::atan2(vLat, std::max(std::fabs(vLong), kMinSlipSpeed));
}

}  // namespace engine
