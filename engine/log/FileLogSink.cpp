/*
 * Opens the file once for appending and stamps each line with local time; if the open fails, file_
 * stays null and Write does nothing.
 */
#include "engine/log/FileLogSink.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine {

FileLogSink::FileLogSink(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogEntry& entry) {
    if (!file_) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    const bool written =
        std::fprintf(file_, "%s [%s] %s\n", stamp, LogLevelName(entry.level), entry.message.c_str()) >= 0;
    // The flush stands first in the condition so that it runs even after a failed print.
    if ((std::fflush(file_) != 0 || !written) && !writeFailed_) {
        writeFailed_ = true;
        std::fprintf(
            stderr,
            "[error] Could not write the log file %s: %s; lines from here on may be missing from it\n",
            path_.c_str(), std::strerror(errno));
    }
    // Clears the stream's error flag so that later lines are still tried.
    if (writeFailed_) std::clearerr(file_);
}

}  // namespace engine
