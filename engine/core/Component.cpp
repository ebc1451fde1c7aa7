/*
 * Forwards each call to the owning scene object, so none may be made before object_ is set.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }
const std::string& Component::Name() const { return object_->Name(); }
Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }

}  // namespace engine
