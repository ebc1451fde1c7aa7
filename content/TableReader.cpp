/*
 * Reads typed members out of one JSON object into variables the caller has already set to their
 * defaults. Each reader method looks its member up with Find, checks the kind, and either writes
 * the result or calls Refuse, which logs and leaves the variable alone.
 */
#include "content/TableReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace content {

using nlohmann::json;

// The object and the log are held by reference, so both must outlive the reader.
TableReader::TableReader(const json& object, std::string where, engine::Log& log)
    : object_(object), where_(std::move(where)), log_(log) {}

// The pointer leads into the caller's JSON. A member that is present but null counts as found, so
// it is reported as the wrong kind even when it isn't required.
const json* TableReader::Find(const char* name, bool required) const {
    auto it = object_.find(name);
    if (it != object_.end()) return &*it;
    if (required) log_.Warning(where_ + " has no " + name + "; keeping the default");
    return nullptr;
}

void TableReader::Refuse(const char* name, const char* expected) const {
    log_.Warning(where_ + "." + name + " is not " + expected + "; keeping the default");
}

void TableReader::Int(const char* name, int& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    // Compared as long long, so 2147483648 is refused instead of wrapping to a negative int. 3.0
    // is refused too, since JSON parses it as a floating-point number.
    if (v->is_number_integer() && v->get<long long>() >= std::numeric_limits<int>::min() &&
        v->get<long long>() <= std::numeric_limits<int>::max())
        out = v->get<int>();
    else
        Refuse(name, "a 32-bit integer");
}

void TableReader::Float(const char* name, float& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    // Whole numbers pass as well, so 3 and 3.0 both give 3.0f.
    if (v->is_number() && std::isfinite(v->get<double>()))
        out = v->get<float>();
    else
        Refuse(name, "a finite number");
}

void TableReader::String(const char* name, std::string& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        Refuse(name, "a string");
}

namespace {
// May have filled part of `out` before it meets a bad element and returns false, so callers pass a
// scratch array and copy it only on success.
bool Numbers(const json& v, size_t count, float* out) {
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>())) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

void TableReader::Vec3(const char* name, engine::Vector3& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    float n[3];
    if (Numbers(*v, 3, n))
        out = engine::Vector3(n[0], n[1], n[2]);
    else
        Refuse(name, "a list of 3 numbers");
}

void TableReader::Vec2(const char* name, engine::Vector2& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    float n[2];
    if (Numbers(*v, 2, n))
        out = engine::Vector2(n[0], n[1]);
    else
        Refuse(name, "a list of 2 numbers");
}

void TableReader::Colour(const char* name, engine::Color& out) const {
    const json* v = Find(name, false);
    if (!v) return;
    // Alpha starts at 1 for the three-number form: [1, 0.5, 0] becomes (1, 0.5, 0, 1). A list of
    // four fails the first try on its length alone, before anything is written, and is then read
    // whole by the second.
    float n[4] = {0, 0, 0, 1};
    if (Numbers(*v, 3, n) || Numbers(*v, 4, n))
        out = engine::Color(n[0], n[1], n[2], n[3]);
    else
        Refuse(name, "a colour [r, g, b] or [r, g, b, a]");
}

}  // namespace content
