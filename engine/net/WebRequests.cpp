/*
 * Runs HTTP GETs side by side on one libcurl multi handle without blocking the frame. Start checks
 * the URL and options and puts a Transfer, which owns the libcurl handle and the receive buffer,
 * into transfers_. Poll, called at the start of a frame, advances the transfers, writes each
 * finished one's outcome into its request and moves that request to due_. Callbacks run last,
 * outside libcurl, so they may start or cancel requests. Requests and the poll attachment hold
 * weak pointers to self_, which expire when the WebRequests goes. Nothing is locked, so calls
 * belong on the polling thread.
 */
#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeAttachment.h"
#include "engine/log/Log.h"
#include "engine/net/ImageDecoder.h"

namespace engine {

namespace {

// The highest values Checked accepts: 20 redirects pass, 21 fall back to the default, and a body
// cap may be at most 1 GiB (1,073,741,824 bytes).
constexpr int kRedirectCeiling = 20;
constexpr size_t kBodyCeiling = size_t{1} << 30;
constexpr const char* kDecodeFailed = "image could not be decoded";

// Polls from the frame without keeping the WebRequests alive: the runtime keeps its attachments
// until it goes, a WebRequests made on its own may go sooner.
class PollAttachment : public RuntimeAttachment {
  public:
    explicit PollAttachment(std::weak_ptr<WebRequests*> target) : target_(std::move(target)) {}
    void BeginFrame(Runtime&) override {
        if (auto target = target_.lock()) (*target)->Poll();
    }

  private:
    std::weak_ptr<WebRequests*> target_;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsHttpUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// A CR or LF inside a header value would end the line and let the rest be sent as a header of its
// own.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Query strings may carry keys and tokens; the log keeps scheme, host and path only.
std::string_view ForLog(std::string_view url) {
    // With neither character present the search gives npos and the whole text is kept.
    return url.substr(0, url.find_first_of("?#"));
}

// At least 1, because libcurl does not read 0 as a very short timeout but as none, or as its own
// default. So 2.5 s gives 2500, and 0.0004 s rounds to 0 and becomes 1.
long Milliseconds(float seconds) {
    return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0f)));
}

// NaN and infinity are refused as well, since neither can be turned into milliseconds.
bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

}  // namespace

// One request in flight with all that libcurl needs for it. libcurl keeps raw pointers to this
// object and to its error buffer, so it must stay at one address: it is held by unique_ptr and
// cannot be copied.
struct WebRequests::Transfer {
    std::shared_ptr<WebRequest> request;
    WebRequestOptions options;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Zeroed, so an empty first character tells Complete that libcurl left no message.
    char error[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    std::string body;
    // Both flags are set just before OnBody aborts. libcurl reports the same write error for
    // either, so Complete needs them to tell the causes apart.
    bool overCap = false;
    bool outOfMemory = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle must already be out of the multi handle, which Release sees to. It is cleaned up
    // before the header list, which it still points to.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Runs inside curl_multi_perform: no game code, no exceptions out.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) noexcept {
        auto* t = static_cast<Transfer*>(user);
        const size_t length = size * count;
        // Written as a subtraction so that it cannot overflow; the body never grows past the cap,
        // so the difference never wraps. With a cap of 100 and 90 bytes held, 10 more are taken
        // and 11 abort.
        if (length > t->options.maxBodyBytes - t->body.size()) {
            // A short count makes libcurl abort; Content-Length alone cannot be trusted to be present.
            t->overCap = true;
            return 0;
        }
        try {
            t->body.append(data, length);
        } catch (const std::exception&) {
            t->outOfMemory = true;
            return 0;
        }
        return length;
    }

    // Keeps the status line of the latest response, redirects included.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) noexcept {
        auto* t = static_cast<Transfer*>(user);
        const size_t length = size * count;
        std::string_view line(data, length);
        // Each response in a redirect chain begins with such a line and overwrites the one before:
        // a 302 followed by a 200 leaves the 200's line.
        if (StartsWithNoCase(line, "http/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
                line.remove_suffix(1);
            try {
                t->statusLine.assign(line);
            } catch (const std::exception&) {
                // Losing this text is no reason to abort the transfer; Complete then builds "HTTP
                // 200" from the numeric status.
                t->statusLine.clear();
            }
        }
        return length;
    }
};

WebRequests::WebRequests(Runtime& runtime)
    : runtime_(runtime), log_(runtime.GetLog()), self_(std::make_shared<WebRequests*>(this)) {
    // Reference-counted by libcurl itself, so several runtimes in one process are fine.
    globalInit_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    // If this fails, multi_ stays null and the object remains usable: requests then end as
    // ConnectionError, with their callbacks run as usual.
    if (globalInit_) multi_ = curl_multi_init();
    if (!multi_) log_.Error("Web requests are unavailable: libcurl could not be initialised");
    runtime_.AddAttachment(std::make_shared<PollAttachment>(self_));
}

