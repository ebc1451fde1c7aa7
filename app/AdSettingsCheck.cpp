/*
 * Dry run of an ad settings file: reads it with the game's own size limit and parser, then prints
 * the verdict and the contents to the given stream. A file that cannot be read or parsed ends the
 * report at once with 1; past that point the result is 0 and the rest is description. Event and ad
 * type names go through AdvertisementHandler's mappings, so the report shows what the game would
 * understand and not just what the file says. The dialogue part also needs a short-lived Runtime,
 * since it compares the file with the BUNDLE_VERSION in the content folder.
 */
#include "app/AdSettingsCheck.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/config/AdSettingsDocument.h"
#include "game/ads/config/AdXml.h"
#include "game/ads/config/AdvertisementEvent.h"
#include "game/ads/config/AdvertisementHandler.h"
#include "game/ads/config/SettingsFile.h"
#include "game/ads/mediation/AdLogText.h"
#include "game/ads/settings/KIROSettings.h"

namespace app {

namespace {

// 1-based line and column of a byte offset.
std::string Where(const std::string& text, std::ptrdiff_t offset) {
    // An offset outside the text gives an empty string, which the caller takes as "no position
    // known". An offset equal to the size is accepted, for an error at the very end.
    if (offset < 0 || static_cast<size_t>(offset) > text.size()) return "";
    const size_t at = static_cast<size_t>(offset);
    const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t column = lineStart == std::string::npos || at == 0 ? at + 1 : at - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

int AdSettingsCheck::Run(const std::filesystem::path& file, const std::filesystem::path& contentDir,
                         std::ostream& out) {
    out << "Ad settings file " << file.string() << "\n";
    std::string why;
    std::optional<std::string> text = game::SettingsFile::Read(file, game::AdvertisementHandler::kMaxFileBytes, why);
    if (!text) {
        out << "Would be applied: no\nRefused: " << why << "\n";
        return 1;
    }
    // Stays -1 when the reader reports no position; Where then returns nothing and the " at ..."
    // part is left out.
    std::ptrdiff_t offset = -1;
    std::optional<game::AdSettingsDocument> document = game::AdSettingsDocument::Read(*text, why, &offset);
    if (!document) {
        const std::string where = Where(*text, offset);
        out << "Would be applied: no\nRefused" << (where.empty() ? "" : " at " + where) << ": " << why << "\n"
            << "Nothing of it would be applied or kept; the game goes on with its local copy.\n";
        return 1;
    }
    const game::AdSettingsDocument& doc = *document;
    out << "Would be applied: yes\n";
    // A file without settings still counts as applied, so this is a remark and does not change the
    // exit code.
    if (doc.HoldsNoSetting) out << "It holds no ad settings: no interstitial would be shown at any event.\n";
    out << "Brand: " << (doc.ApplicationBrandName.empty() ? "(none named)" : doc.ApplicationBrandName) << "\n";
    out << "Minimum time between interstitials: "
        << (doc.AdShowDelay ? game::FormatFloat(*doc.AdShowDelay) + " s" : std::string("(not set; the settings asset's)"))
        << "\n";

    out << "Events (" << doc.Events.size() << "):\n";
    for (const game::AdSettingsDocument::Event& read : doc.Events) {
        // The event is rebuilt in the game's own type, in file order, so that the game's code
        // works out the total and the draw ranges.
        game::AdvertisementEvent event;
        event.RawName = read.RawName;
        event.DefinedName = game::AdvertisementHandler::GetAdEventType(read.RawName);
        for (const auto& entry : read.Entries) {
            game::AdvertisementInfo info;
            info.Type = game::AdvertisementHandler::GetAdType(entry.RawType);
            info.RawType = entry.RawType;
            info.Percentage = entry.Percentage;
            event.Advertisements.push_back(info);
        }
        // Has to come after the last push_back: nothing else here sets the ranges and the total
        // printed below.
        event.RefreshAdvertisementRandomRangeLimits();
        const std::string known(game::AdvertisementEventTypeName(event.DefinedName));
        out << "  " << Quoted(read.RawName);
        // The mapped name is printed only when it differs from the file's spelling, which makes an
        // unrecognised or differently written name stand out.
        if (known != read.RawName) out << " (read as " << known << ")";
        out << ", skip count " << read.SkipCount;
        if (!read.SkipCountError.empty()) out << " (" << read.SkipCountError << ")";
        out << ", total " << event.MaximumPercentage << "\n";
        for (const game::AdvertisementInfo& info : event.Advertisements) {
            const std::string type(game::AdvertisementTypeName(info.Type));
            out << "    " << Quoted(info.RawType);
            if (type != info.RawType) out << " (read as " << type << ")";
            out << " " << info.Percentage << ", range [" << info.RandomRangeStart << ", " << info.RandomRangeEnd
                << ")\n";
        }
    }

    out << "Failure order: ";
    if (doc.FailureStackSlots > 0) {
        for (int i = 0; i < doc.FailureStackSlots; ++i) {
            // There can be more slots than types read. With 3 slots and 1 type, the first slot
            // prints that type and the other two print NONE.
            const bool named = static_cast<size_t>(i) < doc.FailureStackTypes.size();
            out << (i ? ", " : "")
                << (named ? std::string(game::AdvertisementTypeName(game::AdvertisementHandler::GetAdType(
                                doc.FailureStackTypes[static_cast<size_t>(i)])))
                          : std::string("NONE"));
        }
        out << " (from the file)\n";
    } else {
        // This order is plain text and is not read from the game, so a change to the game's
        // default has to be made here too.
        out << "Vungle, UnityAd, AppLovin, AdColony, Admob (the default)\n";
    }

    out << "Identifiers:" << (doc.Ids.empty() ? " (none; the settings asset's stay)" : "") << "\n";
    for (const game::AdSettingsDocument::Identifiers& ids : doc.Ids) {
        out << "  " << ids.Network << ":";
        for (const auto& [key, value] : ids.Values) {
            out << " " << key << " = ";
            // Three cases differ: a missing value clears the identifier, an empty one leaves the
            // present one, and anything else replaces it. The signature's content is kept out of
            // the output.
            if (!value)
                out << "(missing: cleared)";
            else if (key == "AppSignature")
                out << (value->empty() ? "(empty: kept)" : "(set, not shown)");
            else
                out << (value->empty() ? "(empty: kept)" : Quoted(*value));
            out << ";";
        }
        out << "\n";
    }

    if (doc.HasAdvertisementIcons) {
        out << "Cross-promotion icons:";
        // The children are walked twice so that the delay ends up on the heading line and the
        // icons on lines of their own below it, whatever their order in the file.
        for (const auto& child : doc.IconsChildren)
            if (child.kind == game::AdSettingsDocument::IconsChild::Kind::DelayPerAd)
                out << " each shown " << game::FormatFloat(child.DelayPerAd) << " s";
        out << "\n";
        for (const auto& child : doc.IconsChildren)
            if (child.kind == game::AdSettingsDocument::IconsChild::Kind::Icons)
                for (const game::IconAd& icon : child.Icons)
                    out << "  " << icon.IconURL << " -> " << icon.PlayStoreURL << "\n";
    }

    // What the start-up would decide on a fresh install of this build.
    engine::RuntimeOptions options;
    options.contentDir = contentDir;
    // With the store in memory, the check neither depends on a player's saved data nor changes it.
    options.inMemoryStore = true;
    engine::Runtime runtime(options);
    const std::string bundle = game::KIROSettings::Instance(runtime).BUNDLE_VERSION;
    out << "Dialogues due on a fresh install of version " << bundle << ":\n";
    const game::AdSettingsDocument::UpdateDialogue* live = nullptr;
    // There is no break, so with several live dialogues the last one in the file counts. The
    // pointer leads into doc, which lives until the return.
    for (const auto& dialogue : doc.UpdateDialogues)
        if (dialogue.Live) live = &dialogue;
    if (!live) {
        out << "  update: no (no live UpdateVersionDialogue)\n";
    } else {
        const std::optional<float> current = game::ReadVersionNumber(bundle);
        // A BUNDLE_VERSION that is not a number leaves current empty and the answer is no. Version
        // 1.2 against a live 1.3 is due with skip count 0; with skip count 2 it prints no and
        // "first shown after 2 launches".
        const bool newer = current && *current < live->Version;
        const bool skipped = live->SkipCount != 0;
        out << "  update: " << (newer && !skipped ? "yes" : "no") << " (live version " << live->VersionText
            << (current ? "" : ", BUNDLE_VERSION is not a number") << ", skip count " << live->SkipCount;
        if (newer && skipped) out << ": first shown after " << live->SkipCount << " launches";
        out << "), text " << Quoted(live->Text) << "\n";
    }
    if (doc.Privacy)
        out << "  privacy: yes (once per installation), text " << Quoted(doc.Privacy->Text) << ", address "
            << Quoted(doc.Privacy->URL) << "\n";
    else
        out << "  privacy: no\n";
    // The version is written into the key in the form of the platform's current culture, so the
    // key printed for a fraction can differ between machines.
    if (doc.Information)
        out << "  information: yes (once for key \"InformationVersion"
            << game::FloatInCulture(doc.Information->Version, runtime.Platform().CurrentCulture())
            << "\"), heading " << Quoted(doc.Information->Heading) << ", text " << Quoted(doc.Information->Text)
            << "\n";
    else
        out << "  information: no\n";
    return 0;
}

}  // namespace app
