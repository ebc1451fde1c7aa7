#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshSurface;

// Moves its object over the scene's navigation mesh (NavMeshSurface) toward a destination: it
// speeds up by Acceleration to Speed, turns to face where it goes at AngularSpeed, keeps Radius clear
// of other agents and stops StoppingDistance short of the end of its path. The object's origin is the
// agent's foot on the mesh. Moving the object by other means (a transform write) moves the agent there,
// kept on the mesh. Speeds in metres (degrees) per second of game time.
class NavMeshAgent : public Behaviour {
  public:
    // The end of the path counts as reached this close (metres): the agent is placed on it and its
    // remaining distance reads 0.
    static constexpr float kArrivalTolerance = 0.15f;

    ~NavMeshAgent() override;

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance < 0.0f ? 0.0f : distance; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    // Whether the agent turns its object to face its velocity (default true).
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    // Asks for a path to `target`: pending until the mesh answers (the next frame, or the surface's
    // first frame). False, with PathInvalid, when no mesh is near `target`.
    bool SetDestination(const Vector3& target);
    const Vector3& Destination() const { return destination_; }
    // Along the path from the agent to its end; infinite while a path is pending or when there is none.
    float RemainingDistance() const { return remainingDistance_; }
    bool PathPending() const { return pathPending_; }
    NavMeshPathStatus PathStatus() const { return pathStatus_; }
    // A path is being followed (not yet reached).
    bool HasPath() const { return hasPath_; }
    Vector3 Velocity() const { return velocity_; }
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }
    // Puts the agent at `position` (kept on the mesh) and drops its path.
    bool Warp(const Vector3& position);
    // Drops the path; the agent stops where it is.
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

    // Engine-internal, from NavMeshSurface::Update around the crowd's step.
    void Join(NavMeshSurface& surface);
    void Leave();
    void BeforeStep();
    void AfterStep(float dt);

  private:
    void SendParameters();
    void SendDestination();
    void Stop(bool placeOnEnd);

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool updateRotation_ = true;

    Ref<NavMeshSurface> surface_;
    int crowdIndex_ = -1;
    bool offMeshWarned_ = false;
    Vector3 placed_;  // where the agent last put its object

    Vector3 destination_;
    bool hasDestination_ = false;
    bool requestUnsent_ = false;
    bool pathPending_ = false;
    bool hasPath_ = false;
    float remainingDistance_ = Mathf::Infinity;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
    Vector3 velocity_;
};

}  // namespace engine
