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
    void Write(const LogEntry& entry) override;

private:
    FILE* file_ = nullptr;
};

}  // namespace engine
