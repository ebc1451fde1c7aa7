#pragma once

namespace engine {

class Collider;
struct Collision;

// Mixed into a Behaviour to hear its object's contacts. Every component of the object that
// implements this gets the call, and so do those on the object of the rigid body the collider
// moves with. Like the reference engine, disabled behaviours are called too (so they can enable
// themselves in response); destroyed ones are not. A callback may destroy or deactivate objects,
// including the other one; the arguments are borrowed for the call only.
class PhysicsReceiver {
  public:
    virtual ~PhysicsReceiver() = default;
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // A joint of this object broke under `breakForce` and is being destroyed.
    virtual void OnJointBreak(float) {}
};

}  // namespace engine
