#pragma once

namespace engine {

class TypeRegistry;

// The navigation behaviours with their execution order (the surface moves the agents before the
// behaviours that read them).
void RegisterNavTypes(TypeRegistry& registry);

}  // namespace engine
