#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace testing_support {

// Inside a forked child: prints the failed condition and ends the child with status 1.
#define DD_CHILD_CHECK(condition)                                                          \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "child check failed at line %d: %s\n", __LINE__, #condition); \
            _exit(1);                                                                      \
        }                                                                                  \
    } while (0)

// The user a child drops to when the tests run as root (CI does), so that file permissions apply.
inline constexpr uid_t kUnprivilegedId = 65534;  // nobody / nogroup

// Runs `body` in a forked child and returns a description of how it ended: "" when it exited 0,
// otherwise the exit status or signal. With `unprivileged`, a child running as root first drops to
// kUnprivilegedId, so a test of an unreadable or unwritable file means the same as for a player.
// The body reports failures with DD_CHILD_CHECK and returns normally on success.
inline std::string RunInChild(const std::function<void()>& body, bool unprivileged = false) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        if (unprivileged && geteuid() == 0) {
            DD_CHILD_CHECK(setgroups(0, nullptr) == 0);
            DD_CHILD_CHECK(setgid(kUnprivilegedId) == 0);
            DD_CHILD_CHECK(setuid(kUnprivilegedId) == 0);
        }
        body();
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? "" : "the child exited with " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "the child was killed by signal " + std::to_string(WTERMSIG(status));
    return "the child ended oddly";
}

}  // namespace testing_support
