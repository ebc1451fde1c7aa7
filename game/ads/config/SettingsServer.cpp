/*
 * Holds one checked base address and builds the addresses of the served files from it. Both ways
 * of replacing the address, the environment variable and SetBaseAddress, go through Checked, and a
 * refused value leaves the earlier one in force. The file address methods append to the base
 * without testing it again, so they rely on what Checked guarantees: no trailing slash, query or
 * fragment.
 */
#include "game/ads/config/SettingsServer.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "game/ads/config/AdXml.h"

namespace game {

namespace {

constexpr std::string_view kFolder = "/advertisement_settings/";

std::string PercentEncoded(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Reading bytes as unsigned keeps `c >> 4` within 0 to 15 for bytes above 0x7F. A slash, 0x2F,
    // becomes "%2F".
    for (unsigned char c : segment) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// `url` for the log: a user name and password in it are not written out.
std::string Printable(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    const size_t at = url.substr(0, end).rfind('@');
    if (at == std::string_view::npos || at < start) return std::string(url);
    return std::string(url.substr(0, start)) + "***" + std::string(url.substr(at));
}

}  // namespace

SettingsServer::SettingsServer(engine::Runtime& runtime) : log_(runtime.GetLog()) {
    // base_ already holds the default, so an unset, empty or refused variable leaves that in
    // place.
    if (const char* value = std::getenv(kEnvironmentVariable); value && *value)
        SetBaseAddress(value, kEnvironmentVariable);
}

std::optional<std::string> SettingsServer::Checked(std::string_view url, std::string& why) {
    std::string_view rest;
    if (url.size() >= 7 && EqualsIgnoreCase(url.substr(0, 7), "http://")) {
        rest = url.substr(7);
    } else if (url.size() >= 8 && EqualsIgnoreCase(url.substr(0, 8), "https://")) {
        rest = url.substr(8);
    } else {
        why = "only http:// and https:// addresses are served";
        return std::nullopt;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            why = "the address holds white space or control characters";
            return std::nullopt;
        }
        if (c == '?' || c == '#') {
            why = "the address may not carry a query or fragment; file paths are appended to it";
            return std::nullopt;
        }
    }
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (host.empty()) {
        why = "the address has no host";
        return std::nullopt;
    }
    // Every request address is logged, so credentials in it would end up in the log.
    if (host.find('@') != std::string_view::npos) {
        why = "the address may not carry a user name or password";
        return std::nullopt;
    }
    std::string base(url);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

bool SettingsServer::SetBaseAddress(std::string_view url, std::string_view origin) {
    std::string why;
    std::optional<std::string> checked = Checked(url, why);
    if (!checked) {
        log_.Error("Settings server address \"" + Printable(url) + "\" from " + std::string(origin) +
                   " refused: " + why + "; keeping " + base_);
        return false;
    }
    base_ = std::move(*checked);
    log_.Info("Settings server is " + base_ + " (from " + std::string(origin) + ")");
    return true;
}

std::string SettingsServer::AdSettingsFileUrl(std::string_view bundleIdentifier) const {
    return base_ + std::string(kFolder) + PercentEncoded(bundleIdentifier) + ".xml";
}

std::string SettingsServer::DefaultAdSettingsFileUrl(std::string_view brandName) const {
    return base_ + std::string(kFolder) + "Default_" + PercentEncoded(brandName) + ".xml";
}

std::string SettingsServer::BrandFileUrl() const {
    return base_ + std::string(kFolder) + "ApplicationBrands.xml";
}

}  // namespace game
