#include "engine/net/RequestAwaiter.h"

namespace engine {

RequestAwaiter::~RequestAwaiter() {
    // Only reached with the request unfinished when the routine's frame is destroyed mid-wait.
    if (request_ && !request_->IsDone()) request_->Cancel();
}

void RequestAwaiter::await_suspend(Routine::Handle handle) const {
    Until([request = request_] { return request->IsDone(); }).await_suspend(handle);
}

}  // namespace engine
