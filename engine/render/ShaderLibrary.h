#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"

namespace engine {

class Runtime;
class Log;

// The shaders of one runtime by name (exact spelling), starting with the built-ins (see BuiltinShaders).
// Kept per runtime because level-of-detail limits are game settings.
class ShaderLibrary {
  public:
    explicit ShaderLibrary(Runtime& runtime);

    static ShaderLibrary& Of(Runtime& runtime);

    // nullptr when no shader has this name.
    Shader* Find(std::string_view name) const;
    // Adds a shader or replaces the one of the same name; returns the one kept.
    Shader& Register(std::unique_ptr<Shader> shader);

    // The shader that draws for `name` under the level-of-detail limits: the named one, or the first of
    // its fallbacks whose Lod() is within both its own and the global limit. nullptr when none is,
    // or the name is unknown (logged once per name).
    const Shader* Resolve(std::string_view name);

    int GlobalMaximumLOD() const { return globalMaximumLod_; }
    // Negative: no limit.
    void SetGlobalMaximumLOD(int lod) { globalMaximumLod_ = lod; }

  private:
    Log& log_;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders_;
    std::set<std::string, std::less<>> reported_;
    int globalMaximumLod_ = Shader::kNoLimit;
};

}  // namespace engine
