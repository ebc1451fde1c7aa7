// Feeds arbitrary bytes to the settings assets' JSON readers ("KIRO Ids" and "GameplaySettings"),
// read from the resources folder as the game reads them.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "fuzz/FuzzSupport.h"
#include "game/ads/settings/KIROSettings.h"
#include "game/shell/KIROGameplaySettings.h"

// Writes the same input over both files, drops the settings held from the previous input, and
// loads each one again. A failed check aborts the process, which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    static fuzz::Scratch scratch("settings-assets");
    engine::Runtime& runtime = *scratch.runtime;
    // Each stream closes at the end of its pass, so the bytes are in the file before Instance asks
    // for them.
    for (const char* name : {"KIRO Ids.json", "GameplaySettings.json"}) {
        std::ofstream out(scratch.Resources() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // The runtime outlives a single input. Without this reset the checks could look at settings
    // loaded from an earlier one.
    runtime.Process<game::KIROSettings::State>().instance.reset();
    const game::KIROSettings& ids = game::KIROSettings::Instance(runtime);
    // A NaN fails both comparisons, so it aborts as well.
    Require(ids.AD_SHOW_DELAY >= 0.0f && ids.AD_SHOW_DELAY <= game::KIROSettings::kMaxAdShowDelay);

    runtime.Process<game::KIROGameplaySettings::State>().instance.reset();
    const game::KIROGameplaySettings& settings = game::KIROGameplaySettings::Instance(runtime);
    Require(settings.TotalLevels >= 1 && settings.TotalLevels <= game::KIROGameplaySettings::kMaxTotalLevels);
    Require(settings.TargetFrameRate <= game::KIROGameplaySettings::kMaxTargetFrameRate);
    // Zero and negative rates pass; a positive one must reach the minimum.
    Require(settings.TargetFrameRate <= 0 || settings.TargetFrameRate >= game::KIROGameplaySettings::kMinTargetFrameRate);
    Require(settings.HoursToCheckBeforeNextReward >= 0.0f &&
            settings.HoursToCheckBeforeNextReward <= game::KIROGameplaySettings::kMaxHoursToCheckBeforeNextReward);
    // Ids must equal positions, so a gap, a duplicate or a changed order aborts.
    for (size_t i = 0; i < settings.Products.size(); ++i) Require(settings.Products[i].ProductId == static_cast<int>(i));
    return 0;
}
