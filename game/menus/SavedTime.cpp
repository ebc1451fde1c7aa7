#include "game/menus/SavedTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"

namespace game {

std::string WriteSavedTime(const engine::DateTime& value) {
    return value.ToIsoString();
}

engine::DateTime ReadSavedTime(engine::Runtime& runtime, std::string_view text) {
    const engine::Culture& current = runtime.Platform().CurrentCulture();
    // The current culture reads ISO as well as its own form.
    engine::DateTime read = current.ParseDateTime(text);
    if (read != engine::DateTime::MinValue()) return read;
    for (const char* name : {"en-US", "en-GB", "de-DE", "fr-FR", "ru-RU", "ja-JP"}) {
        read = engine::Culture::FromName(name).ParseDateTime(text);
        if (read != engine::DateTime::MinValue()) return read;
    }
    return engine::DateTime::MinValue();
}

int AddToBalance(engine::Runtime& runtime, const char* key, int amount) {
    const int64_t sum = static_cast<int64_t>(runtime.Store().GetInt(key, 0)) + amount;
    const int clamped = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    runtime.Store().SetInt(key, clamped);
    return clamped;
}

}  // namespace game
