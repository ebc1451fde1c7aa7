/*
 * Keeps a scene object in step with its agent in a Detour crowd. Join adds the agent at the
 * object's position and Leave removes it; a crowd index of -1 means it is in no crowd.
 * SetDestination only records a request. BeforeStep carries outside moves of the transform into
 * the crowd and sends that request, and AfterStep reads back path state, remaining distance,
 * position and velocity. placed_ holds the position last written to the transform, which is how
 * the two tell an outside move from their own.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

namespace {

constexpr int kMaxCorners = 256;
// A transform write smaller than this is the agent's own placement read back.
constexpr float kMovedEpsilon = 1.0e-3f;

Vector3 Read(const float* v) {
    return {v[0], v[1], v[2]};
}

// Agents stand lower than the mesh, so a positive offset converts an object position to mesh
// height and a negative one converts back.
Vector3 Lift(const Vector3& v, float offset) {
    return {v.x, v.y + offset, v.z};
}

}  // namespace

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetSpeed(float speed) {
    // The field is stored even outside a crowd, where SendParameters does nothing; Join passes it
    // on later.
    speed_ = std::max(0.0f, speed);
    SendParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = std::max(0.0f, acceleration);
    SendParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    radius_ = std::max(0.01f, radius);
    SendParameters();
}

void NavMeshAgent::SetHeight(float height) {
    height_ = std::max(0.01f, height);
    SendParameters();
}

void NavMeshAgent::OnEnable() {
    if (NavMeshSurface* surface = NavMeshSurface::Of(GetScene())) surface->Register(*this);
}

void NavMeshAgent::OnDisable() {
    // Taken before Leave, which clears surface_.
    NavMeshSurface* surface = surface_.Get();
    Leave();
    if (surface) surface->Unregister(*this);
}

void NavMeshAgent::Join(NavMeshSurface& surface) {
    // Leaving first means that joining again, as Warp does, cannot hold two crowd slots. If no
    // slot is obtained below, crowdIndex_ stays at -1, which callers test.
    Leave();
    dtCrowd* crowd = surface.Crowd();
    if (!crowd) return;
    surface_ = &surface;
    placed_ = GetObject().GetTransform().Position();
    const Vector3 start = Lift(placed_, surface.Mesh().HeightOffset());
    dtCrowdAgentParams params{};
    params.radius = radius_;
    params.height = height_;
    params.maxAcceleration = acceleration_;
    params.maxSpeed = speed_;
    // Both ranges scale with the radius: 0.5 gives 6 and 15. SendParameters repeats the same
    // factors, so change them together.
    params.collisionQueryRange = radius_ * 12.0f;
    params.pathOptimizationRange = radius_ * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    const float at[3] = {start.x, start.y, start.z};
    const int index = crowd->addAgent(at, &params);
    if (index < 0) {
        GetLog().Warning("NavMeshAgent " + GetObject().Name() + ": the crowd is full (" +
                         std::to_string(NavMeshSurface::kMaxAgents) + " agents); it stays put");
        surface_ = nullptr;
        return;
    }
    crowdIndex_ = index;
    // An agent off the mesh keeps its slot; the flag limits this warning to one per component.
    if (crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID && !offMeshWarned_) {
        offMeshWarned_ = true;
        GetLog().Warning("NavMeshAgent " + GetObject().Name() + " is not on the navigation mesh");
    }
    // A destination set before joining, or kept from an earlier crowd, goes out on the next
    // BeforeStep.
    if (hasDestination_) requestUnsent_ = true;
}

// The destination is left alone, so a later Join can ask for it again.
void NavMeshAgent::Leave() {
    if (crowdIndex_ >= 0 && surface_ && surface_->Crowd()) surface_->Crowd()->removeAgent(crowdIndex_);
    crowdIndex_ = -1;
    surface_ = nullptr;
    velocity_ = Vector3::Zero();
}

void NavMeshAgent::SendParameters() {
    if (crowdIndex_ < 0 || !surface_ || !surface_->Crowd()) return;
    dtCrowd* crowd = surface_->Crowd();
    // Starts from a copy of the current parameters so that the update flags, separation weight and
    // avoidance type set in Join are kept.
    dtCrowdAgentParams params = crowd->getAgent(crowdIndex_)->params;
    params.radius = radius_;
    params.height = height_;
    params.maxAcceleration = acceleration_;
    params.maxSpeed = speed_;
    params.collisionQueryRange = radius_ * 12.0f;
    params.pathOptimizationRange = radius_ * 30.0f;
    crowd->updateAgentParameters(crowdIndex_, &params);
}

// True means the request was accepted, not that a path exists; that shows in the path status after
// later steps. Without a baked mesh any target is accepted and waits.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    hasDestination_ = true;
    hasPath_ = false;
    remainingDistance_ = Mathf::Infinity;
    if (surface_ && surface_->Mesh().IsBaked()) {
        Vector3 onMesh;
        const Vector3 e = surface_->Mesh().SearchExtents();
        // The largest half extent serves as the radius: extents of 1.5, 2 and 1.5 search within 2.
        if (!surface_->Mesh().SamplePosition(target, std::max({e.x, e.y, e.z}), onMesh)) {
            pathPending_ = false;
            pathStatus_ = NavMeshPathStatus::PathInvalid;
            requestUnsent_ = false;
            return false;
        }
    }
    pathPending_ = true;
    requestUnsent_ = true;
    return true;
}

// Needs a valid crowd index, surface and crowd, which BeforeStep checks before calling.
void NavMeshAgent::SendDestination() {
    requestUnsent_ = false;
    dtCrowd* crowd = surface_->Crowd();
    const NavMesh& mesh = surface_->Mesh();
    const Vector3 e = mesh.SearchExtents();
    const float extents[3] = {e.x, e.y, e.z};
    const float target[3] = {destination_.x, destination_.y, destination_.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Uses the crowd's own filter so that the target polygon is one the crowd may walk on.
    mesh.Query()->findNearestPoly(target, extents, crowd->getFilter(0), &ref, nearest);
    if (!ref || !crowd->requestMoveTarget(crowdIndex_, ref, nearest)) {
        pathPending_ = false;
        hasPath_ = false;
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        remainingDistance_ = Mathf::Infinity;
        return;
    }
    pathPending_ = true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    ResetPath();
    // Must come before Join, which reads the start position from the transform.
    GetObject().GetTransform().SetPosition(position);
    if (!surface_) return false;
    // Join clears surface_ through Leave before setting it again, so the surface is held by
    // reference across the call.
    NavMeshSurface& surface = *surface_;
    Join(surface);
    if (crowdIndex_ < 0) return false;
    const dtCrowdAgent* agent = surface.Crowd()->getAgent(crowdIndex_);
    // The crowd snaps a new agent to the mesh, so the object is moved to where the agent really
    // is.
    placed_ = Lift(Read(agent->npos), -surface.Mesh().HeightOffset());
    GetObject().GetTransform().SetPosition(placed_);
    return agent->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    requestUnsent_ = false;
    pathPending_ = false;
    hasPath_ = false;
    remainingDistance_ = Mathf::Infinity;
    if (crowdIndex_ >= 0 && surface_ && surface_->Crowd()) Stop(false);
}

void NavMeshAgent::Stop(bool placeOnEnd) {
    dtCrowd* crowd = surface_->Crowd();
    dtCrowdAgent* agent = crowd->getEditableAgent(crowdIndex_);
    if (placeOnEnd && agent->corridor.getPathCount() > 0) {
        // Slides the agent along its corridor to the target, so that it ends exactly there and not
        // just within the tolerance.
        agent->corridor.movePosition(agent->corridor.getTarget(), surface_->Mesh().Query(), crowd->getFilter(0));
        dtVcopy(agent->npos, agent->corridor.getPos());
    }
    crowd->resetMoveTarget(crowdIndex_);
    // Dropping the target alone would leave the old velocity, and the agent would coast on while
    // slowing down.
    dtVset(agent->vel, 0.0f, 0.0f, 0.0f);
    dtVset(agent->dvel, 0.0f, 0.0f, 0.0f);
    dtVset(agent->nvel, 0.0f, 0.0f, 0.0f);
    velocity_ = Vector3::Zero();
}

void NavMeshAgent::BeforeStep() {
    if (crowdIndex_ < 0 || !surface_ || !surface_->Crowd()) return;
    dtCrowd* crowd = surface_->Crowd();
    dtCrowdAgent* agent = crowd->getEditableAgent(crowdIndex_);
    const Vector3 now = GetObject().GetTransform().Position();
    if ((now - placed_).Magnitude() > kMovedEpsilon) {
        // Moved from outside: follow along the mesh from where the agent was.
        const Vector3 lifted = Lift(now, surface_->Mesh().HeightOffset());
        const float to[3] = {lifted.x, lifted.y, lifted.z};
        if (agent->corridor.getPathCount() > 0) {
            agent->corridor.movePosition(to, surface_->Mesh().Query(), crowd->getFilter(0));
            dtVcopy(agent->npos, agent->corridor.getPos());
        } else {
            NavMeshSurface& surface = *surface_;
            // Saved because Join requests again whenever hasDestination_ is set, and that stays
            // set after arrival. Without this, pushing an agent that had already arrived would
            // send it off once more.
            const bool resend = hasDestination_ && (hasPath_ || pathPending_);
            Join(surface);
            if (crowdIndex_ < 0) return;
            requestUnsent_ = resend;
            // Join may have been given a different slot, so the old pointer no longer applies.
            agent = crowd->getEditableAgent(crowdIndex_);
        }
        placed_ = Lift(Read(agent->npos), -surface_->Mesh().HeightOffset());
        GetObject().GetTransform().SetPosition(placed_);
    }
    // Sent after the move above, so the path starts from the new position.
    if (requestUnsent_) SendDestination();
}

void NavMeshAgent::AfterStep(float dt) {
    if (crowdIndex_ < 0 || !surface_ || !surface_->Crowd()) return;
    dtCrowd* crowd = surface_->Crowd();
    const dtCrowdAgent* agent = crowd->getAgent(crowdIndex_);
    if (!agent->active || agent->state == DT_CROWDAGENT_STATE_INVALID) return;

    if (hasDestination_ && pathPending_) {
        switch (agent->targetState) {
            case DT_CROWDAGENT_TARGET_VALID:
                pathPending_ = false;
                hasPath_ = true;
                break;
            case DT_CROWDAGENT_TARGET_FAILED:
                pathPending_ = false;
                hasPath_ = false;
                pathStatus_ = NavMeshPathStatus::PathInvalid;
                remainingDistance_ = Mathf::Infinity;
                break;
            // Any other state means the crowd is still working on the request, so it stays
            // pending.
            default:
                break;
        }
    }
    if (hasPath_ && agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
        pathStatus_ = agent->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
        float corners[kMaxCorners * 3];
        int count = 0;
        surface_->Mesh().Query()->findStraightPath(agent->npos, agent->corridor.getTarget(), agent->corridor.getPath(),
                                                   agent->corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                                   kMaxCorners);
        // Sums the legs from the agent's position: corners (0, 0, 0), (3, 0, 0) and (3, 0, 4) seen
        // from the origin give 7.
        float remaining = 0.0f;
        Vector3 from = Read(agent->npos);
        for (int i = 0; i < count; ++i) {
            const Vector3 corner = Read(corners + i * 3);
            remaining += (corner - from).Magnitude();
            from = corner;
        }
        remainingDistance_ = remaining;
        // A partial path ends on the mesh's edge, which the crowd keeps the agent a little off: once
        // it stands still that close, it is as near as it will get.
        const Vector3 v = Read(agent->vel);
        // The horizontal speed is compared squared, so 0.01 means slower than 0.1 per second.
        const bool stuckAtEdge = agent->partial && remaining <= radius_ * 2.0f + kArrivalTolerance &&
                                 v.x * v.x + v.z * v.z < 0.01f;
        // A stopping distance above the tolerance halts the agent early: it stays where it is and
        // keeps its real remaining distance. Only on the end point, or stuck at the edge, does the
        // distance become 0.
        if (remaining <= std::max(stoppingDistance_, kArrivalTolerance) || stuckAtEdge) {
            const bool onEnd = remaining <= kArrivalTolerance || stuckAtEdge;
            Stop(remaining <= kArrivalTolerance);
            hasPath_ = false;
            if (onEnd) remainingDistance_ = 0.0f;
        }
    }

    // Read again because Stop may have moved the agent and cleared its velocity.
    agent = crowd->getAgent(crowdIndex_);
    Transform& transform = GetObject().GetTransform();
    placed_ = Lift(Read(agent->npos), -surface_->Mesh().HeightOffset());
    velocity_ = Read(agent->vel);
    if (updateRotation_ && dt > 0.0f) {
        const Vector3 flat(velocity_.x, 0.0f, velocity_.z);
        // Below this speed the direction is too unsteady to turn towards, so the rotation stays as
        // it is. Height is left out so that slopes do not tilt the object.
        if (flat.Magnitude() > 0.1f) {
            const Quaternion facing = Quaternion::LookRotation(flat, Vector3::Up());
            transform.SetPositionAndRotation(placed_, Quaternion::RotateTowards(transform.Rotation(), facing, angularSpeed_ * dt));
            return;
        }
    }
    transform.SetPosition(placed_);
}

}  // namespace engine
