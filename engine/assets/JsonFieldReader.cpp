/*
 * Reads single members of a JSON object into typed fields, so that bad content costs a warning and
 * not a crash or a half-set value. Each reader looks its member up with Find, checks the JSON
 * kind, and either assigns the field or calls Refuse, which logs and leaves the field as it was.
 * The class changes nothing of its own, so readers may be called in any order.
 */
#include "engine/assets/JsonFieldReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// Fills out only from an array of exactly count finite numbers. The size is checked before any
// write, but a bad later element leaves the earlier ones written, so callers pass a scratch array
// and not the real field.
bool Numbers(const json& v, size_t count, float* out) {
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>())) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

std::string Text(int value) { return std::to_string(value); }

// Stream formatting gives a short form with up to six significant digits: 0.5 prints as "0.5",
// where std::to_string would print "0.500000".
std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// The object and the log are held by reference and must outlive the reader; only the where text is
// its own.
JsonFieldReader::JsonFieldReader(const json& object, std::string where, Log& log)
    : object_(object), where_(std::move(where)), log_(log) {}

const json* JsonFieldReader::Find(const char* name, bool required) const {
    // A value that is not an object is treated as having no members, so only required ones are
    // warned about. The returned pointer points into the caller's JSON.
    if (object_.is_object()) {
        auto it = object_.find(name);
        if (it != object_.end()) return &*it;
    }
    if (required) log_.Warning(where_ + " has no " + name + "; keeping the default");
    return nullptr;
}

void JsonFieldReader::Refuse(const char* name, const char* expected) const {
    // Looks the member up again just to print its value, with required left false so that no
    // second warning appears.
    const json* v = Find(name);
    log_.Warning(where_ + "." + name + " is not " + expected + " (" + (v ? v->dump() : std::string()) +
                 "); keeping the default");
}

void JsonFieldReader::Int(const char* name, int& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    // The range is tested in 64 bits before narrowing, so 2147483648 is refused instead of
    // wrapping. A number written as 3.0 is a JSON float and is refused too.
    if (v->is_number_integer() && v->get<long long>() >= std::numeric_limits<int>::min() &&
        v->get<long long>() <= std::numeric_limits<int>::max())
        out = v->get<int>();
    else
        Refuse(name, "a 32-bit integer");
}

void JsonFieldReader::Float(const char* name, float& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    if (v->is_number() && std::isfinite(v->get<double>()))
        out = v->get<float>();
    else
        Refuse(name, "a finite number");
}

void JsonFieldReader::Bool(const char* name, bool& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        Refuse(name, "true or false");
}

void JsonFieldReader::String(const char* name, std::string& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        Refuse(name, "a string");
}

void JsonFieldReader::Vec3(const char* name, Vector3& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    float n[3];
    if (Numbers(*v, 3, n))
        out = Vector3(n[0], n[1], n[2]);
    else
        Refuse(name, "a list of 3 numbers");
}

void JsonFieldReader::Vec2(const char* name, Vector2& out, bool required) const {
    const json* v = Find(name, required);
    if (!v) return;
    float n[2];
    if (Numbers(*v, 2, n))
        out = Vector2(n[0], n[1]);
    else
        Refuse(name, "a list of 2 numbers");
}

void JsonFieldReader::Colour(const char* name, Color& out) const {
    const json* v = Find(name);
    if (!v) return;
    // Alpha starts at 1 for the three-number form. Numbers rejects a wrong length before writing,
    // so trying 3 and then 4 is harmless: [0.2, 0.4, 0.6] ends with alpha 1.
    float n[4] = {0, 0, 0, 1};
    if (Numbers(*v, 3, n) || Numbers(*v, 4, n))
        out = Color(n[0], n[1], n[2], n[3]);
    else
        Refuse(name, "a colour [r, g, b] or [r, g, b, a]");
}

bool JsonFieldReader::EnumIndex(const char* name, const char* const* names, size_t count, int& index) const {
    const json* v = Find(name);
    if (!v) return false;
    // With a count of 3 the integers 0 to 2 are accepted and 3 is refused; names must match
    // exactly. The index is written only on success.
    if (v->is_number_integer()) {
        const long long n = v->get<long long>();
        if (n >= 0 && n < static_cast<long long>(count)) {
            index = static_cast<int>(n);
            return true;
        }
    } else if (v->is_string()) {
        for (size_t i = 0; i < count; ++i)
            if (v->get_ref<const std::string&>() == names[i]) {
                index = static_cast<int>(i);
                return true;
            }
    }
    Refuse(name, "one of its enumeration's values");
    return false;
}

void JsonFieldReader::WarnClamped(const char* name, int value, int lo, int hi, int used, const char* unit) const {
    WarnClampedText(name, Text(value), Text(lo), Text(hi), Text(used), unit);
}

void JsonFieldReader::WarnClamped(const char* name, float value, float lo, float hi, float used,
                                  const char* unit) const {
    WarnClampedText(name, Text(value), Text(lo), Text(hi), Text(used), unit);
}

void JsonFieldReader::WarnClampedText(const char* name, const std::string& value, const std::string& lo,
                                      const std::string& hi, const std::string& used, const char* unit) const {
    // The unit is appended directly after each number, so one that needs a space must bring it.
    log_.Warning(where_ + "." + name + " is " + value + unit + ", outside " + lo + " to " + hi + unit + "; using " +
                 used + unit);
}

}  // namespace engine
