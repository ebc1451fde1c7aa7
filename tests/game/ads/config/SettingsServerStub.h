#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// The publisher's settings server on 127.0.0.1 and a free port: serves what Serve() set under
// /advertisement_settings/<file>, and 404 for any other file.
class SettingsServerStub {
  public:
    struct Reply {
        enum class Mode {
            Normal,
            // Announces the whole body, sends half of it, then sends nothing more until the
            // server stops.
            Stall,
        };
        int status = 200;
        std::string body;
        Mode mode = Mode::Normal;
    };

    SettingsServerStub();
    ~SettingsServerStub();
    SettingsServerStub(const SettingsServerStub&) = delete;
    SettingsServerStub& operator=(const SettingsServerStub&) = delete;

    // The base address to hand to SettingsServer.
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Serve(const std::string& file, Reply reply);
    void Serve(const std::string& file, std::string body) { Serve(file, Reply{200, std::move(body)}); }
    // Requests seen for `file`.
    int Hits(const std::string& file) const;

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> hits_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

}  // namespace testing_support
