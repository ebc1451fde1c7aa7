/*
 * Starts a program as a child process with its output sent to files, so a test can signal it, wait
 * for it with a time limit and read what it wrote. The constructor spawns, Wait reaps, and the
 * destructor kills and reaps a child that is left; they share pid_, where a positive value means a
 * child not yet reaped. The environment guard changes process-wide variables, so it must exist
 * before the children that are to inherit them are spawned.
 */
#include "tests/e2e/ChildProcess.h"

#include <cstdlib>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& outputDir)
    : stdoutFile_(outputDir / "stdout.txt"), stderrFile_(outputDir / "stderr.txt") {
    // argv points into these strings, so the list must be complete before the pointers are taken;
    // a later push_back could move them.
    std::vector<std::string> argvStore;
    argvStore.push_back(program.string());
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so the program must be given as a path.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void ChildProcess::Signal(int signal) {
    // kill with 0 or a negative pid would reach a whole group of processes instead of one child.
    if (pid_ > 0) kill(pid_, signal);
}

// An exit gives its code, a death by signal 128 plus the signal's number: SIGKILL, 9, gives 137. A
// timeout gives nullopt and leaves the child running, so Wait can be called again.
std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return std::nullopt;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // Once reaped, the pid may be reused by the system, so it is forgotten; a second Wait
            // gives nullopt and the destructor does nothing.
            pid_ = -1;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string ChildProcess::Stdout() const {
    return ReadFile(stdoutFile_);
}
std::string ChildProcess::Stderr() const {
    return ReadFile(stderrFile_);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Rereads the whole file at each poll, so text that arrives in several writes is still found and a
// file not yet created just counts as empty.
bool WaitForText(const std::filesystem::path& file, const std::string& text,
                 std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (ReadFile(file).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

namespace {
std::optional<std::string> Get(const char* name) {
    // The value is copied because a later setenv may invalidate getenv's pointer; nullopt keeps an
    // unset variable apart from an empty one.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}
void Restore(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}
}  // namespace

OffscreenWindowEnvironment::OffscreenWindowEnvironment()
    : videoDriver_(Get("SDL_VIDEODRIVER")), leakOptions_(Get("LSAN_OPTIONS")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
}

OffscreenWindowEnvironment::~OffscreenWindowEnvironment() {
    Restore("SDL_VIDEODRIVER", videoDriver_);
    Restore("LSAN_OPTIONS", leakOptions_);
}

}  // namespace e2e
