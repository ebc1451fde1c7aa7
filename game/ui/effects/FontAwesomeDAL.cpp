/*
 * Loads the icon list and answers lookups by name, style and search text. The first GetIcons or
 * Find call triggers Load, which fetches the text and takes its icons from Parsed, a program-wide
 * cache of the last text read. On a new text, Parse streams the JSON through IconListReader, which
 * emits one icon per style of each entry. Problems are stored with the parsed result rather than
 * logged there, so each runtime reports them to its own log even when the cache answers.
 */
#include "game/ui/effects/FontAwesomeDAL.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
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

// Reads the hex digits as a number, so "f028" gives code point 0xF028. The limit of six digits
// keeps the value within 32 bits, and the digit check rejects signs, spaces and a "0x" prefix that
// strtoul would accept.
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

// Reads the list as it streams past, keeping only the icons: building the whole document first was
// most of what opening a screen with icons cost in a sanitised build.
class IconListReader {
  public:
    using json = nlohmann::json;
    explicit IconListReader(ParsedIconList& out) : out_(out) {}

    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(json::number_integer_t) { return Scalar(); }
    bool number_unsigned(json::number_unsigned_t) { return Scalar(); }
    bool number_float(json::number_float_t, const json::string_t&) { return Scalar(); }
    bool binary(json::binary_t&) { return Scalar(); }
    // Strings matter at two depths: directly in an entry, where field_ says which one it is, and
    // inside its styles array. Others fall through to Scalar, which treats a string at depth 1 as
    // a malformed entry.
    bool string(json::string_t& value) {
        if (depth_ == 2 && inEntry_) {
            if (field_ == "unicode") unicode_ = value;
            if (field_ == "label") label_ = value;
        } else if (depth_ == 3 && inStyles_) {
            styles_.push_back(value);
        }
        return Scalar();
    }
    bool start_object(std::size_t) {
        if (depth_ == 0) topIsObject_ = true;
        if (depth_ == 1) BeginEntry(true);
        if (depth_ == 2) field_.clear();  // a nested object is no field we read
        ++depth_;
        return true;
    }
    bool end_object() {
        --depth_;
        if (depth_ == 1) EndEntry();
        return true;
    }
    bool start_array(std::size_t) {
        if (depth_ == 1) BeginEntry(false);
        if (depth_ == 2 && inEntry_ && field_ == "styles") {
            stylesIsArray_ = true;
            inStyles_ = true;
        }
        ++depth_;
        return true;
    }
    bool end_array() {
        --depth_;
        if (depth_ == 2) inStyles_ = false;
        if (depth_ == 1) EndEntry();
        return true;
    }
    bool key(json::string_t& key) {
        if (depth_ == 1) name_ = key;
        if (depth_ == 2) field_ = key;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        failed_ = true;
        return false;
    }

    // A top-level array or plain value is valid JSON and raises no parse error, so the object
    // check is needed too.
    bool Succeeded() const { return !failed_ && topIsObject_; }

  private:
    // A value at the top level of an entry that is a plain value (not an object or array).
    bool Scalar() {
        // At depth 1 the icon's value is itself a plain value, as in "name": 5. It is opened and
        // closed as a non-object entry so that it gets the usual warning.
        if (depth_ == 1) {
            BeginEntry(false);
            EndEntry();
        }
        return true;
    }
    void BeginEntry(bool isObject) {
        inEntry_ = isObject;
        entryIsObject_ = isObject;
        unicode_.reset();
        label_.reset();
        styles_.clear();
        // stylesIsArray_ stays set once the array has been seen, while inStyles_ holds only inside
        // it. An empty styles array therefore yields no icons and no warning.
        stylesIsArray_ = inStyles_ = false;
        field_.clear();
    }
    void EndEntry() {
        // The first entry of a name counts; a repeat is ignored.
        if (!seen_.insert(name_).second) return;
        if (!entryIsObject_ || !unicode_ || !label_ || !stylesIsArray_) {
            out_.warnings.push_back("Icon '" + name_ + "' in the icon list has no unicode, label and styles; skipped");
            return;
        }
        for (const std::string& style : styles_) out_.icons.push_back(FontAwesomeIcon{*label_, name_, *unicode_, style});
        inEntry_ = false;
    }

    ParsedIconList& out_;
    // Open containers around the current value: 1 inside the top object, where keys are icon
    // names, 2 inside an entry, where keys are fields, and 3 inside its styles array.
    int depth_ = 0;
    bool topIsObject_ = false, failed_ = false;
    bool inEntry_ = false, entryIsObject_ = false, stylesIsArray_ = false, inStyles_ = false;
    std::string name_, field_;
    std::optional<std::string> unicode_, label_;
    std::vector<std::string> styles_;
    std::unordered_set<std::string> seen_;
};

ParsedIconList Parse(const std::string& text) {
    ParsedIconList out;
    IconListReader reader(out);
    const bool parsed = nlohmann::json::sax_parse(text, &reader);
    if (!parsed || !reader.Succeeded()) {
        // Drops the icons gathered before the error, so a broken list gives none instead of a
        // part.
        out = ParsedIconList();
        out.error = std::string("Icon list '") + FontAwesomeDAL::kMetadataResource + "' is not a JSON object; no icons";
    }
    return out;
}

// The last list read, for the whole program: every runtime of a test run reads the same file, and
// parsing it is most of what opening a menu costs in a sanitised build. Keyed by the text itself.
std::shared_ptr<const ParsedIconList> Parsed(const std::string& text) {
    static std::mutex mutex;
    static std::string lastText;
    static std::shared_ptr<const ParsedIconList> last;
    // Held during the parse as well, so threads asking for the same text at once parse it only
    // once. The shared pointer keeps a caller's list alive after another text replaces it here.
    std::lock_guard<std::mutex> lock(mutex);
    if (!last || text != lastText) {
        last = std::make_shared<const ParsedIconList>(Parse(text));
        lastText = text;
    }
    return last;
}

}  // namespace

void FontAwesomeDAL::Load() {
    // Set before anything can fail, so a missing or broken list is reported once and not read
    // again on every call.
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
        // An empty search text matches everything. The style comparison above is exact, letter
        // case included.
        if (!search.empty() && Lower(icon.label).find(search) == std::string::npos &&
            Lower(icon.name).find(search) == std::string::npos)
            continue;
        out.push_back(icon);
    }
    return out;
}

// Name and style must both match exactly, unlike the search in GetIcons.
std::optional<FontAwesomeIcon> FontAwesomeDAL::Find(const std::string& name, const std::string& style) {
    if (!loaded_) Load();
    for (const FontAwesomeIcon& icon : all_)
        if (icon.name == name && icon.style == style) return icon;
    return std::nullopt;
}

}  // namespace game
