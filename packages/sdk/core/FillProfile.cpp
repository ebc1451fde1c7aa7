/*
 * Builds the settings for how often simulated ads fill or fail and how long they take. Load picks
 * one source, the environment or a file in the persistent data folder, and hands its text to
 * Parse, which reads the defaults first and then each network's entry on top of a copy of them.
 * Problems are logged and the setting concerned falls back or is adjusted, so callers get a usable
 * profile and no error result. For then looks the settings up by network.
 */
#include "packages/sdk/core/FillProfile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Files.h"

namespace sdk {

namespace {

using nlohmann::json;

constexpr const char* kPrefix = "[SDK stand-in] ";

// Reads the fields of one level (the top or a network's entry) into `fill`.
class FieldReader {
public:
    // where goes in front of each problem: empty for the top level, or a text such as network
    // "max": for an entry, with its own colon and space.
    FieldReader(std::string_view source, std::string_view where, engine::Log& log)
        : source_(source), where_(where), log_(log) {}

    void Warn(const std::string& problem) const {
        log_.Warning(std::string(kPrefix) + "fill profile " + source_ + ": " + where_ + problem);
    }

    // Leaves out untouched when the key is absent or not a number. Other values are forced into
    // range, so 1.5 is stored as 1 and -0.2 as 0, each with a warning.
    void Rate(const json& object, const char* key, double& out) const {
        double value = 0.0;
        if (!Number(object, key, value)) return;
        if (value < 0.0 || value > 1.0) {
            double clamped = std::clamp(value, 0.0, 1.0);
            Warn("\"" + std::string(key) + "\" must be from 0 to 1, got " + Text(value) + "; using " +
                 Text(clamped));
            value = clamped;
        }
        out = value;
    }

    void Seconds(const json& object, const char* key, double& out) const {
        double value = 0.0;
        if (!Number(object, key, value)) return;
        // Unlike Rate, a bad value is dropped and not clamped: -2 leaves out as it was, while 0 is
        // accepted.
        if (value < 0.0) {
            Warn("\"" + std::string(key) + "\" must not be negative, got " + Text(value) + "; keeping " +
                 Text(out));
            return;
        }
        out = value;
    }

    void String(const json& object, const char* key, std::string& out) const {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_string()) {
            Warn("\"" + std::string(key) + "\" must be text, got " + it->dump() + "; keeping \"" + out +
                 "\"");
            return;
        }
        out = it->get<std::string>();
    }

    void Integer(const json& object, const char* key, int& out) const {
        auto it = object.find(key);
        if (it == object.end()) return;
        // Goes by how the number is written in the JSON: 5 is taken, but 5.0 is parsed as a float
        // and draws the warning.
        if (!it->is_number_integer()) {
            Warn("\"" + std::string(key) + "\" must be a whole number, got " + it->dump() + "; keeping " +
                 std::to_string(out));
            return;
        }
        out = it->get<int>();
    }

    void StringList(const json& object, const char* key, std::vector<std::string>& out) const {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_array()) {
            Warn("\"" + std::string(key) + "\" must be a list of texts, got " + it->dump());
            return;
        }
        // A valid list replaces the inherited one, so an empty list clears it. Entries that are
        // not text are dropped singly: ["a", 3, "b"] gives a and b.
        out.clear();
        for (const auto& item : *it) {
            if (item.is_string())
                out.push_back(item.get<std::string>());
            else
                Warn("\"" + std::string(key) + "\" entry " + item.dump() + " is not text; skipped");
        }
    }

