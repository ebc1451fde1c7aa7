#pragma once

#include <memory>
#include <utility>

#include "engine/net/WebRequest.h"

namespace engine {

// Cancels its request when it goes, unless the request is done or was released. Keep one in a
// routine for a request it starts but does not await at once (two requests in parallel, say), so a
// destroyed routine leaves no transfer behind.
class RequestGuard {
  public:
    RequestGuard() = default;
    explicit RequestGuard(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
    ~RequestGuard() { Reset(); }
    RequestGuard(RequestGuard&& other) noexcept : request_(std::move(other.request_)) {}
    RequestGuard& operator=(RequestGuard&& other) noexcept {
        if (this != &other) {
            Reset();
            request_ = std::move(other.request_);
        }
        return *this;
    }
    RequestGuard(const RequestGuard&) = delete;
    RequestGuard& operator=(const RequestGuard&) = delete;

    const std::shared_ptr<WebRequest>& Get() const { return request_; }
    WebRequest* operator->() const { return request_.get(); }
    // Gives the request up without cancelling it.
    std::shared_ptr<WebRequest> Release() { return std::exchange(request_, nullptr); }
    // Cancels the request now if it is still running, and lets it go.
    void Reset() {
        if (request_ && !request_->IsDone()) request_->Cancel();
        request_.reset();
    }

  private:
    std::shared_ptr<WebRequest> request_;
};

}  // namespace engine
