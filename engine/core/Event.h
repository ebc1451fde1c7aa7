#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of handlers bound to a control (a button's click, a toggle's change), called in order.
// Handlers added while the event runs are called from the next time on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void RemoveAllListeners() { handlers_.clear(); }
    size_t ListenerCount() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        auto handlers = handlers_;
        for (auto& h : handlers) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
