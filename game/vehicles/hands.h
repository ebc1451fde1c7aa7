#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class SteeringWheelRotation;

// On the driver's body (with an Animator): keeps the hands on the steering wheel. Each frame the wheel
// angle of the SteeringWheelRotation on this object or a parent (clamped to +-340 degrees) moves the
// hand goals leftIkTarget / rightIkTarget through the grip poses 2 to 5 on the wheel, so the hands cross
// over and re-grip as the wheel turns, and sets the animator's "rightOpen" / "leftOpen" flags while a
// hand lets go. In the animator's inverse-kinematics pass the hands reach for their goals and the
// elbows bend toward hintLeft / hintRight. Goal 1 of each hand and its grip poses 3 and 5 must share
// one parent: their local poses are combined. A missing animator, steering wheel, target or flag
// is logged once and that part is skipped.
class hands : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;
    float ikWeightLeft1 = 1.0f;
    float ikWeightRight1 = 1.0f;
    engine::Ref<engine::SceneObject> leftIkTarget, leftIkTarget2, leftIkTarget3, leftIkTarget4, leftIkTarget5;
    engine::Ref<engine::SceneObject> rightIkTarget, rightIkTarget2, rightIkTarget3, rightIkTarget4, rightIkTarget5;
    engine::Ref<engine::SceneObject> hintLeft, hintRight;
    // Degrees.
    float steerangle = 0.0f;
    float rightHandAngle = 0.0f;
    float leftHandAngle = 0.0f;
    float test = 0.0f;
    engine::Quaternion rightHandDefaulRot;
    engine::Vector3 rightHandDefaultPos;
    engine::Quaternion leftHandDefaulRot;
    engine::Vector3 leftHandDefaultPos;
    engine::Quaternion rightHandDefaulRot3;
    engine::Vector3 rightHandDefaultPos3;
    engine::Quaternion leftHandDefaulRot3;
    engine::Vector3 leftHandDefaultPos3;
    engine::Quaternion rightHandDefaulRot5;
    engine::Vector3 rightHandDefaultPos5;
    engine::Quaternion leftHandDefaulRot5;
    engine::Vector3 leftHandDefaultPos5;

    void Start() override;
    void Update() override;
    // The inverse-kinematics pass; the animator calls it after each of its steps.
    void OnAnimatorIK(int layerIndex);

  private:
    void RightHand(float s);
    void LeftHand(float s);
    void Flag(const char* name, bool value);

    engine::Ref<SteeringWheelRotation> wheel_;
    bool ready_ = false;
    bool hasRightFlag_ = false;
    bool hasLeftFlag_ = false;
};

}  // namespace game
