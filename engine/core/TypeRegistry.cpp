#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace detail {
void ReportBadMessageArgument(Behaviour& receiver, const std::string& message) {
    receiver.GetRuntime().GetLog().Error("SendMessage " + message + ": the argument does not fit the receiver on '" +
                                         receiver.Name() + "'");
}
}  // namespace detail

const BehaviourType* TypeRegistry::Find(std::type_index type) const {
    auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second.get();
}

const BehaviourType* TypeRegistry::FindByName(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

std::string TypeRegistry::DefaultName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Keep the class name only: "game::GameplayController" -> "GameplayController".
    auto colon = name.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
