#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {

// Keeps every line in memory so tests can assert what was logged.
class CaptureLogSink : public LogSink {
public:
    void Write(const LogEntry& entry) override { entries_.push_back(entry); }

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Lines equal to `message`, at any level.
    int Count(std::string_view message) const;
    bool Contains(std::string_view message) const { return Count(message) > 0; }
    // True when some line contains `fragment`, at the given level.
    bool ContainsFragment(std::string_view fragment, LogLevel level) const;
    // Messages only, in order; handy for comparing sequences.
    std::vector<std::string> Messages() const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace engine
