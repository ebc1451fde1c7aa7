#include "game/ui/effects/FontAwesomeDAL.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Utf8.h"

namespace game {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string FontAwesomeIcon::Glyph() const {
    if (unicode.empty() || unicode.size() > 6) return {};
    for (char c : unicode)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    const auto cp = static_cast<uint32_t>(std::strtoul(unicode.c_str(), nullptr, 16));
    std::string out;
    engine::Utf8::Append(out, cp);
    return out;
}

FontAwesomeDAL& FontAwesomeDAL::GetInstance(engine::Runtime& runtime) {
    return runtime.Process<FontAwesomeDAL>();
}

namespace {

// What one icon list's text reads as: its icons, and the warnings and error reading it gave.
struct ParsedIconList {
    std::vector<FontAwesomeIcon> icons;
    std::vector<std::string> warnings;
    std::string error;
};

ParsedIconList Parse(const std::string& text) {
    ParsedIconList out;
    // The icons come in the file's order: the parser notes the top-level names as it meets them (an
    // order-keeping document looks every name up in a list, which is quadratic in the 2,000 icons).
    std::vector<std::string> order;
    nlohmann::json doc = nlohmann::json::parse(
        text,
        [&order](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (depth == 1 && event == nlohmann::json::parse_event_t::key) order.push_back(parsed.get<std::string>());
            return true;
        },
        false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.error = std::string("Icon list '") + FontAwesomeDAL::kMetadataResource + "' is not a JSON object; no icons";
        return out;
    }
    std::unordered_set<std::string> seen;
    for (const std::string& name : order) {
        if (!seen.insert(name).second) continue;
        const nlohmann::json& entry = doc[name];
        const bool sound = entry.is_object() && entry.contains("unicode") && entry["unicode"].is_string() &&
                           entry.contains("label") && entry["label"].is_string() && entry.contains("styles") &&
                           entry["styles"].is_array();
        if (!sound) {
            out.warnings.push_back("Icon '" + name + "' in the icon list has no unicode, label and styles; skipped");
            continue;
        }
        for (const auto& style : entry["styles"]) {
            if (!style.is_string()) continue;
            out.icons.push_back(FontAwesomeIcon{entry["label"].get<std::string>(), name,
                                                entry["unicode"].get<std::string>(), style.get<std::string>()});
        }
    }
    return out;
}

// The last list read, for the whole program: every runtime of a test run reads the same file, and
// parsing it is most of what opening a menu costs in a sanitised build. Keyed by the text itself.
std::shared_ptr<const ParsedIconList> Parsed(const std::string& text) {
    static std::mutex mutex;
    static std::string lastText;
    static std::shared_ptr<const ParsedIconList> last;
    std::lock_guard<std::mutex> lock(mutex);
    if (!last || text != lastText) {
        last = std::make_shared<const ParsedIconList>(Parse(text));
        lastText = text;
    }
    return last;
}

}  // namespace

void FontAwesomeDAL::Load() {
    loaded_ = true;
    engine::Log& log = runtime_.GetLog();
    auto text = runtime_.GetAssets().LoadText(kMetadataResource);
    if (!text) {
        log.Error(std::string("Icon list '") + kMetadataResource + "' not found; no icons");
        return;
    }
    const std::shared_ptr<const ParsedIconList> parsed = Parsed(*text);
    const ParsedIconList& list = *parsed;
    if (!list.error.empty()) {
        log.Error(list.error);
        return;
    }
    for (const std::string& warning : list.warnings) log.Warning(warning);
    all_ = list.icons;
}

std::vector<FontAwesomeIcon> FontAwesomeDAL::GetIcons(const std::optional<std::string>& styleName,
                                                      const std::optional<std::string>& searchString) {
    if (!loaded_) Load();
    const std::string search = searchString ? Lower(*searchString) : std::string();
    std::vector<FontAwesomeIcon> out;
    for (const FontAwesomeIcon& icon : all_) {
        if (styleName && icon.style != *styleName) continue;
        if (!search.empty() && Lower(icon.label).find(search) == std::string::npos &&
            Lower(icon.name).find(search) == std::string::npos)
            continue;
        out.push_back(icon);
    }
    return out;
}

std::optional<FontAwesomeIcon> FontAwesomeDAL::Find(const std::string& name, const std::string& style) {
    if (!loaded_) Load();
    for (const FontAwesomeIcon& icon : all_)
        if (icon.name == name && icon.style == style) return icon;
    return std::nullopt;
}

}  // namespace game
