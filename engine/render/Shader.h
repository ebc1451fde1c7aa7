#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Window.h"

namespace engine {

enum class ShaderPropertyType { Float, Vector, Color, Matrix, Texture };
enum class BlendMode { Opaque, Alpha };
enum class CullMode { Back, Front, Off };

// A property a shader reads, with the value used when a material does not set it. Textures default to
// a 1x1 "white", "black" or "gray" texture.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue;
    std::string defaultTexture = "white";
};

// One GLSL program under a name, written without a version line in the subset GLSL 3.30 and GLSL ES 3.00
// share (explicit float literals, layout locations, texture()). The version line (and, for ES, the
// precision lines) is put in front when the device compiles it.
//
// Engine inputs: attributes a_Position (location 0), a_Normal (1), a_Uv (2), a_Color (3); uniforms dd_ObjectToWorld,
// dd_NormalMatrix, dd_MatrixV, dd_MatrixP, dd_MatrixVP, dd_CameraPos, dd_Ambient, dd_LightCount,
// dd_LightDir[4] (unit vectors toward each light), dd_LightColor[4] (colour x intensity), dd_Time;
// skyboxes get dd_ViewToWorldDir and draw a full-screen triangle from gl_VertexID.
class Shader {
  public:
    // No maximum level of detail: every level is allowed.
    static constexpr int kNoLimit = -1;

    Shader(std::string name, std::string vertexBody, std::string fragmentBody);

    const std::string& Name() const { return name_; }
    const std::string& VertexBody() const { return vertex_; }
    const std::string& FragmentBody() const { return fragment_; }
    // The full source of a stage for a context speaking `api`.
    static std::string Compose(GraphicsApi api, std::string_view body);

    // The level of detail this shader costs, and the shader drawn instead when it is over the limit.
    int Lod() const { return lod_; }
    Shader& SetLod(int lod) {
        lod_ = lod;
        return *this;
    }
    const std::string& Fallback() const { return fallback_; }
    Shader& SetFallback(std::string name) {
        fallback_ = std::move(name);
        return *this;
    }
    // Negative: no limit. A shader whose Lod() is above the limit gives way to its fallback.
    int MaximumLOD() const { return maximumLod_; }
    void SetMaximumLOD(int lod) { maximumLod_ = lod; }

    int RenderQueue() const { return renderQueue_; }
    Shader& SetRenderQueue(int queue) {
        renderQueue_ = queue;
        return *this;
    }
    BlendMode Blend() const { return blend_; }
    Shader& SetBlend(BlendMode blend) {
        blend_ = blend;
        return *this;
    }
    CullMode Cull() const { return cull_; }
    Shader& SetCull(CullMode cull) {
        cull_ = cull;
        return *this;
    }
    bool ZWrite() const { return zWrite_; }
    Shader& SetZWrite(bool write) {
        zWrite_ = write;
        return *this;
    }
    // Drawn behind everything by a camera clearing to its skybox, never by a MeshRenderer.
    bool IsSkybox() const { return skybox_; }
    Shader& SetSkybox(bool skybox) {
        skybox_ = skybox;
        return *this;
    }

    Shader& AddProperty(ShaderProperty property);
    const std::vector<ShaderProperty>& Properties() const { return properties_; }
    const ShaderProperty* FindProperty(std::string_view name) const;

  private:
    std::string name_;
    std::string vertex_;
    std::string fragment_;
    int lod_ = 100;
    std::string fallback_;
    int maximumLod_ = kNoLimit;
    int renderQueue_ = 2000;
    BlendMode blend_ = BlendMode::Opaque;
    CullMode cull_ = CullMode::Back;
    bool zWrite_ = true;
    bool skybox_ = false;
    std::vector<ShaderProperty> properties_;
};

}  // namespace engine
