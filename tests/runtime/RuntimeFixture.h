#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// Where the tests find the shipped content (settings assets, level data).
std::filesystem::path ContentDir();

// Options for a test runtime: in-memory store, captured log, the shipped content, and a persistent
// data folder of its own, made fresh for this call and removed when the running test ends, so
// nothing one test writes there is seen by another.
engine::RuntimeOptions TestRuntimeOptions();
// The same over a persistent data folder the caller owns.
engine::RuntimeOptions TestRuntimeOptions(const std::filesystem::path& persistentDataDir);

// A fresh runtime per test over a persistent data folder of its own (removed after the test), with
// helpers to run frames or seconds of game time. With Store::File the key/value store is a real
// file in that folder, so Restart() is the game started again on the same device.
class RuntimeFixture : public ::testing::Test {
protected:
    enum class Store { InMemory, File };

    explicit RuntimeFixture(Store store = Store::InMemory) : store_(store) { Restart(); }

    // The runtime goes before the test's own members, so teardown callbacks may still reach them.
    void TearDown() override { runtime_.reset(); }

    // A new process over the same persistent data folder; an in-memory store starts empty.
    void Restart() { Restart(Options()); }
    // A new process with other options (another content folder, say); the old runtime goes first.
    void Restart(const engine::RuntimeOptions& options) {
        runtime_.reset();
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    // What Restart() starts with.
    engine::RuntimeOptions Options() const {
        engine::RuntimeOptions o = TestRuntimeOptions(data_.Path());
        o.inMemoryStore = store_ == Store::InMemory;
        return o;
    }

    engine::Runtime& Rt() { return *runtime_; }
    engine::Scene& ActiveScene() { return runtime_->ActiveScene(); }
    engine::CaptureLogSink& Logged() { return runtime_->CaptureLog(); }
    const std::filesystem::path& DataFolder() const { return data_.Path(); }

    void RunFrames(int frames, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(delta);
    }
    // Runs frames until `seconds` of unscaled time have passed.
    void RunSeconds(float seconds, float delta = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / delta + 0.5f);
        RunFrames(frames < 1 ? 1 : frames, delta);
    }

    TempDir data_{"dd-test-data"};
    Store store_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
