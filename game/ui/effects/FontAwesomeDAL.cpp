#include "game/ui/effects/FontAwesomeDAL.h"

#include <cctype>
#include <cstdlib>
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

void FontAwesomeDAL::Load() {
    loaded_ = true;
    engine::Log& log = runtime_.GetLog();
    auto text = runtime_.GetAssets().LoadText(kMetadataResource);
    if (!text) {
        log.Error(std::string("Icon list '") + kMetadataResource + "' not found; no icons");
        return;
    }
    // The icons come in the file's order: the parser notes the top-level names as it meets them (an
    // order-keeping document looks every name up in a list, which is quadratic in the 2,000 icons).
    std::vector<std::string> order;
    nlohmann::json doc = nlohmann::json::parse(
        *text,
        [&order](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (depth == 1 && event == nlohmann::json::parse_event_t::key) order.push_back(parsed.get<std::string>());
            return true;
        },
        false);
    if (doc.is_discarded() || !doc.is_object()) {
        log.Error(std::string("Icon list '") + kMetadataResource + "' is not a JSON object; no icons");
        return;
    }
    std::unordered_set<std::string> seen;
    for (const std::string& name : order) {
        if (!seen.insert(name).second) continue;
        const nlohmann::json& entry = doc[name];
        const bool sound = entry.is_object() && entry.contains("unicode") && entry["unicode"].is_string() &&
                           entry.contains("label") && entry["label"].is_string() && entry.contains("styles") &&
                           entry["styles"].is_array();
        if (!sound) {
            log.Warning("Icon '" + name + "' in the icon list has no unicode, label and styles; skipped");
            continue;
        }
        for (const auto& style : entry["styles"]) {
            if (!style.is_string()) continue;
            all_.push_back(FontAwesomeIcon{entry["label"].get<std::string>(), name,
                                           entry["unicode"].get<std::string>(), style.get<std::string>()});
        }
    }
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
