/*
 * Drops entries below the minimum, relying on LogLevel's ascending order, and flushes each printed
 * line at once.
 */
#include "engine/log/ConsoleLogSink.h"

#include <cstdio>

namespace engine {

void ConsoleLogSink::Write(const LogEntry& entry) {
    if (entry.level < minimum_) return;
    FILE* out = entry.level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "[%s] %s\n", LogLevelName(entry.level), entry.message.c_str());
    std::fflush(out);
}

}  // namespace engine
