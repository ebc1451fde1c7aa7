// Feeds arbitrary bytes to the level file and developer save file readers; what they accept must
// write back to a document they read again. A bad file may only throw DataFileError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/shell/DataFileError.h"
#include "game/shell/LevelContainer.h"
#include "game/shell/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (std::optional<game::LevelContainer> levels = game::LevelContainer::LoadFromText(text)) {
            std::optional<game::LevelContainer> again = game::LevelContainer::LoadFromText(levels->ToXml());
            Require(again && again->Levels.size() == levels->Levels.size());
            for (size_t i = 0; i < levels->Levels.size(); ++i) {
                Require(again->Levels[i].DifficultyFactor == levels->Levels[i].DifficultyFactor);
            }
        }
    } catch (const game::DataFileError&) {
    }
    try {
        if (std::optional<game::UserData> save = game::UserData::FromXml(text)) {
            std::optional<game::UserData> again = game::UserData::FromXml(save->ToXml());
            Require(again.has_value());
        }
    } catch (const game::DataFileError&) {
    }
    return 0;
}
