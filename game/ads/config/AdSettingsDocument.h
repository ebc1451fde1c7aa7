#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "game/ads/settings/IconAd.h"

namespace game {

// The content of one ad settings file, read and checked in full before any of it is applied
// (AdvertisementHandler::Apply). Names stay as written; the handler maps them to enumerations.
//
// The root element's name is free. A well-formed file that holds none of the elements below is
// accepted (HoldsNoSetting): it is how the server switches every interstitial off.
//
// A file is refused as a whole when it is not well-formed or carries a DOCTYPE, when it is plainly a
// web page (root "html" or the XHTML namespace: a sign-in or error page), when an
// `Advertisement` has no `AdvertisementType`, an `AdvertisementType` has no `Percentage` or one that
// is not a 32-bit integer of 0 or more (or the event's percentages add up beyond 32 bits), when a
// live `UpdateVersionDialogue` has no integer `SkipCount`, or when a number that is read does not
// parse (`AdShowDelay` when not empty, `DelayPerAd`, `LiveVersion`, the `InformationVersion` of the
// dialogue in force). An event's own `SkipCount` is not checked: missing or not an integer, it
// reads as 0 with the reason kept in SkipCountError.
class AdSettingsDocument {
  public:
    // A child of the first `AdvertisementIcons`, in document order.
    struct IconsChild {
        enum class Kind { DelayPerAd, Icons };
        Kind kind = Kind::DelayPerAd;
        float DelayPerAd = 0.0f;
        std::vector<IconAd> Icons;
    };
    struct Event {
        std::string RawName;
        // Every element child's name, in order.
        std::vector<std::string> ChildNames;
        int32_t SkipCount = 0;
        // Why SkipCount could not be read; empty when it was.
        std::string SkipCountError;
        struct Entry {
            std::string RawType;
            int32_t Percentage = 0;
        };
        std::vector<Entry> Entries;
    };
    // One `AdvertisementID` of a network the game knows: every key of that network, in the order
    // of the identifier table, with its value or none when the element lacks the key.
    struct Identifiers {
        std::string Network;
        std::vector<std::pair<std::string, std::optional<std::string>>> Values;
    };
    struct UpdateDialogue {
        // A `LiveVersion` child is present.
        bool Live = false;
        // Printable values: the number read, the text as written, or "?" when missing.
        std::string VersionText = "?";
        std::string SkipCountText = "?";
        std::string TextText = "?";
        // Set only for a live dialogue (checked then).
        float Version = 0.0f;
        int32_t SkipCount = 0;
        std::string Text;
    };
    struct InformationDialogue {
        std::string Text;
        std::string Heading;
        float Version = 0.0f;
    };
    struct PrivacyDialogue {
        std::string Text;
        std::string URL;
    };

    // None of the ad settings elements is in the file: no events, default failure order.
    bool HoldsNoSetting = false;
    // "" when the file names no brand.
    std::string ApplicationBrandName;
    // Set when `AdShowDelay` has a non-empty value.
    std::optional<float> AdShowDelay;
    bool HasAdvertisementIcons = false;
    std::vector<IconsChild> IconsChildren;
    std::vector<Event> Events;
    // Element children of all `FailureStack` elements, and the names of those that are
    // `AdvertisementType`, in document order.
    int FailureStackSlots = 0;
    std::vector<std::string> FailureStackTypes;
    int AdvertisementIDsCount = 0;
    std::vector<Identifiers> Ids;
    std::vector<UpdateDialogue> UpdateDialogues;
    // The last of each, when any.
    std::optional<InformationDialogue> Information;
    std::optional<PrivacyDialogue> Privacy;

    // Parses and checks; nullopt with the reason in `error` for a refused file. `errorOffset`, when
    // given, is set to the byte offset of the element (or the parse fault) the reason names; -1 when
    // it names no place.
    static std::optional<AdSettingsDocument> Read(std::string_view text, std::string& error,
                                                  std::ptrdiff_t* errorOffset = nullptr);
    static std::optional<AdSettingsDocument> FromXml(const pugi::xml_document& document, std::string& error,
                                                     std::ptrdiff_t* errorOffset = nullptr);

    // Values in a parsed file that must not reach the log (every Chartboost signature), whether or
    // not the file passes the checks.
    static std::vector<std::string> SecretsIn(const pugi::xml_document& document);
};

}  // namespace game
