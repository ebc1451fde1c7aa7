#pragma once

#include <string>

#include "engine/input/Input.h"
#include "tests/runtime/RuntimeFixture.h"

namespace testing_support {

// A fresh runtime and its Input; frames run at 1/60 s unless a test says otherwise.
class InputFixture : public RuntimeFixture {
protected:
    engine::Input& In() { return Rt().Process<engine::Input>(); }

    // Lines logged at `level` containing `fragment`.
    int CountLogged(const std::string& fragment, engine::LogLevel level) {
        int n = 0;
        for (const auto& e : Logged().Entries())
            if (e.level == level && e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace testing_support
