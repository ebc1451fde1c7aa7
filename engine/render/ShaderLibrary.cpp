/*
 * Owns shaders by name and picks the one to draw by walking fallbacks under the level-of-detail
 * limits. Limits are read on each Resolve, so a changed limit counts from the next call.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/core/Runtime.h"
#include "engine/render/BuiltinShaders.h"

namespace engine {

ShaderLibrary::ShaderLibrary(Runtime& runtime) : log_(runtime.GetLog()) {
    BuiltinShaders::AddTo(*this);
}

ShaderLibrary& ShaderLibrary::Of(Runtime& runtime) {
    return runtime.Process<ShaderLibrary>();
}

Shader* ShaderLibrary::Find(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second.get();
}

Shader& ShaderLibrary::Register(std::unique_ptr<Shader> shader) {
    auto& slot = shaders_[shader->Name()];
    // Replacing a shader destroys the old one, so pointers to it from Find or Resolve must not be
    // kept across this call.
    slot = std::move(shader);
    return *slot;
}

const Shader* ShaderLibrary::Resolve(std::string_view name) {
    const Shader* shader = Find(name);
    if (!shader) {
        if (reported_.insert(std::string(name)).second)
            log_.Error("Shader '" + std::string(name) + "' not found; objects using it are not drawn");
        return nullptr;
    }
    // Bounded walk: a fallback chain that loops gives up instead of spinning.
    for (int hops = 0; shader && hops < 16; ++hops) {
        // The limit itself is allowed: with a limit of 200, Lod() 200 passes and 300 goes to the
        // fallback.
        bool overOwn = shader->MaximumLOD() >= 0 && shader->Lod() > shader->MaximumLOD();
        bool overGlobal = globalMaximumLod_ >= 0 && shader->Lod() > globalMaximumLod_;
        if (!overOwn && !overGlobal) return shader;
        // A fallback name that is not registered ends the walk without a log line.
        shader = shader->Fallback().empty() ? nullptr : Find(shader->Fallback());
    }
    return nullptr;
}

}  // namespace engine
