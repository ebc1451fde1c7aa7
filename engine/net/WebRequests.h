#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestOptions.h"

namespace engine {

class Log;
class Runtime;

// The runtime's web requests: one libcurl multi handle, advanced without blocking once per frame
// (in the attachments' BeginFrame, so a routine awaiting a request resumes in the frame it finished).
// Use one per runtime: `runtime.Process<WebRequests>()`. Constructing it registers its poll with the
// runtime; do not make the first one from inside an attachment's BeginFrame or EndFrame, as that adds
// an attachment while the runtime walks them. Main thread only.
class WebRequests {
  public:
    explicit WebRequests(Runtime& runtime);
    // Cancels every request still in progress.
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Starts a GET whose body is kept as text. Never blocks and never completes inside this call;
    // a URL that is not http:// or https:// fails as a ConnectionError, reported in the next poll.
    std::shared_ptr<WebRequest> GetText(std::string url, WebRequestOptions options);
    // As GetText, then decodes the body (PNG, JPEG, ...) into an RGBA texture when the request succeeds.
    std::shared_ptr<WebRequest> GetImage(std::string url, WebRequestOptions options);
    // With the default options. Overloads, not default arguments: GCC 12 miscompiles a defaulted
    // class-type argument inside a co_await expression, which is where these calls often sit.
    std::shared_ptr<WebRequest> GetText(std::string url);
    std::shared_ptr<WebRequest> GetImage(std::string url);

    // Moves every transfer forward, completes finished requests and runs their callbacks. Called by
    // the runtime's frame; further calls within the same frame do nothing.
    void Poll();

    // Cancels every request in progress.
    void CancelAll();
    // Requests whose transfer is still running.
    size_t InProgressCount() const { return transfers_.size(); }

  private:
    friend class WebRequest;
    struct Transfer;

    std::shared_ptr<WebRequest> Start(std::string url, WebRequestOptions options, WebRequest::Kind kind);
    WebRequestOptions Checked(WebRequestOptions options) const;
    bool Configure(Transfer& transfer);
    // The transfer is over: detaches it from the multi handle and frees it.
    void Release(Transfer& transfer);
    void Complete(Transfer& transfer, int curlCode);
    void DecodeImage(WebRequest& request, int maxSide);
    void Fail(WebRequest& request, WebRequestResult result, std::string error);
    void Cancel(WebRequest& request);
    void QueueCallbacks(std::shared_ptr<WebRequest> request);
    void RunDueCallbacks();

    Runtime& runtime_;
    Log& log_;
    void* multi_ = nullptr;
    // The token requests hold to reach this object; it expires with it.
    std::shared_ptr<WebRequests*> self_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::shared_ptr<WebRequest>> due_;
    int64_t lastPolledFrame_ = -1;
    bool globalInit_ = false;
};

}  // namespace engine
