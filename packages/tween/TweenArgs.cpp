/*
 * Stores loosely typed arguments and reads them back as the type a caller wants. A value holds one
 * alternative at a time, and a reader that cannot convert it answers with nothing. Writes and
 * lookups fold their keys the same way, so differently cased spellings meet in one map entry. The
 * table's typed readers find the entry first and then let the value convert itself.
 */
#include "packages/tween/TweenArgs.h"

#include <cctype>

#include "engine/core/SceneObject.h"

namespace tween {

Value::Value(engine::Ref<engine::SceneObject> o) : v_(o) {}
Value::Value(engine::SceneObject* o) : v_(engine::Ref<engine::SceneObject>(o)) {}

// Text is not parsed: true gives 1.0, but the string "2" gives nothing.
std::optional<double> Value::Number() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}

std::optional<bool> Value::Flag() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* d = std::get_if<double>(&v_)) return *d != 0.0;
    return std::nullopt;
}

std::optional<std::string> Value::Text() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return std::nullopt;
}

std::optional<engine::Vector3> Value::Vector() const {
    if (auto* v = std::get_if<engine::Vector3>(&v_)) return *v;
    if (auto* v = std::get_if<engine::Vector2>(&v_)) return engine::Vector3(v->x, v->y, 0.0f);
    return std::nullopt;
}

// A Vector3 drops its z, so (1, 2, 3) reads as (1, 2).
std::optional<engine::Vector2> Value::Vector2() const {
    if (auto* v = std::get_if<engine::Vector2>(&v_)) return *v;
    if (auto* v = std::get_if<engine::Vector3>(&v_)) return engine::Vector2(v->x, v->y);
    return std::nullopt;
}

std::optional<engine::Color> Value::Colour() const {
    if (auto* c = std::get_if<engine::Color>(&v_)) return *c;
    return std::nullopt;
}

engine::Ref<engine::SceneObject> Value::Object() const {
    if (auto* o = std::get_if<engine::Ref<engine::SceneObject>>(&v_)) return *o;
    return {};
}

Args::Args(std::initializer_list<std::pair<std::string, Value>> values) {
    // Later pairs win: "time" 1 followed by "Time" 2 leaves one entry holding 2.
    for (const auto& [key, value] : values) Set(key, value);
}

std::string Args::Key(std::string_view key) {
    std::string k(key);
    // The cast matters because tolower is undefined for negative char values other than EOF.
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

Args& Args::Set(std::string_view key, Value value) {
    values_[Key(key)] = std::move(value);
    return *this;
}

// The pointer leads into the map, so a later Set of the same key changes the value behind it.
const Value* Args::Find(std::string_view key) const {
    auto it = values_.find(Key(key));
    return it == values_.end() ? nullptr : &it->second;
}

double Args::Number(std::string_view key, double fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    // A value of the wrong kind falls back just like a missing key.
    return v->Number().value_or(fallback);
}

bool Args::Flag(std::string_view key, bool fallback) const {
    const Value* v = Find(key);
    if (!v) return fallback;
    return v->Flag().value_or(fallback);
}

std::optional<std::string> Args::Text(std::string_view key) const {
    const Value* v = Find(key);
    return v ? v->Text() : std::nullopt;
}

std::optional<engine::Vector3> Args::Vector(std::string_view key) const {
    const Value* v = Find(key);
    return v ? v->Vector() : std::nullopt;
}

std::optional<engine::Color> Args::Colour(std::string_view key) const {
    const Value* v = Find(key);
    return v ? v->Colour() : std::nullopt;
}

}  // namespace tween
