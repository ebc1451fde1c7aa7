#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/shell/DemoData.h"

namespace game {

// The developer save file's document:
//   <UserData xmlns:xsi=.. xmlns:xsd=..><_iUser><x/><y/><z/><name/></_iUser></UserData>
class UserData {
public:
    DemoData _iUser;

    // The document on one line, without a byte-order mark (the save panel adds it to the file).
    std::string ToXml() const;
    // std::nullopt for a well-formed document whose root is not a UserData; throws DataFileError
    // when the XML is not well formed or a value is not a number. A leading byte-order mark is fine.
    static std::optional<UserData> FromXml(std::string_view text);
};

}  // namespace game
