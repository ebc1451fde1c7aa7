#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace engine {

// What `co_await Request(req)` waits on. It lives in the routine's frame while the routine waits, so
// when the routine is destroyed first (its behaviour destroyed or deactivated, StopRoutine) the
// request is cancelled with it. The routine resumes in the frame the request is done in; a null or
// already finished request does not suspend at all.
class RequestAwaiter {
  public:
    explicit RequestAwaiter(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
    ~RequestAwaiter();
    RequestAwaiter(const RequestAwaiter&) = delete;
    RequestAwaiter& operator=(const RequestAwaiter&) = delete;

    bool await_ready() const noexcept { return !request_ || request_->IsDone(); }
    void await_suspend(Routine::Handle handle) const;
    std::shared_ptr<WebRequest> await_resume() const noexcept { return request_; }

  private:
    std::shared_ptr<WebRequest> request_;
};

// `auto req = co_await Request(web.GetText(url));` resumes with the finished request.
inline RequestAwaiter Request(std::shared_ptr<WebRequest> request) {
    return RequestAwaiter(std::move(request));
}

}  // namespace engine
