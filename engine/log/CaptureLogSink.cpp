/*
 * Searches the captured entries from first to last; those that came through Log hold escaped text,
 * so a line break must be looked for as a backslash and an n.
 */
#include "engine/log/CaptureLogSink.h"

namespace engine {

int CaptureLogSink::Count(std::string_view message) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.message == message) ++n;
    return n;
}

// An empty fragment matches any entry of that level.
bool CaptureLogSink::ContainsFragment(std::string_view fragment, LogLevel level) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

std::vector<std::string> CaptureLogSink::Messages() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

}  // namespace engine
