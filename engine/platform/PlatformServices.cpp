/*
 * Checks links, hands accepted ones to an external launcher process, and keeps clamped settings
 * and an adjustable clock. A link passes IsUrlAllowed, is recorded in openedUrls_, and reaches
 * Launch only while launching is switched on. Each started child is reaped by its own detached
 * thread; if that thread cannot start, its pid goes on a list that the next OpenURL and the
 * destructor poll.
 */
#include "engine/platform/PlatformServices.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {

namespace {

// Entries must be lower case, since the scheme is folded before the lookup.
constexpr std::array<std::string_view, 6> kAllowedSchemes = {"http",      "https",      "market",
                                                             "itms-apps", "itms-appss", "itms"};

// Compares ASCII ranges directly, so the answer does not change with the C locale.
bool IsAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Log lines must not carry the control characters that got the URL refused.
std::string Printable(std::string_view text) {
    constexpr size_t kMax = 200;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kMax; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; unsigned, they pass through.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kMax) out += "...";
    return out;
}

// Blocks until the child ends, trying again when a signal interrupts the wait. It uses nothing but
// the pid, so its detached thread may outlive the PlatformServices object.
void WaitForChild(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

PlatformServices::PlatformServices(Log& log) : log_(log), culture_(Culture::FromEnvironment()) {}

PlatformServices::~PlatformServices() {
    ReapChildren();
}

bool PlatformServices::IsUrlAllowed(std::string_view url, std::string* reason) {
    auto refuse = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (url.empty()) return refuse("empty URL");
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return refuse("control character or white space in URL");
    }
    // RFC 3986: scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    const size_t colon = url.find(':');
    // Requiring a letter first also keeps text such as "-x:y" from reaching the launcher as an
    // option.
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiAlpha(url[0]))
        return refuse("URL has no scheme");
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        // A colon found later in the text does not make a scheme: "a/b:c" stops at the slash.
        if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.')
            return refuse("URL has no scheme");
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) == kAllowedSchemes.end())
        return refuse("scheme not allowed");
    const std::string_view rest = url.substr(colon + 1);
    // "https://trusted.example@elsewhere.example/" reads as the first host and goes to the second.
    if (rest.starts_with("//")) {
        // With no delimiter, find_first_of gives npos and substr runs to the end. For
        // "//a.example/x" the slash is at 11, so 9 characters are taken; an "@" in the path is not
        // looked at.
        const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        if (authority.find('@') != std::string_view::npos) return refuse("user info in URL");
    }
    if (scheme == "http" || scheme == "https") {
        if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/' || rest[2] == '?' ||
            rest[2] == '#')
            return refuse("web URL has no host");
    } else if (rest.empty()) {
        return refuse("store URL is empty");
    }
    return true;
}

bool PlatformServices::OpenURL(std::string_view url) {
    ReapChildren();
    std::string reason;
    if (!IsUrlAllowed(url, &reason)) {
        log_.Warning("OpenURL refused (" + reason + "): " + Printable(url));
        return false;
    }
    openedUrls_.emplace_back(url);
    if (!launchUrls_) return true;
    // Passes the stored copy, because the caller's view need not end in a null character.
    return Launch(openedUrls_.back());
}

bool PlatformServices::Launch(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    // The launcher must not read the game's terminal, nor inherit a blocked mask or ignored SIGPIPE.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // argv needs writable, null-terminated strings that live until posix_spawnp returns. With no
    // shell in between, "&" or ";" in the URL stays part of one argument.
    std::string program = urlLauncher_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        log_.Error("OpenURL could not start " + program + ": " + std::strerror(rc));
        return false;
    }

    // The launcher usually exits at once; a small detached thread reaps it so the game never waits.
    try {
        std::thread(WaitForChild, pid).detach();
    } catch (const std::system_error&) {
        unreapedChildren_.push_back(pid);
    }
    return true;
}

void PlatformServices::ReapChildren() {
    std::erase_if(unreapedChildren_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // Zero means still running and keeps the pid. A reaped child or an error such as ECHILD
        // drops it; an interrupted call is tried on the next pass.
        return r == pid || (r < 0 && errno != EINTR);
    });
}

void PlatformServices::Vibrate() {
    ++vibrateCount_;
    log_.Info("Vibrate");
}

const std::vector<std::string>& PlatformServices::QualityLevelNames() const {
    static const std::vector<std::string> kNames = {"Very Low", "Low",       "Medium",
                                                    "High",     "Very High", "Ultra"};
    return kNames;
}

void PlatformServices::SetQualityLevel(int level) {
    // Six names give 0 to 5, so -1 becomes 0 and 9 becomes 5.
    qualityLevel_ = std::clamp(level, 0, static_cast<int>(QualityLevelNames().size()) - 1);
}

void PlatformServices::SetVSyncCount(int count) {
    vsyncCount_ = std::clamp(count, 0, 4);
}

DateTime PlatformServices::Now() const {
    DateTime now = nowOverride_ ? *nowOverride_ : DateTime::Now();
    return clockOffsetSeconds_ == 0.0 ? now : now.AddSeconds(clockOffsetSeconds_);
}

void PlatformServices::SetClockOffsetSeconds(double seconds) {
    if (!std::isfinite(seconds)) {
        log_.Warning(
            "The device clock offset must be a finite number of seconds; the clock is left as it was");
        return;
    }
    // Stored before the log line is built, because Now() there must already include the new
    // offset.
    clockOffsetSeconds_ = seconds;
    char hours[32];
    // The sign is always printed: 86400 seconds gives "+24.00" and -5400 gives "-1.50".
    std::snprintf(hours, sizeof hours, "%+.2f", seconds / 3600.0);
    log_.Info("Device clock: now reads " + Now().ToIsoString() + " (" + hours + " h from the device)");
}

}  // namespace engine
