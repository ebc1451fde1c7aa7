/*
 * Sends text requests to a loopback server and checks their results, limits, logging, callbacks
 * and cancellation. A request is started through Web(), moves on while the fixture runs frames,
 * and is read through a shared pointer once done. Refused input and Cancel() settle a request at
 * once, whereas callbacks wait for a frame. Failures are expected to leave an error text, and in
 * several tests a log line as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/engine/net/WebRequestsFixture.h"

using namespace engine;
using testing_support::ClosedLoopbackPort;

class WebRequestsTest : public testing_support::WebRequestsFixture {};

TEST_F(WebRequestsTest, OutcomesAreToldApart) {
    struct Case {
        std::string url;
        WebRequestResult result;
        // 0 where no HTTP response arrived at all, as with a refused connection.
        long code;
        std::string errorFragment;  // empty: Error() must be empty
        std::string body;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/text";
    const std::string tlsToPlain = "https://127.0.0.1:" + std::to_string(server_.Port()) + "/text";
    // url, result, status, error text, body
    const std::vector<Case> cases = {
        {server_.Url("/text"), WebRequestResult::Success, 200, "", "hello depot"},
        {server_.Url("/echo"), WebRequestResult::Success, 200, "", "DepotDrive/1.0|"},
        {server_.Url("/missing"), WebRequestResult::HttpError, 404, "HTTP/1.1 404 Not Found",
         "no such thing"},
        {server_.Url("/redirect/5"), WebRequestResult::Success, 200, "", "arrived"},
        {server_.Url("/redirect/6"), WebRequestResult::ConnectionError, 302, "Maximum (5) redirects", ""},
        {server_.Url("/to-file"), WebRequestResult::ConnectionError, 302, "file", ""},
        {refused, WebRequestResult::ConnectionError, 0, "onnect", ""},
        // Verification cannot be skipped, so a plain server on an https:// address never succeeds.
        {tlsToPlain, WebRequestResult::ConnectionError, 0, "SSL", ""},
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    // All are started before a frame runs, so they are in flight together; requests[i] belongs to
    // cases[i].
    for (const Case& c : cases) requests.push_back(Web().GetText(c.url));
    ASSERT_TRUE(RunUntil([&] {
        for (auto& r : requests)
            if (!r->IsDone()) return false;
        return true;
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const WebRequest& r = *requests[i];
        SCOPED_TRACE(c.url);
        // Names are compared instead of enum values, so a failure prints readable words.
        EXPECT_EQ(WebRequestResultName(r.Result()), WebRequestResultName(c.result));
        EXPECT_EQ(r.ResponseCode(), c.code);
        if (c.errorFragment.empty())
            EXPECT_EQ(r.Error(), "");
        else
            EXPECT_NE(r.Error().find(c.errorFragment), std::string::npos) << r.Error();
        EXPECT_EQ(r.Text(), c.body);
        EXPECT_EQ(r.Texture(), nullptr);
    }
    // Index 3 is the /redirect/5 case; a case inserted before it would shift this.
    EXPECT_EQ(requests[3]->FinalUrl(), server_.Url("/redirect/0"));
    EXPECT_TRUE(Logged().ContainsFragment("/missing failed: HTTP/1.1 404 Not Found", LogLevel::Warning));
    EXPECT_EQ(Web().InProgressCount(), 0u);
}

TEST_F(WebRequestsTest, ARedirectLoopStopsAtTheLimit) {
    WebRequestOptions twice;
    twice.maxRedirects = 2;
    auto defaults = Web().GetText(server_.Url("/loop"));
    ASSERT_TRUE(RunUntilDone(defaults));
    EXPECT_EQ(defaults->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(server_.LoopHits(), 6);  // the first visit and five redirects

    auto limited = Web().GetText(server_.Url("/loop"), twice);
    ASSERT_TRUE(RunUntilDone(limited));
    EXPECT_EQ(limited->Result(), WebRequestResult::ConnectionError);
    // The server's counter is never reset: a limit of 2 adds the first visit and two redirects to
    // the earlier 6.
    EXPECT_EQ(server_.LoopHits(), 6 + 3);

    WebRequestOptions none;
    // Zero means do not follow, which is not the same as running into the limit: the 302 itself
    // becomes the answer and counts as an HTTP error, not a connection error.
    none.maxRedirects = 0;
    auto unfollowed = Web().GetText(server_.Url("/redirect/1"), none);
    ASSERT_TRUE(RunUntilDone(unfollowed));
    // A redirect that is not followed is not the file.
    EXPECT_EQ(unfollowed->Result(), WebRequestResult::HttpError);
    EXPECT_EQ(unfollowed->ResponseCode(), 302);
}

// A server that answers with anything but a 2xx carrying a body must not have that body taken as
// the file: the caller's fallback depends on it.
TEST_F(WebRequestsTest, OnlyA2xxWithABodyIsADownload) {
    struct Case {
        const char* what;
        std::string path;
        WebRequestResult result;
        long code;
    };
    const std::vector<Case> cases = {
        {"200 with a body -> success", "/status/200", WebRequestResult::Success, 200},
        {"203 with a body -> success", "/status/203", WebRequestResult::Success, 203},
        {"200 without a body -> failure", "/status/200?body=0", WebRequestResult::HttpError, 200},
        {"204 -> failure", "/status/204", WebRequestResult::HttpError, 204},
        {"301 with Location -> followed", "/status/301?to=/text", WebRequestResult::Success, 200},
        {"302 with Location -> followed", "/status/302?to=/text", WebRequestResult::Success, 200},
        {"301 without Location -> failure", "/status/301", WebRequestResult::HttpError, 301},
        {"302 without Location, XML body -> failure", "/status/302", WebRequestResult::HttpError, 302},
        {"304 -> failure", "/status/304", WebRequestResult::HttpError, 304},
        {"404 -> failure", "/status/404", WebRequestResult::HttpError, 404},
        {"500 -> failure", "/status/500", WebRequestResult::HttpError, 500},
        {"302 to a 404 -> failure", "/status/302?to=/missing", WebRequestResult::HttpError, 404},
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const Case& c : cases) requests.push_back(Web().GetText(server_.Url(c.path)));
    ASSERT_TRUE(RunUntil([&] {
        for (auto& r : requests)
            if (!r->IsDone()) return false;
        return true;
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(WebRequestResultName(requests[i]->Result()), WebRequestResultName(cases[i].result));
        EXPECT_EQ(requests[i]->ResponseCode(), cases[i].code);
        // Ties the two together for each case: an error text is present exactly when the request
        // did not succeed, even for a 200 with no body.
        EXPECT_EQ(requests[i]->Succeeded(), requests[i]->Error().empty()) << requests[i]->Error();
    }
}

TEST_F(WebRequestsTest, TheBodyCapHoldsWithAndWithoutALength) {
    struct Case {
        std::string path;
        size_t cap;
        bool passes;
    };
    // path, cap, within the cap?
    const std::vector<Case> cases = {
        {"/bytes/1000?chunked=0", 1000, true}, {"/bytes/1001?chunked=0", 1000, false},
        {"/bytes/1000?chunked=1", 1000, true}, {"/bytes/1001?chunked=1", 1000, false},
        {"/endless", 100000, false},           {"/endless", WebRequestOptions::kDefaultMaxBodyBytes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " cap " + std::to_string(c.cap));
        WebRequestOptions options;
        options.maxBodyBytes = c.cap;
        auto r = Web().GetText(server_.Url(c.path), options);
        ASSERT_TRUE(RunUntilDone(r));
        if (c.passes) {
            EXPECT_EQ(r->Result(), WebRequestResult::Success);
            // Works because the passing cases ask for exactly as many bytes as their cap.
            EXPECT_EQ(r->Bytes().size(), c.cap);
        } else {
            EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
            EXPECT_EQ(r->Error(),
                      "response body is larger than the limit of " + std::to_string(c.cap) + " bytes");
            // What arrived before the cap was hit is not handed out as a shortened body.
            EXPECT_TRUE(r->Text().empty());
        }
    }
}

TEST_F(WebRequestsTest, ASlowServerTimesOut) {
    WebRequestOptions options;
    options.timeoutSeconds = 0.5f;
    auto started = std::chrono::steady_clock::now();
    auto r = Web().GetText(server_.Url("/slow"), options);
    // The wait of 2.5 s is shorter than the 3 s /slow takes, so a late answer cannot be mistaken
    // for the timeout.
    ASSERT_TRUE(RunUntilDone(r, 2.5));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(r->Error().find("timed out"), std::string::npos) << r->Error();
}

TEST_F(WebRequestsTest, BadInputFailsWithALogLineAndLosesNothing) {
    // Never handed to libcurl, which would guess a scheme (and a DNS lookup) for a bare host.
    for (const std::string url : {"", "ftp://127.0.0.1/x", "file:///etc/hostname", "127.0.0.1/text"}) {
        SCOPED_TRACE(url);
        auto r = Web().GetText(url);
        // No frame has run: the request is already finished when GetText returns.
        EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
        EXPECT_NE(r->Error().find("only http:// and https://"), std::string::npos);
    }
    EXPECT_EQ(Web().InProgressCount(), 0u);

    WebRequestOptions options;
    // Out-of-range options are logged, but the request still goes out and succeeds below.
    options.timeoutSeconds = -1.0f;
    options.maxRedirects = 99;
    // The second entry contains a line break that would put a header line of its own on the wire.
    // It is dropped alone; the good one still arrives, as the "yes" in the echo shows.
    options.headers = {"X-Depot: yes", "X-Evil: a\r\nX-Injected: b"};
    auto r = Web().GetText(server_.Url("/echo?key=secret"), options);
    EXPECT_TRUE(Logged().ContainsFragment("timeoutSeconds = -1", LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("maxRedirects = 99", LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("header dropped", LogLevel::Warning));
    ASSERT_TRUE(RunUntilDone(r));
    EXPECT_EQ(r->Result(), WebRequestResult::Success);
    EXPECT_EQ(r->Text(), "DepotDrive/1.0|yes");

    auto missing = Web().GetText(server_.Url("/missing?key=secret"));
    ASSERT_TRUE(RunUntilDone(missing));
    // The failed request above logs its address, so there is a line in which the query could show
    // up; it must be left out of the log.
    for (const auto& entry : Logged().Entries()) EXPECT_EQ(entry.message.find("secret"), std::string::npos);
}

TEST_F(WebRequestsTest, CallbacksRunFromTheFramePoll) {
    std::vector<std::string> journal;
    auto first = Web().GetText(server_.Url("/text"));
    std::shared_ptr<WebRequest> second;
    // Starts another request and then throws, both from inside a callback: the new request must
    // still run, and the throw must not keep the next callback from its turn.
    first->OnDone([&](WebRequest& r) {
        journal.push_back("first " + r.Text());
        second = Web().GetText(server_.Url("/missing"));
        second->OnDone(
            [&](WebRequest& s) { journal.push_back("second " + std::to_string(s.ResponseCode())); });
        throw std::runtime_error("boom");
    });
    first->OnDone([&](WebRequest&) { journal.push_back("first again"); });
    // This scheme is refused at once, so its callback has no transfer to wait for and comes first
    // in the journal.
    auto refused = Web().GetText("gopher://127.0.0.1/");
    refused->OnDone([&](WebRequest&) { journal.push_back("refused"); });
    EXPECT_TRUE(journal.empty());  // not inside the call, even for a request that failed at once

    // Four entries are due: the refused one, two from the first request in the order they were
    // registered, and one from the request started in between.
    ASSERT_TRUE(RunUntil([&] { return journal.size() >= 4; }));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"refused", "first hello depot", "first again", "second 404"}));
    EXPECT_TRUE(Logged().ContainsFragment("threw: boom", LogLevel::Error));

    // Registered on a finished request: waits for the next poll.
    bool late = false;
    first->OnDone([&](WebRequest&) { late = true; });
    EXPECT_FALSE(late);
    RunFrames(1);
    EXPECT_TRUE(late);
    RunFrames(3);
    EXPECT_EQ(journal.size(), 4u);  // each callback ran once
}

TEST_F(WebRequestsTest, CancelStopsTheTransferAndItsCallbacks) {
    auto r = Web().GetText(server_.Url("/slow"));
    bool called = false;
    r->OnDone([&](WebRequest&) { called = true; });
    // Gives the transfer a chance to get under way, so that Cancel() meets a running request.
    RunFrames(2);
    r->Cancel();
    // The result, the error and the count change inside Cancel(), with no frame in between.
    EXPECT_EQ(r->Result(), WebRequestResult::Cancelled);
    EXPECT_EQ(r->Error(), "cancelled");
    EXPECT_EQ(Web().InProgressCount(), 0u);
    // Cancelling again changes nothing, and a callback added to a cancelled request is never run.
    r->Cancel();
    r->OnDone([&](WebRequest&) { called = true; });
    RunFrames(3);
    EXPECT_FALSE(called);

    auto done = Web().GetText(server_.Url("/text"));
    ASSERT_TRUE(RunUntilDone(done));
    done->Cancel();
    EXPECT_EQ(done->Result(), WebRequestResult::Success);  // a finished request keeps its result
}

TEST_F(WebRequestsTest, TheRuntimeGoingAwayCancelsEverything) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    int called = 0;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(Web().GetText(server_.Url("/slow")));
        requests.back()->OnDone([&](WebRequest&) { ++called; });
    }
    // /slow sends nothing while it waits, but this one may already be receiving its body when the
    // runtime goes.
    requests.push_back(Web().GetText(server_.Url("/endless")));
    RunFrames(3);
    // The vector still holds the requests, so they outlive the runtime and can be asked for their
    // result.
    runtime_.reset();
    for (auto& r : requests) {
        EXPECT_EQ(r->Result(), WebRequestResult::Cancelled);
        r->Cancel();  // safe with the runtime gone
        r->OnDone([&](WebRequest&) { ++called; });
    }
    // Neither the callbacks registered before the runtime went nor those added after it may run.
    EXPECT_EQ(called, 0);
}