    // fill comes in holding the values to inherit, and only keys present in object are read into
    // it.
    void Fill(const json& object, NetworkFill& fill) const {
        Rate(object, "fillRate", fill.fillRate);
        Rate(object, "networkErrorRate", fill.networkErrorRate);
        Seconds(object, "loadLatencyMin", fill.loadLatencyMin);
        Seconds(object, "loadLatencyMax", fill.loadLatencyMax);
        Seconds(object, "initLatency", fill.initLatency);
        Rate(object, "initFailureRate", fill.initFailureRate);
        Rate(object, "displayFailureRate", fill.displayFailureRate);
        Rate(object, "skipRate", fill.skipRate);
        Seconds(object, "showDuration", fill.showDuration);
        Seconds(object, "bannerRetry", fill.bannerRetry);
        String(object, "rewardLabel", fill.rewardLabel);
        Integer(object, "rewardAmount", fill.rewardAmount);
        StringList(object, "rewardedUnits", fill.rewardedUnits);
        // Checked after both reads because an entry may set just one bound: a minimum of 5 over an
        // inherited maximum of 2 becomes the range 2 to 5.
        if (fill.loadLatencyMin > fill.loadLatencyMax) {
            Warn("\"loadLatencyMin\" " + Text(fill.loadLatencyMin) + " is above \"loadLatencyMax\" " +
                 Text(fill.loadLatencyMax) + "; swapped");
            std::swap(fill.loadLatencyMin, fill.loadLatencyMax);
        }
    }

    // Must list the same keys that Fill reads: one missing here would still be applied, yet be
    // reported as unknown and ignored.
    static bool IsFillKey(const std::string& key) {
        static const char* const keys[] = {
            "fillRate",        "networkErrorRate",   "loadLatencyMin", "loadLatencyMax", "initLatency",
            "initFailureRate", "displayFailureRate", "skipRate",       "showDuration",   "bannerRetry",
            "rewardLabel",     "rewardAmount",       "rewardedUnits"};
        return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
    }

private:
    // An absent key returns false without a warning, since every field is optional.
    bool Number(const json& object, const char* key, double& out) const {
        auto it = object.find(key);
        if (it == object.end()) return false;
        if (!it->is_number()) {
            Warn("\"" + std::string(key) + "\" must be a number, got " + it->dump() + "; keeping " +
                 Text(out));
            return false;
        }
        out = it->get<double>();
        return true;
    }

    static std::string Text(double value) {
        std::ostringstream s;
        s << value;
        return s.str();
    }

    std::string source_;
    std::string where_;
    engine::Log& log_;
};

std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits that fit in 64 bits: "42" gives 42, while "42x" stops before
    // the end, "-1" has no leading digit and too large a number sets error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string Trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    // Text that is all blanks ends here; otherwise npos would reach substr, which throws.
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A fill profile is a few lines; anything past this is not one (and is not read into memory).
constexpr size_t kMaxProfileBytes = 64 * 1024;

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error) {
    return engine::ReadRegularFile(path, kMaxProfileBytes, error);
}

}  // namespace

const std::vector<std::string>& FillProfile::NetworkIds() {
    // Built on the first call and kept, so the returned reference stays valid. Parse also spells
    // these ids out in its unknown-network warning, so change both together.
    static const std::vector<std::string> ids = {"max", "unityads", "vungle", "chartboost"};
    return ids;
}

const NetworkFill& FillProfile::For(std::string_view network) const {
    auto it = overrides_.find(network);
    return it == overrides_.end() ? defaults_ : it->second;
}

NetworkFill& FillProfile::Override(std::string_view network) {
    auto it = overrides_.find(network);
    // A new entry starts as a copy of defaults_ as they are now, and later changes to them do not
    // reach it. Parse therefore fills the defaults before it touches any network.
    if (it == overrides_.end()) it = overrides_.emplace(std::string(network), defaults_).first;
    return it->second;
}

