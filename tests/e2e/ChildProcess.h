#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The built program, started as a child with its standard output and error sent to files.
class ChildProcess {
  public:
    // Starts `program` with `args`; stdout and stderr go to <outputDir>/stdout.txt and stderr.txt.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& outputDir);
    // Kills a child that is still running, so a failed test leaves nothing behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Signal(int signal);
    // The exit code once it has exited; nullopt if it is still running at the deadline (the
    // destructor kills it). An exit by a signal reads as 128 + the signal, as a shell reports it.
    std::optional<int> Wait(std::chrono::milliseconds timeout);

    std::string Stdout() const;
    std::string Stderr() const;

  private:
    pid_t pid_ = -1;
    std::filesystem::path stdoutFile_;
    std::filesystem::path stderrFile_;
};

// While alive, children started get a window on SDL's offscreen driver. The GL driver it loads
// leaves a few allocations behind when it is unloaded at exit, which LeakSanitizer would report as
// a failing exit code in the sanitizer build; leaks of the game's own code are caught by the
// in-process tests. The environment is put back as it was.
class OffscreenWindowEnvironment {
  public:
    OffscreenWindowEnvironment();
    ~OffscreenWindowEnvironment();
    OffscreenWindowEnvironment(const OffscreenWindowEnvironment&) = delete;
    OffscreenWindowEnvironment& operator=(const OffscreenWindowEnvironment&) = delete;

  private:
    std::optional<std::string> videoDriver_;
    std::optional<std::string> leakOptions_;
};

// The whole file, or "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Polls `file` until it contains `text`; false at the deadline.
bool WaitForText(const std::filesystem::path& file, const std::string& text,
                 std::chrono::milliseconds timeout);

}  // namespace e2e
