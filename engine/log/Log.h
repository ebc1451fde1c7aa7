#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {

// `text` with every control character written out: "\n", "\r", "\t", "\xHH" for the other C0 bytes
// and DEL, "\u00HH" for the C1 controls U+0080..U+009F. Everything else, other UTF-8 included, stays.
std::string EscapeControlCharacters(std::string_view text);

// The runtime's log. Log lines the game writes are behaviour: tests read them through a CaptureLogSink.
// Every message is passed through EscapeControlCharacters before any sink sees it, so each entry is
// one line whatever text it quotes.
class Log {
public:
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    void AddSink(std::shared_ptr<LogSink> sink);
    void RemoveSink(const LogSink* sink);
    size_t SinkCount() const { return sinks_.size(); }

private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
};

}  // namespace engine
