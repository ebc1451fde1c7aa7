#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/MessageArg.h"

namespace engine {

class Behaviour;

enum BehaviourHook : uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookOnGUI = 1u << 3,
};

// What the runtime knows of one behaviour class: its name, the per-frame hooks it overrides,
// its execution order (lower runs first: Start, FixedUpdate, Update, LateUpdate) and its named messages.
class BehaviourType {
public:
    using MessageHandler = std::function<void(Behaviour&, const MessageArg&)>;

    BehaviourType(std::string name, std::type_index type, uint32_t hooks)
        : name_(std::move(name)), type_(type), hooks_(hooks) {}

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    uint32_t Hooks() const { return hooks_; }
    bool Has(BehaviourHook hook) const { return (hooks_ & hook) != 0; }
    int ExecutionOrder() const { return executionOrder_; }
    void SetExecutionOrder(int order) { executionOrder_ = order; }
    void SetName(std::string name) { name_ = std::move(name); }

    void AddMessage(std::string name, MessageHandler handler) { messages_[std::move(name)] = std::move(handler); }
    const MessageHandler* FindMessage(const std::string& name) const {
        auto it = messages_.find(name);
        return it == messages_.end() ? nullptr : &it->second;
    }

private:
    std::string name_;
    std::type_index type_;
    uint32_t hooks_;
    int executionOrder_ = 0;
    std::unordered_map<std::string, MessageHandler> messages_;
};

}  // namespace engine
