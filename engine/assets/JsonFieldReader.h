#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Log;

// Reads the members of one JSON object of a content table or settings asset into typed fields. A
// member that is missing keeps the field's value, silently unless it is required; one of the wrong
// kind keeps it with the warning "<where>.<member> is not <kind> (<value>); keeping the default".
class JsonFieldReader {
  public:
    JsonFieldReader(const nlohmann::json& object, std::string where, Log& log);

    void Int(const char* name, int& out, bool required = false) const;
    // Any finite number.
    void Float(const char* name, float& out, bool required = false) const;
    void Bool(const char* name, bool& out, bool required = false) const;
    void String(const char* name, std::string& out, bool required = false) const;
    // [x, y, z]
    void Vec3(const char* name, Vector3& out, bool required = false) const;
    // [x, y]
    void Vec2(const char* name, Vector2& out, bool required = false) const;
    // [r, g, b] or [r, g, b, a], 0 to 1
    void Colour(const char* name, Color& out) const;

    // An enumeration stored as its value (0 to N-1) or by the name of the value.
    template <class E, size_t N>
    void Enum(const char* name, E& out, const char* const (&names)[N]) const {
        int index = -1;
        if (EnumIndex(name, names, N, index)) out = static_cast<E>(index);
    }

    // Read as Int or Float, then clamped into [lo, hi] with a warning when outside it:
    // "<where>.<member> is <value><unit>, outside <lo> to <hi><unit>; using <used><unit>".
    template <class T>
    void Clamped(const char* name, T& out, T lo, T hi, const char* unit) const {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>);
        if constexpr (std::is_same_v<T, int>)
            Int(name, out);
        else
            Float(name, out);
        if (out >= lo && out <= hi) return;
        const T used = out < lo ? lo : hi;
        WarnClamped(name, out, lo, hi, used, unit);
        out = used;
    }

    // The member, or null when absent (and, when required, warned about).
    const nlohmann::json* Find(const char* name, bool required = false) const;
    const std::string& Where() const { return where_; }

  private:
    void Refuse(const char* name, const char* expected) const;
    bool EnumIndex(const char* name, const char* const* names, size_t count, int& index) const;
    void WarnClamped(const char* name, int value, int lo, int hi, int used, const char* unit) const;
    void WarnClamped(const char* name, float value, float lo, float hi, float used, const char* unit) const;
    void WarnClampedText(const char* name, const std::string& value, const std::string& lo, const std::string& hi,
                         const std::string& used, const char* unit) const;

    const nlohmann::json& object_;
    std::string where_;
    Log& log_;
};

}  // namespace engine
