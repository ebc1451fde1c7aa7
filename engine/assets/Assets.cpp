/*
 * Finds files under the resources folder by slash-separated names without extension, and reads
 * them as text or typed JSON. Each load goes through ResolveResource, which checks the name before
 * building a path from it, and then ReadFile, which passes on a byte limit. Refusals and read or
 * parse failures yield an empty optional and a warning, but an empty name or a file that is not
 * there yields it silently, so callers can probe for optional resources.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Resource names come from data files too; keep control bytes out of the log.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could be negative
        // and count as control bytes. A newline, 0x0A, comes out as \x0A.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Returns nullptr when it finds no objection. The name must not be empty, since front() is
// undefined on an empty view; IsSafeName tests that first.
const char* UnsafeReason(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return "contains a NUL byte";
    if (name.find('\\') != std::string_view::npos) return "contains a backslash";
    // Joining an absolute path with operator/ discards the left side, so the resources folder
    // would drop out of the result.
    if (name.front() == '/') return "is an absolute path";
    size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "ui/" the second round starts at 3,
    // the size, and finds an empty component. After a last component that passes, start is size +
    // 1 and the loop ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return "has a '..' component";
        if (part.empty() || part == ".") return "has an empty or '.' component";
        start = end + 1;
    }
    return nullptr;
}

}  // namespace

Assets::Assets(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(log) {}

bool Assets::IsSafeName(std::string_view resourceName) const {
    if (resourceName.empty()) return false;
    if (const char* reason = UnsafeReason(resourceName)) {
        log_.Warning("Refused resource name \"" + Printable(resourceName) + "\": " + reason);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> Assets::ResolveResource(
    std::string_view resourceName, std::initializer_list<std::string_view> extensions) const {
    if (!IsSafeName(resourceName)) return std::nullopt;
    const std::filesystem::path base = ResourcesFolder() / std::filesystem::path(resourceName);
    // The order of extensions is the priority: LoadText picks "a.txt" over "a.json" when both
    // exist.
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends instead of replacing an extension, so a dotted name such as "ui.main" becomes
        // "ui.main.json" and not "ui.json".
        candidate += std::filesystem::path(extension);
        std::error_code ec;
        // The error_code overload does not throw; a candidate that cannot be examined counts as
        // absent.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadFile(const std::filesystem::path& file, std::string_view resourceName,
                                            size_t maxBytes) const {
    std::string error;
    std::optional<std::string> bytes = ReadRegularFile(file, maxBytes, error);
    if (!bytes) log_.Warning("Could not read resource \"" + Printable(resourceName) + "\": " + error);
    return bytes;
}

std::optional<std::string> Assets::LoadText(std::string_view resourceName) const {
    const auto file = ResolveResource(resourceName, {".txt", ".json", ".xml", ".bytes", ".csv"});
    if (!file) return std::nullopt;
    return ReadFile(*file, resourceName, kMaxTextBytes);
}

std::optional<nlohmann::json> Assets::LoadSettingsAsset(std::string_view resourceName,
                                                        std::string_view typeName) const {
    const auto file = ResolveResource(resourceName, {".json"});
    if (!file) return std::nullopt;
    const auto text = ReadFile(*file, resourceName, kMaxSettingsAssetBytes);
    if (!text) return std::nullopt;

    nlohmann::json asset;
    try {
        asset = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        log_.Warning("Settings asset \"" + Printable(resourceName) + "\" is not valid JSON: " + e.what());
        return std::nullopt;
    }
    const std::string wanted = "; a settings asset of type \"" + Printable(typeName) + "\" was wanted";
    if (!asset.is_object()) {
        log_.Warning("Settings asset \"" + Printable(resourceName) + "\" is not a JSON object" + wanted);
        return std::nullopt;
    }
    const auto type = asset.find("type");
    // The string check has to come before get_ref below, which throws when the value is of another
    // type.
    if (type == asset.end() || !type->is_string()) {
        log_.Warning("Settings asset \"" + Printable(resourceName) + "\" has no \"type\"" + wanted);
        return std::nullopt;
    }
    if (type->get_ref<const std::string&>() != typeName) {
        log_.Warning("Settings asset \"" + Printable(resourceName) + "\" is of type \"" +
                     Printable(type->get_ref<const std::string&>()) + "\"" + wanted);
        return std::nullopt;
    }
    return asset;
}

// The extension is compared with its dot, as in ".json". A missing folder gives an empty list.
std::vector<std::string> Assets::ResourceNames(std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = ResourcesFolder();
    if (!std::filesystem::is_directory(folder, ec)) return names;
    // increment(ec) is used because ++ would throw; a failed advance ends the walk and keeps the
    // names found so far. It also resets ec, so an error on one entry only skips that entry.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), folder, ec);
        if (ec) continue;
        // "ui/main.json" is listed as "ui/main", with forward slashes on every platform, the form
        // the loaders take.
        relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    // Directory iteration order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
