#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace engine {

class WebRequests;

enum class WebRequestResult {
    InProgress,
    Success,
    // No usable response: DNS, refused connection, TLS, timeout, a body over the size cap, a bad URL.
    ConnectionError,
    // The server answered, but not with something to use: a status outside 200..299 (a redirect that
    // could not be followed, 304 and error pages included) or a 2xx without a body. The body is kept.
    HttpError,
    // An image request got a body that is not a picture it can decode (or one over the size limit).
    DecodeError,
    Cancelled,
};

std::string_view WebRequestResultName(WebRequestResult result);

// One HTTP(S) GET, made by WebRequests and advanced by its per-frame poll on the main thread.
// A request has no owner: whoever holds the shared_ptr may read it, and nothing is cancelled just
// because a holder lets go. To tie a request to a routine, await it with `co_await Request(req)` or
// keep a RequestGuard in the routine: either cancels it when the routine's frame is destroyed.
// When the WebRequests goes away, every request still in progress reads Cancelled.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
  public:
    enum class Kind { Text, Image };

    // Only WebRequests can make the key, so only it makes requests.
    class Key {
        friend class WebRequests;
        Key() = default;
    };
    WebRequest(Key, std::weak_ptr<WebRequests*> owner, std::string url, Kind kind);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url_; }
    // The address of the last response, after redirects; empty until done.
    const std::string& FinalUrl() const { return finalUrl_; }
    Kind GetKind() const { return kind_; }

    WebRequestResult Result() const { return result_; }
    bool IsDone() const { return result_ != WebRequestResult::InProgress; }
    bool Succeeded() const { return result_ == WebRequestResult::Success; }
    // The HTTP status of the last response; 0 when none arrived.
    long ResponseCode() const { return responseCode_; }
    // Empty on success; otherwise readable text: libcurl's message, the status line
    // ("HTTP/1.1 404 Not Found", with the reason after it for a redirect or an empty body),
    // "image could not be decoded" or "cancelled".
    const std::string& Error() const { return error_; }

    // The body as received (also for HTTP errors); empty until done.
    const std::string& Text() const { return body_; }
    std::span<const uint8_t> Bytes() const {
        return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
    }
    // The decoded picture of a successful image request; null otherwise.
    std::shared_ptr<const Texture2D> Texture() const { return texture_; }

    // Stops the transfer at once; a request already done is left as it is. Callbacks do not run.
    void Cancel();

    // Runs once the request is done, from the next per-frame poll on the main thread (never inside
    // the call that registers it, never from a libcurl callback). Registered after it is done: runs in
    // the next poll. Never runs for a cancelled request, so it may capture what a cancel protects.
    void OnDone(std::function<void(WebRequest&)> callback);

  private:
    friend class WebRequests;

    std::weak_ptr<WebRequests*> owner_;
    std::string url_;
    std::string finalUrl_;
    Kind kind_;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    std::shared_ptr<const Texture2D> texture_;
    std::vector<std::function<void(WebRequest&)>> callbacks_;
};

}  // namespace engine
