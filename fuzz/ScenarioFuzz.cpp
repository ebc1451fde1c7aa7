// Feeds arbitrary bytes to the scenario parser, as a --scenario file would reach it, and checks
// that what it accepts reads back the same from the lines it echoes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Load refuses anything larger before parsing it.
    if (size > app::ScenarioScript::kMaxFileBytes) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::ScenarioScript script;
    std::string error;
    if (!app::ScenarioScript::Parse(text, script, error)) {
        // A refusal always says why, and leaves the script empty.
        if (error.empty() || !script.Actions().empty()) std::abort();
        return 0;
    }
    // Each action keeps its own line as written; those lines alone parse to the same commands.
    std::string echoed;
    for (const auto& action : script.Actions()) echoed += action.source + "\n";
    app::ScenarioScript again;
    if (!app::ScenarioScript::Parse(echoed, again, error)) std::abort();
    if (again.Actions().size() != script.Actions().size()) std::abort();
    for (size_t i = 0; i < script.Actions().size(); ++i) {
        const auto& a = script.Actions()[i];
        const auto& b = again.Actions()[i];
        if (a.kind != b.kind || a.name != b.name || a.text != b.text || a.key != b.key) std::abort();
        if (!(a.number == b.number) && !(a.number != a.number && b.number != b.number)) std::abort();
    }
    return 0;
}
