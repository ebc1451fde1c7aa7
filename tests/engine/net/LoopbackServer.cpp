/*
 * Runs an HTTP server on its own thread and gives clients canned answers, including redirects,
 * oversized bodies and late replies. The constructor registers the routes, binds a port, starts
 * the accept loop and waits for it to run, so the object is ready for requests once built.
 * Handlers run on the server's threads, so the stop flag and the loop counter they share with the
 * test are atomic. Long handlers watch that flag, which lets the destructor end them early.
 */
#include "tests/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {

LoopbackServer::LoopbackServer() {
    // Idle kept-alive connections are dropped after a second, so a client that holds one open does
    // not tie up a worker for long.
    server_.set_keep_alive_timeout(1);
    server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello depot", "text/plain");
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // An absent header reads as an empty string, so a request without X-Depot ends in a bare
        // "|".
        res.set_content(req.get_header_value("User-Agent") + "|" + req.get_header_value("X-Depot"),
                        "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    });
    server_.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // The pattern admits digits only. /redirect/2 leads to 1, then 0, then "arrived": N
        // redirects and N + 1 requests.
        int n = std::stoi(req.matches[1]);
        if (n == 0)
            res.set_content("arrived", "text/plain");
        else
            res.set_redirect("/redirect/" + std::to_string(n - 1));
    });
    server_.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
        ++loopHits_;
        res.set_redirect("/loop");
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    server_.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const size_t n = std::stoul(req.matches[1]);
        if (req.get_param_value("chunked") == "1") {
            res.set_chunked_content_provider("application/octet-stream",
                                             [n](size_t offset, httplib::DataSink& sink) {
                                                 // The offset counts the bytes already sent. For n =
                                                 // 1001 the pieces are 300, 300, 300 and 101, and the
                                                 // next call ends the body.
                                                 if (offset >= n) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::string piece(std::min<size_t>(n - offset, 300), 'x');
                                                 return sink.write(piece.data(), piece.size());
                                             });
        } else {
            res.set_content(std::string(n, 'x'), "application/octet-stream");
        }
    });
    server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [this](size_t offset, httplib::DataSink& sink) {
                                             // The flag is tested before each piece, so shutdown
                                             // does not wait for a client that keeps reading. The
                                             // cap of 64 MiB is 1024 pieces.
                                             if (stopping_ || offset >= (size_t{64} << 20)) {
                                                 sink.done();
                                                 return true;
                                             }
                                             // Shared by all calls and only read once built, so
                                             // concurrent requests need no lock.
                                             static const std::string piece(64 * 1024, 'x');
                                             return sink.write(piece.data(), piece.size());
                                         });
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // Sleeps in 5 ms steps instead of once for 3 s, so that the destructor's join is not held
        // up.
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content("late", "text/plain");
    });
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        if (req.has_param("to")) res.set_header("Location", req.get_param_value("to"));
        // HTTP allows no body with 204 or 304.
        if (res.status != 204 && res.status != 304 && req.get_param_value("body") != "0")
            res.set_content("<Velmora_SERVER><Advertisement Name=\"GameComplete\"/></Velmora_SERVER>",
                            "application/xml");
    });
    server_.Get("/picture", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(picture_, "image/png");
    });

    // Binding happens before the thread starts, so port_ is set before anyone can ask for it and
    // is not written again.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so a quick test would leave it running.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // The flag must be set before the join: /slow and /endless handlers return early only once
    // they see it. The thread must be joined because destroying a joinable std::thread terminates
    // the program.
    stopping_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    // The path is appended straight after the port, so it must begin with "/".
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Binds to port 0, which makes the system pick a free port, reads the number back and closes the
// socket. Returns 0 if binding or reading back fails.
int ClosedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);  // never listened on: connecting is refused
    return port;
}

}  // namespace testing_support
