#include "game/menus/SavedTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"

namespace game {

std::string WriteSavedTime(const engine::DateTime& value) {
    return value.ToIsoString();
}

engine::DateTime ReadSavedTime(engine::Runtime& runtime, std::string_view text) {
    const engine::DateTime now = runtime.Platform().Now();
    // ISO reads the same in every culture. A culture's own form may read differently in another
    // (3/1 is March or January): of the readings, the latest that is not after now, so a change of
    // language never makes a reward due early, nor one misread into the future hold it back.
    std::vector<engine::DateTime> readings;
    auto read = [&](const engine::Culture& culture) {
        const engine::DateTime d = culture.ParseDateTime(text);
        if (d != engine::DateTime::MinValue()) readings.push_back(d);
    };
    read(runtime.Platform().CurrentCulture());
    for (const char* name : {"en-US", "en-GB", "de-DE", "fr-FR", "ru-RU", "ja-JP"}) read(engine::Culture::FromName(name));
    if (readings.empty()) return engine::DateTime::MinValue();
    std::optional<engine::DateTime> past, future;
    for (const engine::DateTime& d : readings) {
        if (d <= now) {
            if (!past || d > *past) past = d;
        } else if (!future || d < *future) {
            future = d;
        }
    }
    return past ? *past : *future;
}

int AddToBalance(engine::Runtime& runtime, const char* key, int amount) {
    const int64_t sum = static_cast<int64_t>(runtime.Store().GetInt(key, 0)) + amount;
    const int clamped = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    runtime.Store().SetInt(key, clamped);
    return clamped;
}

}  // namespace game
