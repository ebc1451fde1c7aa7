#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace tween {

// One value of an argument table: a flag, a number, a text, a vector, a colour, an object, or a
// function (the "onupdate" receiver of a value tween). Numbers and flags read as each other.
class Value {
  public:
    using Callback = std::function<void(const Value&)>;

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const engine::Vector2& v) : v_(v) {}
    Value(const engine::Vector3& v) : v_(v) {}
    Value(const engine::Color& c) : v_(c) {}
    Value(engine::Ref<engine::SceneObject> o);
    Value(engine::SceneObject* o);
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const Value&> &&
                                                !std::is_convertible_v<F, std::string>>>
    Value(F f) : v_(Callback(std::move(f))) {}
    // Enumerations are stored as their number (ease and loop types).
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>, class = void>
    Value(E e) : v_(static_cast<double>(static_cast<int>(e))) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsVector2() const { return std::holds_alternative<engine::Vector2>(v_); }
    std::optional<double> Number() const;
    std::optional<bool> Flag() const;
    std::optional<std::string> Text() const;
    // A Vector2 reads as (x, y, 0).
    std::optional<engine::Vector3> Vector() const;
    std::optional<engine::Vector2> Vector2() const;
    std::optional<engine::Color> Colour() const;
    engine::Ref<engine::SceneObject> Object() const;
    const Callback* Function() const { return std::get_if<Callback>(&v_); }

  private:
    std::variant<std::monostate, bool, double, std::string, engine::Vector2, engine::Vector3, engine::Color,
                 engine::Ref<engine::SceneObject>, Callback>
        v_;
};

// The key/value table a tween starts from. Keys are matched without regard to letter case ("isLocal"
// and "islocal" are one key); keys a tween does not know are ignored.
class Args {
  public:
    Args() = default;
    Args(std::initializer_list<std::pair<std::string, Value>> values);

    // Replaces an earlier value of the same key.
    Args& Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    size_t Size() const { return values_.size(); }

    double Number(std::string_view key, double fallback) const;
    bool Flag(std::string_view key, bool fallback) const;
    std::optional<std::string> Text(std::string_view key) const;
    std::optional<engine::Vector3> Vector(std::string_view key) const;
    std::optional<engine::Color> Colour(std::string_view key) const;

    static std::string Key(std::string_view key);

  private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace tween
