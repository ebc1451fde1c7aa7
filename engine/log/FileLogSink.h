#pragma once

#include <cstdio>
#include <string>

#include "engine/log/LogSink.h"

namespace engine {

// Appends every line to a file, flushed per line so a crash keeps what was logged before it.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    bool WriteFailed() const { return writeFailed_; }
    void Write(const LogEntry& entry) override;

private:
    std::string path_;
    FILE* file_ = nullptr;
    // A write failed (a full disk, /dev/full); said once on standard error, since the log that
    // would carry the message is the one that cannot be written.
    bool writeFailed_ = false;
};

}  // namespace engine
