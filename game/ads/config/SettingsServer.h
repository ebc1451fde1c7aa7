#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace game {

// The base address of the publisher's settings server, which serves the ad settings files and the
// brand file. One per runtime: runtime.Process<SettingsServer>(). The default can be replaced by
// the environment variable DEPOT_DRIVE_SETTINGS_SERVER (read when this is made) and by the
// program's --settings-server flag (SetBaseAddress), so testers can point the game at their own
// server.
class SettingsServer {
  public:
    static constexpr const char* kDefaultBaseAddress = "https://settings.kiro-games.com";
    static constexpr const char* kEnvironmentVariable = "DEPOT_DRIVE_SETTINGS_SERVER";

    explicit SettingsServer(engine::Runtime& runtime);

    // Without a trailing slash.
    const std::string& BaseAddress() const { return base_; }
    // Takes `url` when it is an http:// or https:// address with a host and no query, fragment,
    // user name or white space; otherwise logs an error, keeps the address in force and gives
    // false. `origin` names where the value came from, for that message.
    bool SetBaseAddress(std::string_view url, std::string_view origin = "--settings-server");

    // `url` as a base address (trailing slashes dropped), or nullopt with the reason in `why`.
    static std::optional<std::string> Checked(std::string_view url, std::string& why);

    // The server's files. Names are percent-encoded, so no value can step outside the folder.
    std::string AdSettingsFileUrl(std::string_view bundleIdentifier) const;
    std::string DefaultAdSettingsFileUrl(std::string_view brandName) const;
    std::string BrandFileUrl() const;

  private:
    engine::Log& log_;
    std::string base_ = kDefaultBaseAddress;
};

}  // namespace game
