/*
 * Runs a small HTTP server on the loopback address in a thread of its own. The constructor binds
 * first, so the port is known before the thread starts to listen, and then waits up to five
 * seconds for the server to run. Requests are handled on other threads than the test's, so the
 * replies and hit counts share one mutex, and an atomic flag releases stalled replies at shutdown.
 */
#include "tests/game/ads/config/SettingsServerStub.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {

SettingsServerStub::SettingsServerStub() {
    server_.set_keep_alive_timeout(1);
    server_.Get(R"(/advertisement_settings/(.+))",
                [this](const httplib::Request& req, httplib::Response& res) {
                    const std::string file = req.matches[1];
                    Reply reply;
                    {
                        std::lock_guard lock(mutex_);
                        // Counted before the lookup, so requests answered with 404 are included in
                        // Hits().
                        ++hits_[file];
                        auto it = replies_.find(file);
                        if (it == replies_.end()) {
                            res.status = 404;
                            res.set_content("no such file", "text/plain");
                            return;
                        }
                        // Copied so that the lock is released before the reply is sent. A stalled
                        // reply would otherwise block Serve() and Hits().
                        reply = it->second;
                    }
                    res.status = reply.status;
                    if (reply.mode == Reply::Mode::Normal) {
                        res.set_content(reply.body, "application/xml");
                        return;
                    }
                    const size_t half = reply.body.size() / 2;
                    res.set_content_provider(
                        reply.body.size(), "application/xml",
                        [this, body = reply.body, half](size_t offset, size_t, httplib::DataSink& sink) {
                            // For a body of 10 bytes the announced length is 10 and the first call
                            // sends 5. The next call comes with offset 5 and waits.
                            if (offset < half) return sink.write(body.data(), half);
                            while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                            // Gives up the transfer, so the client never receives the announced
                            // length.
                            return false;
                        });
                });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SettingsServerStub::~SettingsServerStub() {
    // Set before the join, because a stalled reply loops until it sees the flag and would keep the
    // server thread from ending.
    stopping_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void SettingsServerStub::Serve(const std::string& file, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[file] = std::move(reply);
}

int SettingsServerStub::Hits(const std::string& file) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(file);
    // A lookup with find adds no entry, so a file that was never requested gives 0.
    return it == hits_.end() ? 0 : it->second;
}

// The zeroed address asks for port 0, which makes the system pick a free port, and getsockname
// reads back the choice. The result is 0 if either call fails.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);  // never listened on: connecting is refused
    return port;
}

}  // namespace testing_support
