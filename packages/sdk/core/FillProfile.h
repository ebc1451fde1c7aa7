#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packages/sdk/core/NetworkFill.h"

namespace engine {
class ApplicationPaths;
class Log;
}  // namespace engine

namespace sdk {

// What testers set to make the stand-ins fill, fail or lag. The JSON form:
//   { "seed": 7, "fillRate": 0.8, "loadLatencyMin": 0.5, "loadLatencyMax": 1.5, ...,
//     "networks": { "unityads": { "fillRate": 0 }, "max": { "showDuration": 5 } } }
// Top-level fields are the defaults of every network; a network's entry overrides some of them.
// Network keys: "max", "unityads", "vungle", "chartboost".
class FillProfile {
public:
    static constexpr const char* kFileName = "sdk-fill-profile.json";
    // JSON text, or the path of a JSON file; wins over the file in the persistent data folder.
    static constexpr const char* kProfileVariable = "DEPOT_DRIVE_SDK_PROFILE";
    // A decimal seed; wins over the profile's "seed".
    static constexpr const char* kSeedVariable = "DEPOT_DRIVE_SDK_SEED";

    static const std::vector<std::string>& NetworkIds();

    // Every problem is a warning on `log` naming `source` and the field; what cannot be read keeps
    // its default, and text that is not JSON at all gives the defaults.
    static FillProfile Parse(std::string_view text, std::string_view source, engine::Log& log);
    // The environment variable, else the file in the persistent data folder, else the defaults;
    // then the seed variable.
    static FillProfile Load(const engine::ApplicationPaths& paths, engine::Log& log);

    NetworkFill& Defaults() { return defaults_; }
    const NetworkFill& Defaults() const { return defaults_; }
    // The network's override, else the defaults.
    const NetworkFill& For(std::string_view network) const;
    // The network's override, made from the current defaults on first use.
    NetworkFill& Override(std::string_view network);

    std::optional<uint64_t> Seed() const { return seed_; }
    void SetSeed(uint64_t seed) { seed_ = seed; }
    // Where the profile came from: "defaults", the variable's name or a file path.
    const std::string& Source() const { return source_; }

private:
    NetworkFill defaults_;
    std::map<std::string, NetworkFill, std::less<>> overrides_;
    std::optional<uint64_t> seed_;
    std::string source_ = "defaults";
};

}  // namespace sdk