// The order matters. Cancelling needs multi_ to detach the handles, and requests waiting in due_
// are dropped without running their callbacks. Resetting self_ then makes the weak pointers
// expire, so a later Poll or Cancel finds no owner. The multi handle goes once no easy handle is
// left in it, and libcurl's global state goes last.
WebRequests::~WebRequests() {
    CancelAll();
    due_.clear();
    self_.reset();
    if (multi_) curl_multi_cleanup(multi_);
    if (globalInit_) curl_global_cleanup();
}

std::shared_ptr<WebRequest> WebRequests::GetText(std::string url, WebRequestOptions options) {
    return Start(std::move(url), std::move(options), WebRequest::Kind::Text);
}

std::shared_ptr<WebRequest> WebRequests::GetImage(std::string url, WebRequestOptions options) {
    return Start(std::move(url), std::move(options), WebRequest::Kind::Image);
}

std::shared_ptr<WebRequest> WebRequests::GetText(std::string url) {
    return Start(std::move(url), WebRequestOptions{}, WebRequest::Kind::Text);
}

std::shared_ptr<WebRequest> WebRequests::GetImage(std::string url) {
    return Start(std::move(url), WebRequestOptions{}, WebRequest::Kind::Image);
}

// Never returns null. A request that cannot start comes back already done, but its callbacks wait
// in due_ for a poll, so the caller still has time to register one with OnDone.
std::shared_ptr<WebRequest> WebRequests::Start(std::string url, WebRequestOptions options,
                                               WebRequest::Kind kind) {
    auto request = std::make_shared<WebRequest>(WebRequest::Key{}, self_, std::move(url), kind);
    // Checked here rather than left to libcurl, which would guess a scheme for "example.com".
    if (!IsHttpUrl(request->Url())) {
        Fail(*request, WebRequestResult::ConnectionError,
             "unsupported URL: only http:// and https:// are allowed");
        QueueCallbacks(request);
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    // Must come before Configure, which reads the options from the transfer; OnBody and Complete
    // use them later too.
    transfer->options = Checked(std::move(options));
    // On failure the transfer is destroyed on return and frees whatever Configure had set up.
    if (!multi_ || !Configure(*transfer) || curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
        Fail(*request, WebRequestResult::ConnectionError, "the request could not be started");
        QueueCallbacks(request);
        return request;
    }
    // Added only after libcurl has accepted the handle, so transfers_ holds just the transfers
    // that a poll can finish.
    transfers_.push_back(std::move(transfer));
    return request;
}

// Works on its own copy and repairs each field by itself, so a bad option costs a warning, never
// the request.
WebRequestOptions WebRequests::Checked(WebRequestOptions o) const {
    const WebRequestOptions d;
    auto refuse = [this](const char* field, const std::string& value, const std::string& fallback) {
        log_.Warning(std::string("Web request option ") + field + " = " + value + " is out of range; using " +
                     fallback);
    };
    if (o.maxRedirects < 0 || o.maxRedirects > kRedirectCeiling) {
        refuse("maxRedirects", std::to_string(o.maxRedirects), std::to_string(d.maxRedirects));
        o.maxRedirects = d.maxRedirects;
    }
    if (!Positive(o.connectTimeoutSeconds)) {
        refuse("connectTimeoutSeconds", std::to_string(o.connectTimeoutSeconds),
               std::to_string(d.connectTimeoutSeconds));
        o.connectTimeoutSeconds = d.connectTimeoutSeconds;
    }
    if (!Positive(o.timeoutSeconds)) {
        refuse("timeoutSeconds", std::to_string(o.timeoutSeconds), std::to_string(d.timeoutSeconds));
        o.timeoutSeconds = d.timeoutSeconds;
    }
    // Zero is accepted and turns libcurl's speed check off.
    if (o.lowSpeedBytesPerSecond < 0) {
        refuse("lowSpeedBytesPerSecond", std::to_string(o.lowSpeedBytesPerSecond),
               std::to_string(d.lowSpeedBytesPerSecond));
        o.lowSpeedBytesPerSecond = d.lowSpeedBytesPerSecond;
    }
    if (!Positive(o.lowSpeedSeconds)) {
        refuse("lowSpeedSeconds", std::to_string(o.lowSpeedSeconds), std::to_string(d.lowSpeedSeconds));
        o.lowSpeedSeconds = d.lowSpeedSeconds;
    }
    // The type is unsigned, so a negative number passed by mistake arrives as a huge one and is
    // caught by the ceiling.
    if (o.maxBodyBytes == 0 || o.maxBodyBytes > kBodyCeiling) {
        refuse("maxBodyBytes", std::to_string(o.maxBodyBytes), std::to_string(d.maxBodyBytes));
        o.maxBodyBytes = d.maxBodyBytes;
    }
    if (o.maxImageSide < 1) {
        refuse("maxImageSide", std::to_string(o.maxImageSide), std::to_string(d.maxImageSide));
        o.maxImageSide = d.maxImageSide;
    }
    if (HasLineBreak(o.userAgent)) {
        log_.Warning("Web request option userAgent holds a line break; using " + d.userAgent);
        o.userAgent = d.userAgent;
    }
    // The predicate returns true to drop: "X-Mode: 1" stays, "X-Mode" goes. The warning quotes the
    // header only up to its line break, which keeps the log entry on one line.
    std::erase_if(o.headers, [this](const std::string& h) {
        if (!HasLineBreak(h) && h.find(':') != std::string::npos) return false;
        log_.Warning("Web request header dropped (needs \"Name: value\" on one line): " +
                     h.substr(0, h.find_first_of("\r\n")));
        return true;
    });
    return o;
}

bool WebRequests::Configure(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    const WebRequestOptions& o = t.options;
    CURL* e = t.easy;
    bool ok = true;
    // Remembers a failure: once ok is false, later successes do not set it back.
    auto set = [&ok](CURLcode rc) { ok = ok && rc == CURLE_OK; };

    set(curl_easy_setopt(e, CURLOPT_URL, t.request->Url().c_str()));
    set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader));
    set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
    // Signals would reach the game's own handlers; timeouts work without them.
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
#if LIBCURL_VERSION_NUM >= 0x075500
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
#else
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
#endif
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, o.maxRedirects > 0 ? 1L : 0L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects)));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(o.connectTimeoutSeconds)));
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(o.timeoutSeconds)));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedBytesPerSecond));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(o.lowSpeedSeconds))));
    // Refuses an announced oversize body before it arrives; OnBody catches the rest.
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes)));
    set(curl_easy_setopt(e, CURLOPT_USERAGENT, o.userAgent.c_str()));
    // Every encoding libcurl was built with; the cap counts decoded bytes, so a compressed bomb stops too.
    set(curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""));
    for (const std::string& h : o.headers) {
        curl_slist* grown = curl_slist_append(t.headers, h.c_str());
        // A failed append leaves the earlier list intact, and t.headers still points to it, so the
        // destructor frees it.
        if (!grown) return false;
        t.headers = grown;
    }
    if (t.headers) set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
    return ok;
}

