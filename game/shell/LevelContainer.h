#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/Level.h"

namespace game {

// A list of level start records, kept in an XML file:
//   <LevelContainer xmlns:xsi=.. xmlns:xsd=..><Levels><Level><StartPosition><x/><y/><z/></StartPosition>
//   <DifficultyFactor/></Level>...</Levels></LevelContainer>
// Reading gives std::nullopt for a well-formed document whose root is not a LevelContainer, and
// throws DataFileError when the file cannot be opened or read, the XML is not well formed, or a
// value is not a number. Unknown elements are skipped; missing ones keep their defaults.
class LevelContainer {
public:
    std::vector<Level> Levels;

    // Creates or overwrites the file. Throws DataFileError when it cannot be written.
    void Save(const std::string& path) const;
    static std::optional<LevelContainer> Load(const std::string& path);
    static std::optional<LevelContainer> LoadFromText(std::string_view text);

    // The document Save writes: UTF-8 without a byte-order mark, indented by two spaces.
    std::string ToXml() const;

private:
    static std::optional<LevelContainer> Read(std::string_view text, std::string_view source);
};

}  // namespace game
