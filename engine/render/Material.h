#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// A shader, by name, and the values of its named properties ("_Color", "_MainTex", "_Rotation", ...).
// Colours are kept as vectors, so SetColor and SetVector address the same property. A property the
// shader does not declare is kept but unused; one the material lacks takes the shader's default.
class Material {
  public:
    using Value = std::variant<float, Vector4, Matrix4x4, std::shared_ptr<Texture>>;

    explicit Material(std::string shaderName = "Standard") : shaderName_(std::move(shaderName)) {}

    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { shaderName_ = std::move(name); }

    // -1 (the default) uses the shader's queue; lower queues draw first, 2500 and above are transparent.
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, const Vector4& value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, static_cast<Vector4>(value)); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        Set(name, std::move(texture));
    }
    // Stored as the vector "<name>_ST" (scale in xy, offset in zw), which shaders read beside the texture.
    void SetTextureScale(std::string_view name, const Vector2& scale);
    void SetTextureOffset(std::string_view name, const Vector2& offset);

    // Missing or of another kind: 0, zero, identity, transparent black or null, as the getter's type has it.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
    Matrix4x4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    // Shortcuts for "_Color" and "_MainTex".
    Color GetColor() const { return HasProperty("_Color") ? GetColor("_Color") : Color::White(); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    const Value* Find(std::string_view name) const;
    const std::map<std::string, Value, std::less<>>& Properties() const { return properties_; }

  private:
    void Set(std::string_view name, Value value);
    Vector4 TextureST(std::string_view name) const;

    std::string shaderName_;
    int renderQueue_ = -1;
    std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine
