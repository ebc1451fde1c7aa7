#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in the pose they had when the joint was built.
class FixedJoint : public Joint {
  protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) override;
};

}  // namespace engine