// Does its work once per frame number, so a second call in the same frame, even from a callback,
// returns at once.
void WebRequests::Poll() {
    const int64_t frame = runtime_.Clock().FrameCount();
    if (frame == lastPolledFrame_) return;
    lastPolledFrame_ = frame;

    // With nothing in flight only libcurl is skipped; callbacks may still be due for requests that
    // failed to start or were done when OnDone was called.
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        // Never curl_multi_wait here: the frame must not block on the network.
        CURLMcode rc = curl_multi_perform(multi_, &running);
        if (rc != CURLM_OK) log_.Error(std::string("Web requests: ") + curl_multi_strerror(rc));

        // Collected first: removing a handle invalidates the messages libcurl still holds for it.
        std::vector<std::pair<CURL*, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
            if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, msg->data.result);

        for (auto [easy, code] : finished) {
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [easy = easy](const auto& t) { return t->easy == easy; });
            if (it == transfers_.end()) continue;
            // Complete reads the transfer and the queue takes its own reference to the request, so
            // releasing comes last. It destroys the transfer and makes the iterator invalid.
            Complete(**it, static_cast<int>(code));
            QueueCallbacks((*it)->request);
            Release(**it);
        }
    }
    // Runs after the loop, so callbacks that start or cancel requests cannot disturb the walk over
    // transfers_.
    RunDueCallbacks();
}

