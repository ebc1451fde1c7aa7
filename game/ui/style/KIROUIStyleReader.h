#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Log;
}

namespace game {

class KIROUIStyle;

// Fills a style from its settings asset: one array per kind ("TextStyles": [...]), each record an
// object whose fields override the named constructor's defaults. Colours are [r, g, b, a] (0..1) or
// "#RRGGBB" / "#RRGGBBAA"; vectors are arrays. A field of the wrong kind keeps its default with a
// warning naming the style, list, record and field; unknown fields are ignored.
void ReadStyle(const nlohmann::json& asset, KIROUIStyle& style, engine::Log& log);

}  // namespace game
