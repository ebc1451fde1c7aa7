/*
 * Gives results their names and handles the holder's side of a request: cancelling it and
 * registering callbacks. Both go through the owning WebRequests, reached by locking owner_, which
 * expires with it, so a request may outlive its maker.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebRequests.h"

namespace engine {

std::string_view WebRequestResultName(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress:
            return "InProgress";
        case WebRequestResult::Success:
            return "Success";
        case WebRequestResult::ConnectionError:
            return "ConnectionError";
        case WebRequestResult::HttpError:
            return "HttpError";
        case WebRequestResult::DecodeError:
            return "DecodeError";
        case WebRequestResult::Cancelled:
            return "Cancelled";
    }
    return "Unknown";
}

WebRequest::WebRequest(Key, std::weak_ptr<WebRequests*> owner, std::string url, Kind kind)
    : owner_(std::move(owner)), url_(std::move(url)), kind_(kind) {}

void WebRequest::Cancel() {
    if (IsDone()) return;
    if (auto owner = owner_.lock()) {
        (*owner)->Cancel(*this);
        return;
    }
    // Unreachable while the owner keeps its promise to cancel everything when it goes; kept so a
    // request can never be left reading InProgress forever.
    result_ = WebRequestResult::Cancelled;
    error_ = "cancelled";
    callbacks_.clear();
}

// While the request runs, the callback is only stored, and the poll that completes the request
// queues it. Once done, the request queues itself again; being queued twice is harmless, since the
// first run takes the whole callback list.
void WebRequest::OnDone(std::function<void(WebRequest&)> callback) {
    if (!callback || result_ == WebRequestResult::Cancelled) return;
    callbacks_.push_back(std::move(callback));
    if (!IsDone()) return;
    if (auto owner = owner_.lock()) (*owner)->QueueCallbacks(shared_from_this());
}

}  // namespace engine
