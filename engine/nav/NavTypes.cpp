/*
 * Registers the navigation behaviours by name; the surface gets its own execution order, the agent
 * keeps the registry's default.
 */
#include "engine/nav/NavTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& registry) {
    registry.Register<NavMeshSurface>("NavMeshSurface").ExecutionOrder(NavMeshSurface::kExecutionOrder);
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
