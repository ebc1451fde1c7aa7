#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sdk {

// The SDKs' event fields (C# `event Action<...>`): handlers are called in the order they were added.
// Handlers added or removed while the list runs take effect from the next call on.
template <class... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    // A token for Remove(); 0 for an empty handler, which is not kept.
    uint64_t Add(Handler handler) {
        if (!handler) return 0;
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    CallbackList& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    bool Remove(uint64_t token) {
        return std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; }) > 0;
    }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& entry : snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        uint64_t token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    uint64_t lastToken_ = 0;
};

}  // namespace sdk
