#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/AppOptions.h"

namespace app {

// Parses the program's flags. Both "--flag VALUE" and "--flag=VALUE" are accepted; a later flag
// wins over an earlier one.
class CommandLine {
  public:
    struct Result {
        AppOptions options;
        // Empty when the command line was good; otherwise one line saying what is wrong.
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    // `args` excludes the program name.
    static Result Parse(std::span<const std::string_view> args);
    static Result Parse(int argc, const char* const* argv);

    // The text --help prints.
    static std::string Usage();
};

}  // namespace app
