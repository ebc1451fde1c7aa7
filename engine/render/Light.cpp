/*
 * Registers a light with its runtime's renderer on enable and unregisters it on disable.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

// Read from the transform on each call, so rotation needs no notification.
Vector3 Light::Direction() const {
    return GetTransform().Forward();
}

void Light::OnEnable() {
    Renderer::Of(GetRuntime()).Register(this);
}

void Light::OnDisable() {
    Renderer::Of(GetRuntime()).Unregister(this);
}

}  // namespace engine
