#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace testing_support {

// A real HTTP server on 127.0.0.1 and a free port, serving the routes the web request tests use:
//   /text                  "hello depot"
//   /echo                  "<User-Agent>|<X-Depot>" of the request
//   /missing               404 with body "no such thing"
//   /redirect/N            302 to /redirect/N-1; /redirect/0 answers "arrived"
//   /loop                  302 to itself (LoopHits() counts the visits)
//   /to-file               302 to a file:// address
//   /bytes/N?chunked=0|1   N bytes of 'x', with Content-Length or chunked
//   /endless               chunked 'x' until the client hangs up (64 MiB at most)
//   /slow                  answers after 3 s (or when the server stops)
//   /picture               the bytes set with SetPicture, as image/png
//   /status/N?to=P&body=0  status N with a small XML body (none for 204, 304 or body=0), and
//                          Location: P when `to` is given
class LoopbackServer {
  public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const;
    int Port() const { return port_; }
    int LoopHits() const { return loopHits_; }
    // Only while no request for /picture is in flight.
    void SetPicture(std::string bytes) { picture_ = std::move(bytes); }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> loopHits_{0};
    std::string picture_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedLoopbackPort();

}  // namespace testing_support
