#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "game/ads/config/AdvertisementHandler.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/ads/settings/KIROSettings.h"
#include "tests/runtime/RuntimeFixture.h"

namespace testing_support {

// A runtime over the shipped content and a persistent data folder of its own that survives
// Restart(), so a test can run the game twice over the same device.
class AdsConfigFixture : public RuntimeFixture {
  protected:
    game::KIROSettings& Settings() { return game::KIROSettings::Instance(*runtime_); }
    game::AdFacadeState& Facade() { return runtime_->Process<game::AdFacadeState>(); }
    game::AdvertisementHandler& Handler() { return game::AdvertisementHandler::GetInstance(*runtime_); }

    // Where the handler keeps the local copy for `package`.
    std::filesystem::path LocalCopy(const std::string& package) const {
        return data_.Path() / (package + ".xml");
    }
    void WriteLocalCopy(const std::string& package, const std::string& text) const {
        std::ofstream(LocalCopy(package), std::ios::binary) << text;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs frames until `done` holds or `seconds` of wall time pass; false on the time limit.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runtime_->Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Position of the first line equal to `message` at or after `from`; -1 when there is none.
    int IndexOf(const std::string& message, int from = 0) {
        const auto& entries = Logged().Entries();
        for (size_t i = static_cast<size_t>(from); i < entries.size(); ++i)
            if (entries[i].message == message) return static_cast<int>(i);
        return -1;
    }
    // True when every line of `sequence` was logged, in that order (other lines may come between).
    bool LoggedInOrder(const std::vector<std::string>& sequence) {
        int at = 0;
        for (const std::string& line : sequence) {
            at = IndexOf(line, at);
            if (at < 0) {
                ADD_FAILURE() << "not logged in order: " << line;
                return false;
            }
            ++at;
        }
        return true;
    }
    bool AnyLineContains(const std::string& fragment) {
        for (const auto& entry : Logged().Entries())
            if (entry.message.find(fragment) != std::string::npos) return true;
        return false;
    }
};

}  // namespace testing_support