FillProfile FillProfile::Parse(std::string_view text, std::string_view source, engine::Log& log) {
    FillProfile profile;
    profile.source_ = std::string(source);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // parse_error, and out_of_range for an overflowing number
        log.Warning(std::string(kPrefix) + "fill profile " + std::string(source) + " is not valid JSON (" +
                    e.what() + "); using the defaults");
        return profile;
    }
    FieldReader top(source, "", log);
    if (!root.is_object()) {
        top.Warn("must be a JSON object, got " + std::string(root.type_name()) + "; using the defaults");
        return profile;
    }

    for (const auto& [key, value] : root.items()) {
        // Only warns; the values are read by key further down. seed and networks are known at this
        // level but not inside a network's entry.
        if (key != "seed" && key != "networks" && !FieldReader::IsFillKey(key))
            top.Warn("unknown field \"" + key + "\" ignored");
    }
    top.Fill(root, profile.defaults_);

    if (auto seed = root.find("seed"); seed != root.end()) {
        // Covers the full unsigned 64-bit range. A negative number such as -3 or a float such as
        // 2.0 ends in the warning and leaves seed_ as it was.
        if (seed->is_number_unsigned())
            profile.seed_ = seed->get<uint64_t>();
        else if (seed->is_number_integer() && seed->get<int64_t>() >= 0)
            profile.seed_ = static_cast<uint64_t>(seed->get<int64_t>());
        else
            top.Warn("\"seed\" must be a whole number from 0 up, got " + seed->dump() + "; ignored");
    }

    if (auto networks = root.find("networks"); networks != root.end()) {
        if (!networks->is_object()) {
            top.Warn("\"networks\" must be an object keyed by network, got " + networks->dump() +
                     "; ignored");
        } else {
            for (const auto& [network, entry] : networks->items()) {
                const auto& ids = NetworkIds();
                if (std::find(ids.begin(), ids.end(), network) == ids.end()) {
                    top.Warn("unknown network \"" + network +
                             "\" ignored (known: max, unityads, vungle, chartboost)");
                    continue;
                }
                FieldReader reader(source, "network \"" + network + "\": ", log);
                if (!entry.is_object()) {
                    reader.Warn("must be an object, got " + entry.dump() + "; ignored");
                    continue;
                }
                for (const auto& [key, value] : entry.items())
                    if (!FieldReader::IsFillKey(key)) reader.Warn("unknown field \"" + key + "\" ignored");
                // Override is reached only once the entry is known to be an object, so a rejected
                // entry creates no override and the network stays on the defaults.
                reader.Fill(entry, profile.Override(network));
            }
        }
    }
    return profile;
}

FillProfile FillProfile::Load(const engine::ApplicationPaths& paths, engine::Log& log) {
    FillProfile profile;
    const char* variable = std::getenv(kProfileVariable);
    std::string fromEnvironment = variable ? Trimmed(variable) : std::string();
    if (!fromEnvironment.empty()) {
        // A leading bracket means the variable holds the JSON itself, anything else a file path. A
        // list is let through too, so that Parse can say an object is needed.
        if (fromEnvironment.front() == '{' || fromEnvironment.front() == '[') {
            profile = Parse(fromEnvironment, kProfileVariable, log);
        } else if (std::string error; auto text = ReadFile(fromEnvironment, error)) {
            profile = Parse(*text, fromEnvironment, log);
        } else {
            // The file in the data folder is not tried here: a variable that is set replaces it,
            // even when its path cannot be read.
            log.Warning(std::string(kPrefix) + kProfileVariable + " names " + fromEnvironment +
                        ", which cannot be read (" + error + "); using the defaults");
        }
    } else {
        auto path = paths.PersistentDataFolder() / kFileName;
        std::error_code ec;
        // With an empty folder, path would be the bare file name and be looked up in the working
        // directory, hence the first check. A missing file gives the defaults without a warning,
        // and passing ec keeps exists from throwing.
        if (!paths.PersistentDataFolder().empty() && std::filesystem::exists(path, ec)) {
            if (std::string error; auto text = ReadFile(path, error))
                profile = Parse(*text, path.string(), log);
            else
                log.Warning(std::string(kPrefix) + "fill profile " + path.string() + " cannot be read (" + error +
                            "); using the defaults");
        }
    }

    // Applied last so that it wins over a seed from the profile; a bad value leaves that seed in
    // place.
    if (const char* seedText = std::getenv(kSeedVariable); seedText && *seedText) {
        if (auto seed = ParseSeed(Trimmed(seedText)))
            profile.seed_ = *seed;
        else
            log.Warning(std::string(kPrefix) + kSeedVariable + " \"" + seedText +
                        "\" is not a whole number from 0 up; ignored");
    }
    return profile;
}

}  // namespace sdk