// Settles the request's result from the most specific cause to the most general: the receive
// flags, libcurl's code, the HTTP status, an empty body, and last the decoding. It queues no
// callbacks; Poll does that.
void WebRequests::Complete(Transfer& t, int curlCode) {
    WebRequest& r = *t.request;
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    char* effective = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
    // Stored before any check, so a request that failed midway still shows the status it got, such
    // as 200 for a body over the cap.
    r.responseCode_ = status;
    r.finalUrl_ = effective ? effective : r.url_;

    // Tested before the general error below, which would otherwise report the abort as a mere
    // write failure.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        // A cut-off body is of no use to anyone; dropping it also frees the memory at once.
        Fail(
            r, WebRequestResult::ConnectionError,
            "response body is larger than the limit of " + std::to_string(t.options.maxBodyBytes) + " bytes");
        return;
    }
    if (t.outOfMemory) {
        Fail(r, WebRequestResult::ConnectionError, "out of memory while receiving the response");
        return;
    }
    if (code != CURLE_OK) {
        // The buffer holds the more detailed message; the fixed text for the code is the fallback.
        Fail(r, WebRequestResult::ConnectionError,
             t.error[0] ? std::string(t.error) : curl_easy_strerror(code));
        return;
    }
    // Moved before the status is judged, so an error page can still be read from the request.
    r.body_ = std::move(t.body);
    // Only a 2xx answer with a body is a download. A redirect still here could not be followed (no
    // Location, or over the limit), 304 and 204 carry nothing to use, and an error page is not the file.
    const std::string statusText = t.statusLine.empty() ? "HTTP " + std::to_string(status) : t.statusLine;
    if (status < 200 || status > 299) {
        std::string why = statusText;
        // 304 lies in the redirect range but means "not modified", so it gets no redirect note.
        if (status >= 300 && status <= 399 && status != 304)
            why += " (a redirect that was not followed: no Location, or more than " +
                   std::to_string(t.options.maxRedirects) + " redirects)";
        Fail(r, WebRequestResult::HttpError, why);
        return;
    }
    // A 204 ends up here, as does a 200 that sent nothing.
    if (r.body_.empty()) {
        Fail(r, WebRequestResult::HttpError, statusText + " (no body)");
        return;
    }
    if (r.kind_ == WebRequest::Kind::Image) {
        DecodeImage(r, t.options.maxImageSide);
        return;
    }
    r.result_ = WebRequestResult::Success;
}

void WebRequests::DecodeImage(WebRequest& r, int maxSide) {
    std::string why;
    // The engine:: prefix is needed because this method hides the free function of the same name.
    // The texture is named after the URL without its query.
    std::shared_ptr<const Texture2D> texture = engine::DecodeImage(std::string(ForLog(r.url_)), r.Bytes(), maxSide, why);
    if (!texture) {
        r.result_ = WebRequestResult::DecodeError;
        r.error_ = kDecodeFailed;
        // The detailed reason goes only to the log; the request carries the short fixed text.
        log_.Warning("Web request " + std::string(ForLog(r.url_)) + ": " + kDecodeFailed + " (" + why + ")");
        return;
    }
    r.texture_ = std::move(texture);
    r.result_ = WebRequestResult::Success;
}

// Setting the result makes the request done, but its callbacks are not queued here: Start and Poll
// each do that after the call.
void WebRequests::Fail(WebRequest& r, WebRequestResult result, std::string error) {
    r.result_ = result;
    r.error_ = std::move(error);
    log_.Warning("Web request " + std::string(ForLog(r.url_)) + " failed: " + r.error_);
}

// The handle must leave the multi handle before the erase destroys the transfer and cleans the
// handle up. The reference passed in is dangling afterwards.
void WebRequests::Release(Transfer& t) {
    if (multi_ && t.easy) curl_multi_remove_handle(multi_, t.easy);
    std::erase_if(transfers_, [&t](const auto& p) { return p.get() == &t; });
}

// Nothing is put into due_ and nothing is logged. A request without a transfer is simply marked as
// cancelled.
void WebRequests::Cancel(WebRequest& request) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&request](const auto& t) { return t->request.get() == &request; });
    // Keeps the request alive until this call returns, even if the transfer held the last reference.
    std::shared_ptr<WebRequest> keep = it != transfers_.end() ? (*it)->request : nullptr;
    if (it != transfers_.end()) Release(**it);
    request.result_ = WebRequestResult::Cancelled;
    request.error_ = "cancelled";
    // What the callbacks captured is let go now, not when the last holder drops the request.
    request.callbacks_.clear();
}

// Looks at the list afresh each time instead of iterating, because Cancel erases from it. This
// also holds if letting a callback go cancels another request.
void WebRequests::CancelAll() {
    while (!transfers_.empty()) Cancel(*transfers_.back()->request);
}

void WebRequests::QueueCallbacks(std::shared_ptr<WebRequest> request) {
    if (request) due_.push_back(std::move(request));
}

void WebRequests::RunDueCallbacks() {
    // A callback may start requests or register more callbacks; those wait for the next poll.
    auto due = std::exchange(due_, {});
    for (auto& request : due) {
        // The list is taken out first, so an OnDone call from inside a callback adds to a new list
        // and queues the request again instead of growing the one being walked.
        auto callbacks = std::exchange(request->callbacks_, {});
        for (auto& callback : callbacks) {
            if (request->Result() == WebRequestResult::Cancelled) break;
            // Caught one by one, so a callback that throws stops neither the remaining callbacks
            // nor the frame.
            try {
                callback(*request);
            } catch (const std::exception& e) {
                log_.Error("Web request callback for " + std::string(ForLog(request->Url())) +
                           " threw: " + e.what());
            } catch (...) {
                log_.Error("Web request callback for " + std::string(ForLog(request->Url())) + " threw");
            }
        }
    }
}

}  // namespace engine
