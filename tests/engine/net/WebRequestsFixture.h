#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/net/WebRequests.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/runtime/RuntimeFixture.h"

namespace testing_support {

// A fresh runtime with its WebRequests and a loopback server. The runtime goes first (cancelling
// what is still running), then the server.
class WebRequestsFixture : public RuntimeFixture {
  protected:
    engine::WebRequests& Web() { return Rt().Process<engine::WebRequests>(); }

    // Runs frames until `done` holds or `seconds` of wall time pass; false on the time limit.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool RunUntilDone(const std::shared_ptr<engine::WebRequest>& request, double seconds = 5.0) {
        return RunUntil([&] { return request->IsDone(); }, seconds);
    }

    LoopbackServer server_;
};

}  // namespace testing_support
