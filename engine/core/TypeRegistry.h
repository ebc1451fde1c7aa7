#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourType.h"

namespace engine {

namespace detail {
void ReportBadMessageArgument(Behaviour& receiver, const std::string& message);

template <class T>
constexpr uint32_t OverriddenHooks() {
    uint32_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
        hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
        hooks |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), decltype(&Behaviour::OnGUI)>) hooks |= kHookOnGUI;
    return hooks;
}

// Reads a message argument as the parameter type of a handler; false when it does not fit.
template <class A>
bool ReadMessageArg(const MessageArg& arg, std::decay_t<A>& out) {
    using V = std::decay_t<A>;
    if constexpr (std::is_same_v<V, MessageArg>) {
        out = arg;
        return true;
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (auto* d = std::get_if<double>(&arg)) {
            out = static_cast<V>(*d);
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) {
            out = *s;
            return true;
        }
        return false;
    } else {
        if (auto* r = std::get_if<Ref<SceneObject>>(&arg)) {
            out = *r;
            return true;
        }
        return std::holds_alternative<std::monostate>(arg);
    }
}
}  // namespace detail

// Chained set-up of one registered type: registry.Register<Timer>("Timer").Message("TimesUp", &Timer::TimesUp);
template <class T>
class TypeRegistration {
public:
    explicit TypeRegistration(BehaviourType& type) : type_(type) {}

    TypeRegistration& ExecutionOrder(int order) {
        type_.SetExecutionOrder(order);
        return *this;
    }
    TypeRegistration& Message(std::string name, void (T::*fn)()) {
        type_.AddMessage(std::move(name), [fn](Behaviour& b, const MessageArg&) { (static_cast<T&>(b).*fn)(); });
        return *this;
    }
    template <class A>
    TypeRegistration& Message(std::string name, void (T::*fn)(A)) {
        std::string label = name;
        type_.AddMessage(std::move(name), [fn, label](Behaviour& b, const MessageArg& arg) {
            std::decay_t<A> value{};
            if (!detail::ReadMessageArg<A>(arg, value)) {
                ReportBadArgument(b, label);
                return;
            }
            (static_cast<T&>(b).*fn)(value);
        });
        return *this;
    }

private:
    static void ReportBadArgument(Behaviour& b, const std::string& message) {
        detail::ReportBadMessageArgument(b, message);
    }
    BehaviourType& type_;
};

// Every behaviour class the runtime has met. Game modules register theirs explicitly (names, order,
// messages); a class that was never registered is added on first use with its hooks only.
class TypeRegistry {
public:
    template <class T>
    TypeRegistration<T> Register(std::string name) {
        BehaviourType& t = Ensure<T>();
        t.SetName(std::move(name));
        byName_[t.Name()] = &t;
        return TypeRegistration<T>(t);
    }

    template <class T>
    BehaviourType& Ensure() {
        static_assert(std::is_base_of_v<Behaviour, T>, "only behaviours have a behaviour type");
        auto key = std::type_index(typeid(T));
        auto it = types_.find(key);
        if (it != types_.end()) return *it->second;
        auto type = std::make_unique<BehaviourType>(DefaultName(key), key, detail::OverriddenHooks<T>());
        BehaviourType& ref = *type;
        types_.emplace(key, std::move(type));
        return ref;
    }

    const BehaviourType* Find(std::type_index type) const;
    const BehaviourType* FindByName(std::string_view name) const;

private:
    static std::string DefaultName(std::type_index type);
    std::unordered_map<std::type_index, std::unique_ptr<BehaviourType>> types_;
    std::unordered_map<std::string, BehaviourType*> byName_;
};

}  // namespace engine
