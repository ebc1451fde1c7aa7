// Feeds arbitrary arguments to the program's command line parser: the input is split into
// arguments at NUL bytes, as the kernel hands them to main.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) end = bytes.size();
        args.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    app::CommandLine::Result result = app::CommandLine::Parse(args);
    if (result.options.help) return 0;
    if (!result.Ok()) return 0;
    const app::AppOptions& o = result.options;
    // What the parser accepts is in range for the program.
    if (o.windowWidth < 0 || o.windowWidth > 16384 || o.windowHeight < 0 || o.windowHeight > 16384)
        std::abort();
    if ((o.windowWidth == 0) != (o.windowHeight == 0)) std::abort();
    if (o.runFor && !(*o.runFor >= 0.0)) std::abort();
    if (o.now && !o.now->IsValid()) std::abort();
    if (!o.record.empty() && (o.headless || !o.scenario.empty())) std::abort();
    return 0;
}
