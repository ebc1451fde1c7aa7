#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Log;
}

namespace content {

// Reads the members of one record of a content table. A member that is missing keeps the default
// silently unless it is required; one of the wrong kind keeps the default with a warning naming
// `where` and the member.
class TableReader {
  public:
    TableReader(const nlohmann::json& object, std::string where, engine::Log& log);

    void Int(const char* name, int& out, bool required = false) const;
    void Float(const char* name, float& out, bool required = false) const;
    void String(const char* name, std::string& out, bool required = false) const;
    // [x, y, z]
    void Vec3(const char* name, engine::Vector3& out, bool required = false) const;
    // [x, y]
    void Vec2(const char* name, engine::Vector2& out, bool required = false) const;
    // [r, g, b] or [r, g, b, a], 0 to 1
    void Colour(const char* name, engine::Color& out) const;

    const std::string& Where() const { return where_; }

  private:
    const nlohmann::json* Find(const char* name, bool required) const;
    void Refuse(const char* name, const char* expected) const;

    const nlohmann::json& object_;
    std::string where_;
    engine::Log& log_;
};

}  // namespace content
