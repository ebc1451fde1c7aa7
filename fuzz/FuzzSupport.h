#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/LogSink.h"

namespace fuzz {

inline void Require(bool holds) {
    if (!holds) std::abort();
}

// Every line the code under test logs must be one line of printable text, whatever the input.
class CheckedLogSink : public engine::LogSink {
  public:
    void Write(const engine::LogEntry& entry) override {
        for (char ch : entry.message) {
            const auto c = static_cast<unsigned char>(ch);
            Require(c >= 0x20 && c != 0x7F);
        }
    }
};

// One runtime for a whole run (making one per input would spend the time on SQLite and scenes),
// over a scratch folder removed at exit. Resources the target writes go to Resources().
struct Scratch {
    explicit Scratch(const std::string& name) {
        // A RAM-backed folder where there is one: some targets write a file per input.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder = base / ("dd-fuzz-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Resources());
        engine::RuntimeOptions options;
        options.contentDir = folder / "content";
        options.persistentDataDir = folder / "data";
        options.inMemoryStore = true;
        runtime = std::make_unique<engine::Runtime>(options);
        runtime->GetLog().AddSink(std::make_shared<CheckedLogSink>());
    }
    ~Scratch() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path Resources() const { return folder / "content" / "assets" / "resources"; }

    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace fuzz
