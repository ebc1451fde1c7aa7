#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Log;

// Read-only access to the game's resources under <root>/resources/. A resource is named without extension,
// with '/' between subfolders ("FontAwesome/metadata/icons"). A name can never reach outside the resources
// folder: empty names give nullopt, and absolute paths, "." or ".." or empty components, backslashes and
// NUL bytes give nullopt with a warning. Symbolic links inside the tree are followed as the content ships
// them.
class Assets {
public:
    // Larger files are refused with a warning, unread: the largest text resource (the icon font's
    // metadata) is a few megabytes and a settings asset a few kilobytes.
    static constexpr size_t kMaxTextBytes = 64u * 1024u * 1024u;
    static constexpr size_t kMaxSettingsAssetBytes = 4u * 1024u * 1024u;

    // `root` is the assets folder (<content>/assets); `log` must outlive this object.
    Assets(std::filesystem::path root, Log& log);

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path ResourcesFolder() const { return root_ / "resources"; }

    // The first regular file <name><extension> that exists, trying `extensions` in order. Extensions carry
    // their dot (".json"); an empty one tries the bare name.
    std::optional<std::filesystem::path> ResolveResource(
        std::string_view resourceName, std::initializer_list<std::string_view> extensions) const;

    // The raw bytes of the first of <name>.txt, .json, .xml, .bytes, .csv; nullopt when none exists, or with
    // a warning when it cannot be read or is larger than kMaxTextBytes.
    std::optional<std::string> LoadText(std::string_view resourceName) const;

    // <name>.json whose top-level object has "type": typeName; returns the whole object, "type" included.
    // Missing: nullopt silently (the caller knows whether it may be). Not an object, of another type or
    // none, unreadable, larger than kMaxSettingsAssetBytes or malformed: nullopt with one warning naming
    // the resource and the reason.
    std::optional<nlohmann::json> LoadSettingsAsset(std::string_view resourceName,
                                                    std::string_view typeName) const;

    // The names of every resource file with this extension (".json"), sorted, for loaders that take
    // every asset of a kind.
    std::vector<std::string> ResourceNames(std::string_view extension) const;

private:
    // False, with a warning for unsafe names, when `resourceName` must not be looked up.
    bool IsSafeName(std::string_view resourceName) const;
    std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string_view resourceName,
                                        size_t maxBytes) const;

    std::filesystem::path root_;
    Log& log_;
};

}  // namespace engine
