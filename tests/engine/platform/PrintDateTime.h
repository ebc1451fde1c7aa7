#pragma once

#include <ostream>

#include "engine/platform/DateTime.h"

namespace engine {

// Lets failing expectations show dates as text instead of raw bytes.
inline void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.ToIsoString();
}

}  // namespace engine
