/*
 * Turns the text of an ad settings file into an AdSettingsDocument, or refuses it whole with an
 * error text. Read parses the XML and hands it to FromXml, which turns away a DOCTYPE or a web
 * page, gathers the elements by tag name, and passes them to one reader per kind. The readers
 * share the output, the error text and the node `where`, which must point at the faulty element
 * before a reader returns false. The output is local to FromXml, so a refusal never hands out a
 * half-filled document. SecretsIn stands apart and works on the parsed XML alone.
 */
#include "game/ads/config/AdSettingsDocument.h"

#include <limits>

#include "game/ads/config/AdXml.h"
#include "game/ads/config/AdvertisementHandler.h"

namespace game {

namespace {

// The networks whose identifiers the game reads, and their keys. Names are compared exactly.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& NetworkKeys() {
    // Built on the first call and shared after that. The order of the keys is the order of
    // Identifiers::Values, and each spelling is passed to the lookup as it stands, so changing one
    // here changes which entry of the file is read.
    static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> keys = {
        {"AppLovin", {"AppLovinBannerAdUnitID", "AppLovinInterstitialAdUnitID", "AppLovinRewardedAdUnitID"}},
        {"UnityAd", {"UnityAds"}},
        {"Chartboost", {"AppID", "AppSignature"}},
        {"Admob", {"AdmobAdUnitBannerID", "AdmobAdUnitInterstetialID"}},
        {"AdColony", {"AdColonyAppID", "AdColonyAppZoneID"}},
        {"Vungle",
         {"VungleAppIDs", "VunglePlacementReferenceID", "VunglePlacementReferenceIDBanner",
          "VunglePlacementReferenceIDRewarded"}},
        {"Flurry", {"FlurryAPI"}},
    };
    return keys;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Where an event is in the file, for error messages: `Advertisement "GameComplete" (#2)`.
std::string EventPlace(const std::string& name, size_t index) {
    // The index counts from 0 and the message from 1.
    return "Advertisement " + Quoted(name) + " (#" + std::to_string(index + 1) + ")";
}

// Keeps the DelayPerAd and Icons children in file order, with `kind` telling which field of an
// entry counts. Children with other names are skipped. Only a bad delay refuses the file.
bool ReadIcons(pugi::xml_node icons, AdSettingsDocument& out, std::string& error, pugi::xml_node& where) {
    // Set before the children are read, so even an empty element counts as a setting in
    // HoldsNoSetting.
    out.HasAdvertisementIcons = true;
    for (pugi::xml_node child : ElementChildren(icons)) {
        const std::string_view name = child.name();
        if (name == "DelayPerAd") {
            const char* value = child.attribute("Value").value();
            std::optional<float> delay = ParseDecimal(value);
            if (!delay) {
                where = child;
                error = "DelayPerAd value " + Quoted(value) + " is not a number";
                return false;
            }
            AdSettingsDocument::IconsChild entry;
            entry.kind = AdSettingsDocument::IconsChild::Kind::DelayPerAd;
            entry.DelayPerAd = *delay;
            out.IconsChildren.push_back(std::move(entry));
        } else if (name == "Icons") {
            AdSettingsDocument::IconsChild entry;
            entry.kind = AdSettingsDocument::IconsChild::Kind::Icons;
            for (pugi::xml_node icon : ElementChildren(child)) {
                IconAd ad;
                // pugixml gives an empty string for a missing attribute, so an icon without an
                // address is still stored, with an empty URL.
                ad.IconURL = FirstDescendant(icon, "Icon").attribute("Value").value();
                ad.PlayStoreURL = FirstDescendant(icon, "PlayStoreURL").attribute("Value").value();
                entry.Icons.push_back(std::move(ad));
            }
            out.IconsChildren.push_back(std::move(entry));
        }
    }
    return true;
}

// Reads one Advertisement element and appends it to Events only once it has passed every check. A
// bad percentage refuses the file, while a bad SkipCount is only noted in the event.
bool ReadEvent(pugi::xml_node node, size_t index, AdSettingsDocument& out, std::string& error,
               pugi::xml_node& where) {
    where = node;
    AdSettingsDocument::Event event;
    event.RawName = node.attribute("Name").value();
    const std::string place = EventPlace(event.RawName, index);
    if (AdvertisementHandler::GetAdvertisementTypeNodesCountInNodes(node) == 0) {
        error = place + " has no AdvertisementType";
        return false;
    }

    // Wider than the values it adds, so the sum can pass the 32-bit limit and be compared with it.
    // Percentages of 2147483647 and 1 make 2147483648, which is refused rather than wrapping
    // round. The total need not be 100.
    int64_t total = 0;
    for (pugi::xml_node child : ElementChildren(node)) {
        // Recorded before the filter below, so ChildNames also holds names such as SkipCount and
        // its positions need not match those in Entries.
        event.ChildNames.emplace_back(child.name());
        if (std::string_view(child.name()) != "AdvertisementType") continue;
        AdSettingsDocument::Event::Entry entry;
        entry.RawType = child.attribute("Name").value();
        where = child;
        pugi::xml_node percentage = child.child("Percentage");
        if (!percentage) {
            error = place + ": AdvertisementType " + Quoted(entry.RawType) + " has no Percentage";
            return false;
        }
        const std::string text = InnerText(percentage);
        std::optional<int> value = ParseInt32(text);
        // Zero is accepted; only negative, unreadable or missing percentages are refused.
        if (!value || *value < 0) {
            error = place + ": Percentage " + Quoted(text) + " of AdvertisementType " +
                    Quoted(entry.RawType) + " is not a whole number from 0 to 2147483647";
            return false;
        }
        total += *value;
        if (total > std::numeric_limits<int32_t>::max()) {
            error = place + ": the percentages add up to more than 2147483647";
            return false;
        }
        entry.Percentage = *value;
        event.Entries.push_back(std::move(entry));
    }
    if (pugi::xml_node skip = node.child("SkipCount")) {
        const std::string text = InnerText(skip);
        // A missing or unreadable SkipCount does not refuse the file. The event is kept and
        // SkipCountError carries the message, so a user of SkipCount has to look at that first.
        // Negative numbers are accepted here.
        if (std::optional<int> value = ParseInt32(text))
            event.SkipCount = *value;
        else
            event.SkipCountError = "SkipCount " + Quoted(text) + " of " + place + " is not a 32-bit integer";
    } else {
        event.SkipCountError = place + " has no SkipCount";
    }
    out.Events.push_back(std::move(event));
    return true;
}

// Reads one UpdateVersionDialogue. Its numbers are checked only when it is live; otherwise
// whatever texts it has are kept as read and nothing in it can refuse the file.
bool ReadUpdateDialogue(pugi::xml_node node, size_t index, AdSettingsDocument& out, std::string& error,
                        pugi::xml_node& where) {
    where = node;
    AdSettingsDocument::UpdateDialogue dialogue;
    const std::string place = "UpdateVersionDialogue #" + std::to_string(index + 1);
    pugi::xml_node skip = node.child("SkipCount");
    pugi::xml_node text = node.child("Text");
    pugi::xml_node live = node.child("LiveVersion");
    // The presence of the LiveVersion element makes the dialogue live, whatever its Value holds.
    dialogue.Live = static_cast<bool>(live);
    if (text) dialogue.Text = dialogue.TextText = InnerText(text);
    if (skip) dialogue.SkipCountText = InnerText(skip);
    if (live) dialogue.VersionText = live.attribute("Value").value();

    if (dialogue.Live) {
        // A missing SkipCount takes the same path as an unreadable one, and the message below
        // tells the two apart.
        std::optional<int> count = skip ? ParseInt32(dialogue.SkipCountText) : std::nullopt;
        if (!count) {
            error = place + " is live but its SkipCount " +
                    (skip ? Quoted(dialogue.SkipCountText) + " is not a 32-bit integer"
                          : std::string("is missing"));
            return false;
        }
        std::optional<float> version = ParseDecimal(dialogue.VersionText);
        if (!version) {
            error = place + ": LiveVersion " + Quoted(dialogue.VersionText) + " is not a number";
            return false;
        }
        dialogue.SkipCount = *count;
        // The text is rewritten from the parsed number, as the version text is below, so for a
        // live dialogue the texts and numbers agree however the file spelled them.
        dialogue.SkipCountText = std::to_string(*count);
        dialogue.Version = *version;
        dialogue.VersionText = FormatFloat(*version);
    }
    out.UpdateDialogues.push_back(std::move(dialogue));
    return true;
}

// Needs a readable InformationVersion, without which the whole file is refused. Text and Heading
// are taken without a check.
bool ReadInformationDialogue(pugi::xml_node node, AdSettingsDocument& out, std::string& error,
                             pugi::xml_node& where) {
    where = node;
    AdSettingsDocument::InformationDialogue dialogue;
    dialogue.Text = InnerText(node.child("Text"));
    dialogue.Heading = InnerText(node.child("Heading"));
    pugi::xml_node versionNode = node.child("InformationVersion");
    const std::string versionText = InnerText(versionNode);
    std::optional<float> version = versionNode ? ParseDecimal(versionText) : std::nullopt;
    if (!version) {
        error = versionNode ? "InformationVersion " + Quoted(versionText) + " is not a number"
                            : std::string("the InformationDialogue has no InformationVersion");
        return false;
    }
    dialogue.Version = *version;
    out.Information = std::move(dialogue);
    return true;
}

}  // namespace

std::optional<AdSettingsDocument> AdSettingsDocument::Read(std::string_view text, std::string& error,
                                                           std::ptrdiff_t* errorOffset) {
    // -1 stands for no known place. It is set first so that a caller's old value does not survive
    // a successful read; FromXml writes the offset only when it refuses.
    if (errorOffset) *errorOffset = -1;
    pugi::xml_document document;
    if (!ParseAdXml(text, document, error, errorOffset)) return std::nullopt;
    return FromXml(document, error, errorOffset);
}

std::optional<AdSettingsDocument> AdSettingsDocument::FromXml(const pugi::xml_document& document,
                                                              std::string& error, std::ptrdiff_t* errorOffset) {
    // The element a refusal names, for the caller's line number.
    pugi::xml_node where = document.document_element();
    // Captures by reference, so it reports where `where` points at the moment of the call. The
    // error text must already be set by then.
    auto refuse = [&]() -> std::optional<AdSettingsDocument> {
        if (errorOffset) *errorOffset = where ? where.offset_debug() : -1;
        return std::nullopt;
    };
    AdSettingsDocument out;
    for (pugi::xml_node child : document.children()) {
        if (child.type() == pugi::node_doctype) {
            error = "the document has a DOCTYPE, which these files never carry";
            where = child;
            return refuse();
        }
    }

    // A sign-in or error page served in place of the file is refused before anything of it is read.
    if (LooksLikeWebPage(document, error)) return refuse();

    // Every element the file is read by, found in one walk over the document.
    enum Kind { kBrandName, kDelay, kIcons, kEvent, kFailureStack, kIds, kUpdate, kInformation, kPrivacy };
    // The enumerators index the result by position, so both lists must keep the same order: kEvent
    // is 3 and "Advertisement" is the fourth name. A new element has to be added at the same place
    // in both.
    const std::vector<std::vector<pugi::xml_node>> found =
        ElementsByTagNames(document, {"ApplicationBrandName", "AdShowDelay", "AdvertisementIcons",
                                      "Advertisement", "FailureStack", "AdvertisementIDs",
                                      "UpdateVersionDialogue", "InformationDialogue", "PrivacyDialogue"});
    const std::vector<pugi::xml_node>& brandNames = found[kBrandName];
    const std::vector<pugi::xml_node>& delays = found[kDelay];
    out.ApplicationBrandName = AdvertisementHandler::GetNamedTagFromNodeList(brandNames, "Value");
    const std::string delay = AdvertisementHandler::GetNamedTagFromNodeList(delays, "Value");
    // An empty string leaves AdShowDelay without a value and is no error; any other text has to be
    // a number.
    if (!delay.empty()) {
        out.AdShowDelay = ParseDecimal(delay);
        if (!out.AdShowDelay) {
            error = "AdShowDelay value " + Quoted(delay) + " is not a number";
            where = delays.front();
            return refuse();
        }
    }

    // Repeated elements are not all treated alike: the first AdvertisementIcons counts, but the
    // last InformationDialogue and PrivacyDialogue, while every Advertisement and
    // UpdateVersionDialogue is read.
    if (!found[kIcons].empty() && !ReadIcons(found[kIcons].front(), out, error, where)) return refuse();

    const std::vector<pugi::xml_node>& events = found[kEvent];
    out.Events.reserve(events.size());
    for (size_t i = 0; i < events.size(); ++i)
        if (!ReadEvent(events[i], i, out, error, where)) return refuse();

    const std::vector<pugi::xml_node>& failureStacks = found[kFailureStack];
    // Children of all the stacks run together in one list. Each child takes a slot, but only an
    // AdvertisementType adds a type: two of those and one other element give three slots and two
    // types.
    for (pugi::xml_node stack : failureStacks) {
        for (pugi::xml_node child : ElementChildren(stack)) {
            ++out.FailureStackSlots;
            if (std::string_view(child.name()) == "AdvertisementType")
                out.FailureStackTypes.emplace_back(child.attribute("Name").value());
        }
    }

    const std::vector<pugi::xml_node>& idLists = found[kIds];
    out.AdvertisementIDsCount = static_cast<int>(idLists.size());
    for (pugi::xml_node list : idLists) {
        for (pugi::xml_node id : list.children("AdvertisementID")) {
            const std::string_view network = id.attribute("Name").value();
            for (const auto& [known, keys] : NetworkKeys()) {
                // A network missing from the table is passed over without an error.
                if (network != known) continue;
                Identifiers ids;
                ids.Network = std::string(known);
                // Every key of the network gets an entry, in table order, so Values has the same
                // length for each block of that network. A network listed twice in the file adds
                // two blocks to Ids.
                for (std::string_view key : keys)
                    ids.Values.emplace_back(std::string(key),
                                            AdvertisementHandler::GetValueFromInnerNode(id, key));
                out.Ids.push_back(std::move(ids));
                break;
            }
        }
    }

    const std::vector<pugi::xml_node>& updates = found[kUpdate];
    for (size_t i = 0; i < updates.size(); ++i)
        if (!ReadUpdateDialogue(updates[i], i, out, error, where)) return refuse();

    const std::vector<pugi::xml_node>& information = found[kInformation];
    // Only the last one is read, so a fault in an earlier one goes unnoticed.
    if (!information.empty() && !ReadInformationDialogue(information.back(), out, error, where))
        return refuse();

    const std::vector<pugi::xml_node>& privacy = found[kPrivacy];
    // No field is checked, so this element cannot refuse the file.
    if (!privacy.empty()) {
        PrivacyDialogue dialogue;
        dialogue.Text = InnerText(privacy.back().child("Text"));
        dialogue.URL = InnerText(privacy.back().child("PrivacyURL"));
        out.Privacy = std::move(dialogue);
    }

    // A well-formed file with none of the elements is how the server switches every interstitial
    // off; a web page served in its place (a sign-in or error page) must not do that.
    out.HoldsNoSetting = brandNames.empty() && delays.empty() && !out.HasAdvertisementIcons && events.empty() &&
                         failureStacks.empty() && idLists.empty() && updates.empty() && information.empty() &&
                         privacy.empty();
    // HoldsNoSetting does not refuse the document; it is handed to the caller to act on.
    return out;
}

// Collects the Chartboost signatures so that they can be recognised in text. It needs only parsed
// XML, so it also works on a document that FromXml refuses. Each match adds two strings, and
// duplicates are not removed.
std::vector<std::string> AdSettingsDocument::SecretsIn(const pugi::xml_document& document) {
    std::vector<std::string> secrets;
    for (pugi::xml_node id : ElementsByTagName(document, "AdvertisementID")) {
        if (std::string_view(id.attribute("Name").value()) != "Chartboost") continue;
        for (pugi::xml_node name : id.children("AdvertisementIDName"))
            if (std::string_view(name.attribute("Name").value()) == "AppSignature") {
                // As it is used and as it stands in the downloaded text that is logged.
                secrets.push_back(InnerText(name.child("Value")));
                secrets.push_back(RawInnerText(name.child("Value")));
            }
    }
    return secrets;
}

}  // namespace game
