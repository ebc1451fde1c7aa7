// Feeds arbitrary bytes to the checks every outside address passes: the links the game hands to the
// system and the settings server's base address.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/PlatformServices.h"
#include "fuzz/FuzzSupport.h"
#include "game/ads/config/SettingsServer.h"

namespace {

// Changes ASCII letters only and keeps the length, so an offset found in the lowered copy also
// fits the original text.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The cast matters where char is signed: a byte from 0x80 up would be negative there and would
// count as a control character.
bool HasControlOrSpace(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    const std::string_view url(reinterpret_cast<const char*>(data), size);

    std::string reason;
    if (engine::PlatformServices::IsUrlAllowed(url, &reason)) {
        const std::string lower = Lower(url);
        Require(!HasControlOrSpace(url));
        Require(lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market:") ||
                lower.starts_with("itms-apps:") || lower.starts_with("itms-appss:") || lower.starts_with("itms:"));
        // No option for the launcher, and no user info before the host.
        Require(url.front() != '-');
        // The schemes required above all contain a colon, so the search succeeds.
        const size_t colon = url.find(':');
        const std::string_view rest = url.substr(colon + 1);
        if (rest.starts_with("//")) {
            // For "//a.com/x" the search stops at 7, and 7 - 2 gives the five characters of
            // "a.com". With no delimiter the count is huge and substr cuts it at the end. An '@'
            // later in the path is allowed.
            const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
            Require(authority.find('@') == std::string_view::npos);
        }
    } else {
        Require(!reason.empty());
    }

    std::string why;
    // The checks below look at the address Checked returns, not at the input.
    if (std::optional<std::string> base = game::SettingsServer::Checked(url, why)) {
        Require(!HasControlOrSpace(*base));
        Require(base->find_first_of("?#") == std::string::npos);
        const std::string lower = Lower(*base);
        Require(lower.starts_with("http://") || lower.starts_with("https://"));
        const size_t hostStart = lower.find("://") + 3;
        const std::string host = base->substr(hostStart, base->find('/', hostStart) - hostStart);
        Require(!host.empty() && host.find('@') == std::string::npos);
    } else {
        Require(!why.empty());
    }
    return 0;
}
