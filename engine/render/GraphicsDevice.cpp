/*
 * Draws meshes, shadow casters and skies through OpenGL, and keeps GPU copies of meshes and
 * textures by resource id and programs by shader name. Lookups create or refresh a copy when its
 * version or source changed, and BeginFrame frees copies whose resource is gone. A shadow pass has
 * to end before SetFrameUniforms for its map to be used; UseShader then selects the program that
 * SetMaterial, SetObject and DrawMesh act on. Impl records the bound framebuffer, current program
 * and last material to skip repeated work and restore bindings, so code that changes those in GL
 * must update the records too.
 */
#include "engine/render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// One vertex buffer and one index buffer serve all submeshes of a mesh. A zero vao marks an entry
// not built yet, and alive expires with the mesh, which tells Collect to free the GL objects.
struct GpuMesh {
    std::weak_ptr<const void> alive;
    uint32_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<std::pair<size_t, GLsizei>> ranges;  // byte offset and index count per submesh
};

// texture stays 0 until the first upload; version records which state of the image was uploaded.
struct GpuTexture {
    std::weak_ptr<const void> alive;
    uint32_t version = 0;
    GLuint texture = 0;
};

// Framebuffer and attachments of one render texture. A nonzero fbo with complete false remembers a
// failed setup, so it is not tried again until the texture's version changes.
struct GpuTarget {
    std::weak_ptr<const void> alive;
    uint32_t version = 0;
    GLuint fbo = 0, color = 0, depth = 0;
    // Multisampled targets draw here and resolve into fbo/color.
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    int samples = 1;
    bool needsResolve = false;
    int width = 0, height = 0;
    bool complete = false;
    // The framebuffer that drawing binds; sampling and reading back go through fbo and color
    // instead.
    GLuint DrawFbo() const { return samples > 1 ? msFbo : fbo; }
};

// Texture unit the shadow map sits on for every program; material textures count up from 0.
constexpr GLint kShadowUnit = 15;

// Reads only attribute 0, the position in MeshFor's vertex layout, so any mesh uploaded there can
// cast a shadow. The fragment stage is empty because depth is the sole output.
const char* kShadowCasterVertex = R"(
layout(location = 0) in vec3 a_Position;
uniform mat4 dd_ObjectToWorld;
uniform mat4 dd_MatrixVP;
void main() { gl_Position = dd_MatrixVP * (dd_ObjectToWorld * vec4(a_Position, 1.0)); }
)";
const char* kShadowCasterFragment = R"(
void main() {}
)";

// A uniform that materials can set, found by asking the linked program. unit is the texture unit
// of a sampler and stays -1 for other types.
struct PropertyUniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    int unit = -1;
};

// A linked program with its uniform locations; -1 means the shader does not use that uniform, and
// uploads skip it. frameStamp tells which frame values were last uploaded here. It starts at 0
// while the device's stamp starts at 1, so a fresh program gets them on first use.
struct Program {
    size_t sourceHash = 0;
    GLuint id = 0;
    bool ok = false;
    uint64_t frameStamp = 0;
    GLint objectToWorld = -1, normalMatrix = -1, view = -1, projection = -1, viewProjection = -1;
    GLint viewToWorldDir = -1, cameraPos = -1, ambient = -1, lightCount = -1, lightDir = -1, lightColor = -1,
          time = -1;
    GLint fogParams = -1, fogColor = -1, worldToShadow = -1, shadowParams = -1, shadowFade = -1,
          receiveShadows = -1;
    std::vector<PropertyUniform> properties;
};

const char* kEngineUniformPrefix = "dd_";

// Returns the compiled stage, or 0 with the driver's log in error. A failed shader object is
// deleted here, so the caller has nothing to free.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte, so the driver has a place to write even when it reports no log.
        // c_str() then cuts the text at the first zero byte.
        std::string log(length > 0 ? length : 1, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + log.c_str();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns a program the caller must delete, or 0 with error filled in. Each failure path frees
// what was made before it.
GLuint LinkProgram(GraphicsApi api, const Shader& shader, std::string& error) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, Shader::Compose(api, shader.VertexBody()), error);
    if (!vs) return 0;
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, Shader::Compose(api, shader.FragmentBody()), error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(length > 0 ? length : 1, '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("link: ") + log.c_str();
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Fingerprint of both bodies, by which ProgramFor notices changed source under an unchanged name.
// The shift keeps two equal bodies from cancelling out to 0.
size_t SourceHash(const Shader& shader) {
    return std::hash<std::string>()(shader.VertexBody()) ^
           (std::hash<std::string>()(shader.FragmentBody()) << 1);
}

// The inverse transpose keeps normals perpendicular to their surface under uneven scale: a scale
// of (2, 1, 1) becomes (0.5, 1, 1).
Matrix4x4 NormalMatrix(const Matrix4x4& objectToWorld) {
    Matrix4x4 m = objectToWorld;
    // Drops the translation, which the transpose would otherwise move into the bottom row.
    m(0, 3) = m(1, 3) = m(2, 3) = 0.0f;
    Matrix4x4 inverse;
    // A scale of zero on an axis has no inverse; identity keeps the values finite.
    if (!m.TryInverse(inverse)) return Matrix4x4::Identity();
    return inverse.Transpose();
}

}  // namespace

// Holds the window, the caches and the record of current GL bindings. Lookups hand out pointers
// into the maps; an unordered_map keeps them valid while it grows, but erasing an entry, as
// Collect does, ends them.
struct GraphicsDevice::Impl {
    std::unique_ptr<Window> window;
    Log& log;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    std::unordered_map<uint64_t, GpuTarget> targets;
    std::unordered_map<std::string, Program> programs;
    std::set<std::string> reported;
    GLuint emptyVao = 0;
    GLuint white = 0, black = 0, gray = 0, bump = 0;
    // The shadow map and its pass; a 1x1 map at the far plane stands in while there is none.
    GLuint shadowFbo = 0, shadowMap = 0, noShadow = 0;
    int shadowSize = 0;
    GLuint shadowProgram = 0;
    GLint shadowObjectToWorld = -1, shadowViewProjection = -1;
    bool shadowProgramTried = false;
    bool inShadowPass = false;
    bool shadowMapValid = false;
    // The framebuffer to return to after a temporary rebinding, such as a resolve.
    GLuint boundFbo = 0;
    FrameUniforms frame;
    // Raised by SetFrameUniforms and compared with each program's own stamp to decide whether it
    // needs the new values.
    uint64_t frameStamp = 1;
    // Points into programs. Set to null wherever a program is bound outside UseShader, so that
    // UseShader binds again.
    Program* current = nullptr;
    const Material* lastMaterial = nullptr;
    uint64_t boundTarget = 0;  // id of the render texture drawn into, 0 for the screen

    Impl(std::unique_ptr<Window> w, Log& l) : window(std::move(w)), log(l) {}

    // insert reports whether the key is new, so a failure that recurs every frame is logged once.
    void ReportOnce(const std::string& key, const std::string& message) {
        if (reported.insert(key).second) log.Error(message);
    }

    GLuint SolidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        GLuint t = 0;
        const uint8_t px[4] = {r, g, b, a};
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        // There is no mipmap chain, and GL's default minifying filter expects one; without this
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return t;
    }

    // Returns the current GPU copy, uploading only when the mesh is new or its version moved. The
    // vertex streams are packed into one buffer of 12 floats a vertex: position at 0, normal at 3,
    // uv at 6, colour at 8.
    GpuMesh* MeshFor(const Mesh& mesh) {
        GpuMesh& gpu = meshes[mesh.Id()];
        if (gpu.vao && gpu.version == mesh.Version()) return &gpu;
        if (!gpu.vao) {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glGenBuffers(1, &gpu.ibo);
        }
        gpu.alive = mesh.LifetimeToken();
        gpu.version = mesh.Version();

        const auto& v = mesh.Vertices();
        const auto& n = mesh.Normals();
        const auto& uv = mesh.Uv();
        const auto& colors = mesh.Colors();
        // A stream whose length differs from the vertex count is ignored as a whole: normals and
        // uv then stay zero and colour becomes white.
        bool hasNormals = n.size() == v.size(), hasUv = uv.size() == v.size(),
             hasColors = colors.size() == v.size();
        // Written in place: meshes rebuilt every frame (the interface's) pass through here each time.
        std::vector<float> interleaved(v.size() * 12, 0.0f);
        float* out = interleaved.data();
        for (size_t i = 0; i < v.size(); ++i, out += 12) {
            out[0] = v[i].x;
            out[1] = v[i].y;
            out[2] = v[i].z;
            if (hasNormals) {
                out[3] = n[i].x;
                out[4] = n[i].y;
                out[5] = n[i].z;
            }
            if (hasUv) {
                out[6] = uv[i].x;
                out[7] = uv[i].y;
            }
            const Color c = hasColors ? colors[i] : Color::White();
            out[8] = c.r;
            out[9] = c.g;
            out[10] = c.b;
            out[11] = c.a;
        }
        std::vector<uint32_t> indices;
        gpu.ranges.clear();
        for (int s = 0; s < mesh.SubMeshCount(); ++s) {
            const auto& tris = mesh.Triangles(s);
            // Offsets are in bytes into the shared index buffer: submeshes of 6 and 3 indices give
            // (0, 6) and (24, 3).
            gpu.ranges.emplace_back(indices.size() * sizeof(uint32_t), static_cast<GLsizei>(tris.size()));
            indices.insert(indices.end(), tris.begin(), tris.end());
        }
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                     interleaved.data(), GL_STATIC_DRAW);
        // The vertex array remembers this binding, so it has to be bound already for later draws
        // to find the indices.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        // A vertex takes 48 bytes, with attributes 0 to 3 at bytes 0, 12, 24 and 32. The locations
        // must match those the vertex shaders declare, and a change of layout has to be made in
        // the packing loop too.
        const GLsizei stride = 12 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
        glBindVertexArray(0);
        return &gpu;
    }

    // Acts on the texture bound to the active unit, so the caller binds it first. mipmaps has to
    // be false for a texture with level 0 alone, as a mipmap filter would make it incomplete.
    static void ApplySampling(const Texture& texture, bool mipmaps) {
        GLint wrap = texture.Wrap() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        GLint mag = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint min = mag;
        if (mipmaps)
            min = texture.Filter() == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
                  : texture.Filter() == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                             : GL_LINEAR_MIPMAP_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    }

    // Returns 0 for an empty image, for which SetMaterial uses the property's default. Otherwise
    // the cached texture is reused until the image's version changes.
    GLuint ImageTextureFor(const ImageTexture& texture) {
        const Texture2D& image = texture.Image();
        if (image.IsEmpty()) return 0;
        GpuTexture& gpu = textures[texture.Id()];
        if (gpu.texture && gpu.version == texture.Version()) return gpu.texture;
        if (!gpu.texture) glGenTextures(1, &gpu.texture);
        gpu.alive = texture.LifetimeToken();
        gpu.version = texture.Version();
        // Both GL and Texture2D start at the bottom row (v = 0).
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        // RGBA rows are multiples of 4 bytes, so this alignment adds no padding at any width.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels().data());
        if (texture.Mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
        ApplySampling(texture, texture.Mipmaps());
        return gpu.texture;
    }

    // Starts from 1 and never returns less, so the result can cap a sample count directly.
    int MaxSamples() const {
        GLint samples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        return samples < 1 ? 1 : samples;
    }

    // Finds or builds the framebuffers of a render texture; nullptr when GL rejects them. A
    // rejected one is logged once per version, since later calls return early. A rebuild leaves
    // framebuffer 0 bound and recorded, and BindTarget binds its own after this call.
    GpuTarget* TargetFor(const RenderTexture& texture) {
        GpuTarget& gpu = targets[texture.Id()];
        if (gpu.fbo && gpu.version == texture.Version()) return gpu.complete ? &gpu : nullptr;
        gpu.alive = texture.LifetimeToken();
        gpu.version = texture.Version();
        // Capped by the driver, with anything below 2 treated as 1: asking for 8 where the limit
        // is 4 gives 4, and asking for 0 gives 1, which means no separate multisampled buffers.
        int samples = std::min(texture.AntiAliasing(), MaxSamples());
        if (samples < 2) samples = 1;
        bool sizeChanged = gpu.width != texture.Width() || gpu.height != texture.Height();
        if (gpu.fbo && !sizeChanged && samples == gpu.samples) {
            // Only sampling settings changed.
            glBindTexture(GL_TEXTURE_2D, gpu.color);
            ApplySampling(texture, false);
            return gpu.complete ? &gpu : nullptr;
        }
        // First build, or the size or sample count changed: all attachments are made again, so
        // earlier contents are lost.
        Release(gpu);
        gpu.width = texture.Width();
        gpu.height = texture.Height();
        gpu.samples = samples;
        glGenFramebuffers(1, &gpu.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
        glGenTextures(1, &gpu.color);
        glBindTexture(GL_TEXTURE_2D, gpu.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        ApplySampling(texture, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
        // Above 16 bits a 24-bit depth buffer with stencil is used, which needs the combined
        // attachment point; 1 to 16 bits give a 16-bit depth buffer without stencil.
        const bool deep = texture.DepthBits() > 16;
        const GLenum depthFormat = deep ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16;
        const GLenum depthAttachment = deep ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
        // With multisampling, depth belongs to msFbo, since attachments used together need
        // matching sample counts. The resolve copies colour only, so fbo does without depth.
        if (texture.DepthBits() > 0 && samples == 1) {
            glGenRenderbuffers(1, &gpu.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, gpu.width, gpu.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, gpu.depth);
        }
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status == GL_FRAMEBUFFER_COMPLETE && samples > 1) {
            glGenFramebuffers(1, &gpu.msFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, gpu.msFbo);
            glGenRenderbuffers(1, &gpu.msColor);
            glBindRenderbuffer(GL_RENDERBUFFER, gpu.msColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, gpu.width, gpu.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gpu.msColor);
            if (texture.DepthBits() > 0) {
                glGenRenderbuffers(1, &gpu.msDepth);
                glBindRenderbuffer(GL_RENDERBUFFER, gpu.msDepth);
                glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat, gpu.width,
                                                 gpu.height);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, gpu.msDepth);
            }
            status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        }
        gpu.complete = status == GL_FRAMEBUFFER_COMPLETE;
        if (!gpu.complete)
            log.Error("Render texture " + std::to_string(gpu.width) + "x" + std::to_string(gpu.height) +
                      " (" + std::to_string(samples) + " samples) is not usable (framebuffer status " +
                      std::to_string(status) + ")");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        boundTarget = 0;
        boundFbo = 0;
        return gpu.complete ? &gpu : nullptr;
    }

    // Copies the multisampled buffer into the sampled texture once after drawing.
    void ResolveTarget(GpuTarget& gpu) {
        // Single-sampled targets draw straight into color. A resolved target stays so until
        // BindTarget marks it again.
        if (gpu.samples < 2 || !gpu.needsResolve) return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.fbo);
        // Blits obey the scissor box, which would leave the area outside it stale. Clear turns the
        // test on again.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, gpu.width, gpu.height, 0, 0, gpu.width, gpu.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // The read and draw bindings were split for the blit; this points both back at the
        // framebuffer in use.
        glBindFramebuffer(GL_FRAMEBUFFER, boundFbo);
        gpu.needsResolve = false;
    }

    // Keeps one square depth texture and rebuilds it when the size changes. After a failure the
    // handles and shadowSize are 0, so the next call tries again, while the error is logged once.
    bool EnsureShadowMap(int size) {
        if (shadowFbo && shadowSize == size) return true;
        if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
        if (shadowMap) glDeleteTextures(1, &shadowMap);
        shadowFbo = shadowMap = 0;
        shadowSize = 0;
        glGenTextures(1, &shadowMap);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        SetShadowSampling();
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
        // There is no colour attachment, and some desktop GL versions call such a framebuffer
        // incomplete unless its draw and read buffers are off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, boundFbo);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            ReportOnce("shadowmap",
                       "The shadow map (" + std::to_string(size) +
                           " texels a side) cannot be made; shadows are off (framebuffer status " +
                           std::to_string(status) + ")");
            glDeleteFramebuffers(1, &shadowFbo);
            glDeleteTextures(1, &shadowMap);
            shadowFbo = shadowMap = 0;
            return false;
        }
        shadowSize = size;
        return true;
    }

    static void SetShadowSampling() {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }

    // Tried once: the outcome is remembered, so after a failure later passes return false without
    // compiling or logging again.
    bool EnsureShadowProgram(GraphicsApi api) {
        if (shadowProgramTried) return shadowProgram != 0;
        shadowProgramTried = true;
        Shader caster("Hidden/ShadowCaster", kShadowCasterVertex, kShadowCasterFragment);
        std::string error;
        shadowProgram = LinkProgram(api, caster, error);
        if (!shadowProgram) {
            log.Error("The shadow caster shader does not compile; shadows are off. " + error);
            return false;
        }
        shadowObjectToWorld = glGetUniformLocation(shadowProgram, "dd_ObjectToWorld");
        shadowViewProjection = glGetUniformLocation(shadowProgram, "dd_MatrixVP");
        return true;
    }

    // The Release overloads delete an entry's GL objects and zero its handles, which marks it as
    // not built. They need the GL context to be current.
    static void Release(GpuMesh& m) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
        m.vao = m.vbo = m.ibo = 0;
    }
    static void Release(GpuTexture& t) {
        if (t.texture) glDeleteTextures(1, &t.texture);
        t.texture = 0;
    }
    static void Release(GpuTarget& t) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.color) glDeleteTextures(1, &t.color);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        if (t.msFbo) glDeleteFramebuffers(1, &t.msFbo);
        if (t.msColor) glDeleteRenderbuffers(1, &t.msColor);
        if (t.msDepth) glDeleteRenderbuffers(1, &t.msDepth);
        t.fbo = t.color = t.depth = t.msFbo = t.msColor = t.msDepth = 0;
        t.complete = false;
        t.needsResolve = false;
    }

    // Frees entries whose resource has been destroyed. It fits any map whose entries have an alive
    // token and a Release overload.
    template <class Map>
    static void Collect(Map& map) {
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.alive.expired()) {
                Release(it->second);
                // erase returns the next entry, so the loop steps forward itself only when it
                // keeps one.
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Returns the program cached under the shader's name and rebuilds it when the source hash
    // differs. The result is not null, but ok may be false: a failed build is cached with its
    // hash, so it is not compiled again until the source changes.
    Program* ProgramFor(const Shader& shader) {
        size_t hash = SourceHash(shader);
        auto it = programs.find(shader.Name());
        if (it != programs.end() && it->second.sourceHash == hash) return &it->second;
        if (it != programs.end() && it->second.id) glDeleteProgram(it->second.id);
        Program& p = programs[shader.Name()];
        // Clears old locations and properties and resets the stamp. The slot keeps its address, so
        // current could still match it although the GL program is gone; setting it to null makes
        // UseShader bind the new one.
        p = Program();
        current = nullptr;
        p.sourceHash = hash;
        std::string error;
        p.id = LinkProgram(window->Api(), shader, error);
        p.ok = p.id != 0;
        if (!p.ok) {
            ReportOnce(
                "shader:" + shader.Name(),
                "Shader '" + shader.Name() + "' does not compile; objects using it are not drawn. " + error);
            return &p;
        }
        auto loc = [&](const char* name) { return glGetUniformLocation(p.id, name); };
        p.objectToWorld = loc("dd_ObjectToWorld");
        p.normalMatrix = loc("dd_NormalMatrix");
        p.view = loc("dd_MatrixV");
        p.projection = loc("dd_MatrixP");
        p.viewProjection = loc("dd_MatrixVP");
        p.viewToWorldDir = loc("dd_ViewToWorldDir");
        p.cameraPos = loc("dd_CameraPos");
        p.ambient = loc("dd_Ambient");
        p.lightCount = loc("dd_LightCount");
        p.lightDir = loc("dd_LightDir");
        // An array may be listed under its first element, so that spelling is tried second.
        if (p.lightDir < 0) p.lightDir = loc("dd_LightDir[0]");
        p.lightColor = loc("dd_LightColor");
        if (p.lightColor < 0) p.lightColor = loc("dd_LightColor[0]");
        p.time = loc("dd_Time");
        p.fogParams = loc("dd_FogParams");
        p.fogColor = loc("dd_FogColor");
        p.worldToShadow = loc("dd_WorldToShadow");
        p.shadowParams = loc("dd_ShadowParams");
        p.shadowFade = loc("dd_ShadowFade");
        p.receiveShadows = loc("dd_ReceiveShadows");

        GLint count = 0;
        glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
        // glUniform1i acts on the program in use. The program stores its sampler units, so setting
        // them once here is enough.
        glUseProgram(p.id);
        if (GLint shadowMap = loc("dd_ShadowMap"); shadowMap >= 0) glUniform1i(shadowMap, kShadowUnit);
        int unit = 0;
        for (GLint i = 0; i < count; ++i) {
            char name[256];
            GLsizei length = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
            std::string uniform(name, length);
            // The device fills these itself; as material properties they would be overwritten with
            // defaults by SetMaterial.
            if (uniform.rfind(kEngineUniformPrefix, 0) == 0) continue;
            PropertyUniform u;
            u.name = uniform;
            u.location = glGetUniformLocation(p.id, name);
            u.type = type;
            // Samplers get units 0, 1, 2 in the order GL lists them, and SetMaterial binds each
            // texture to the unit noted here. dd_ShadowMap was skipped by its prefix and takes no
            // number from this count.
            if (type == GL_SAMPLER_2D) {
                u.unit = unit++;
                glUniform1i(u.location, u.unit);
            }
            p.properties.push_back(std::move(u));
        }
        return &p;
    }

    // An undeclared property or any other default name gives white, which leaves a colour
    // multiplied by it unchanged.
    GLuint DefaultTexture(const ShaderProperty* property) {
        if (property && property->defaultTexture == "black") return black;
        if (property && property->defaultTexture == "gray") return gray;
        if (property && property->defaultTexture == "bump") return bump;
        return white;
    }

    // Returns a texture ready to sample, or 0 when there is none to use. A multisampled render
    // texture is resolved first, so its latest drawing shows.
    GLuint TextureFor(const Texture* texture) {
        if (!texture) return 0;
        if (auto* image = dynamic_cast<const ImageTexture*>(texture)) return ImageTextureFor(*image);
        if (auto* target = dynamic_cast<const RenderTexture*>(texture)) {
            // Sampling the texture being drawn into is undefined in GL; it reads as black instead.
            if (target->Id() == boundTarget) return black;
            GpuTarget* gpu = TargetFor(*target);
            if (gpu) ResolveTarget(*gpu);
            return gpu ? gpu->color : 0;
        }
        return 0;
    }
};

// Tries to open a hidden 16x16 window and drops it at once. The static keeps the answer, so only
// the first call pays for the attempt.
bool GraphicsDevice::OffscreenAvailable() {
    static const bool available = [] {
        Log quiet;
        WindowOptions options;
        options.width = options.height = 16;
        options.hidden = true;
        options.resizable = false;
        options.vSyncCount = 0;
        return Window::Create(options, quiet) != nullptr;
    }();
    return available;
}

// Returns nullptr when no window can be made. The device keeps a reference to log, so log must
// outlive it.
std::shared_ptr<GraphicsDevice> GraphicsDevice::Create(const WindowOptions& options, Log& log) {
    auto window = Window::Create(options, log);
    if (!window) return nullptr;
    return std::shared_ptr<GraphicsDevice>(new GraphicsDevice(std::move(window), log));
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Window> window, Log& log)
    : impl_(std::make_unique<Impl>(std::move(window), log)) {
    // GL calls act on the current context, so this comes before the first object is made.
    impl_->window->MakeCurrent();
    glGenVertexArrays(1, &impl_->emptyVao);
    impl_->white = impl_->SolidTexture(255, 255, 255, 255);
    impl_->black = impl_->SolidTexture(0, 0, 0, 255);
    impl_->gray = impl_->SolidTexture(128, 128, 128, 255);
    // About (0.5, 0.5, 1), which read as a tangent-space normal points straight out of the
    // surface.
    impl_->bump = impl_->SolidTexture(128, 128, 255, 255);
    // Depth 1 compares as lit everywhere.
    glGenTextures(1, &impl_->noShadow);
    glBindTexture(GL_TEXTURE_2D, impl_->noShadow);
    // All bits set is 1.0 as a normalised depth.
    const uint32_t far = 0xffffffffu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &far);
    Impl::SetShadowSampling();
    // The shadow unit starts with a comparison texture, so shaders that sample it have a valid one
    // before any shadow pass has run.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, impl_->noShadow);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

// Deletes GL objects while their context still exists: the window belongs to impl_, which is
// destroyed after this body.
GraphicsDevice::~GraphicsDevice() {
    impl_->window->MakeCurrent();
    for (auto& [id, m] : impl_->meshes) Impl::Release(m);
    for (auto& [id, t] : impl_->textures) Impl::Release(t);
    for (auto& [id, t] : impl_->targets) Impl::Release(t);
    for (auto& [name, p] : impl_->programs)
        if (p.id) glDeleteProgram(p.id);
    GLuint solids[5] = {impl_->white, impl_->black, impl_->gray, impl_->bump, impl_->noShadow};
    glDeleteTextures(5, solids);
    if (impl_->shadowMap) glDeleteTextures(1, &impl_->shadowMap);
    if (impl_->shadowFbo) glDeleteFramebuffers(1, &impl_->shadowFbo);
    if (impl_->shadowProgram) glDeleteProgram(impl_->shadowProgram);
    glDeleteVertexArrays(1, &impl_->emptyVao);
}

Window& GraphicsDevice::GetWindow() {
    return *impl_->window;
}
GraphicsApi GraphicsDevice::Api() const {
    return impl_->window->Api();
}

// GL returns null when the query fails, which becomes an empty string.
std::string GraphicsDevice::VersionString() const {
    const GLubyte* v = glGetString(GL_VERSION);
    return v ? reinterpret_cast<const char*>(v) : "";
}

// Destroying a mesh or texture makes no GL call; its copy is freed here, after the context has
// been made current for the deletes.
void GraphicsDevice::BeginFrame() {
    impl_->window->MakeCurrent();
    Impl::Collect(impl_->meshes);
    Impl::Collect(impl_->textures);
    Impl::Collect(impl_->targets);
}

// Chooses where later draws go, with null for the window. False means the target cannot be used.
// The viewport is not touched, so it has to be set for the new target's size.
bool GraphicsDevice::BindTarget(const RenderTexture* target) {
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        impl_->boundTarget = 0;
        impl_->boundFbo = 0;
        return true;
    }
    GpuTarget* gpu = impl_->TargetFor(*target);
    if (!gpu) return false;
    impl_->boundFbo = gpu->DrawFbo();
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->boundFbo);
    // TextureFor compares against this id to notice a texture that is being drawn into.
    impl_->boundTarget = target->Id();
    // Whatever is drawn now must reach the sampled texture before anyone reads it.
    gpu->needsResolve = gpu->samples > 1;
    return true;
}

void GraphicsDevice::Resolve(const RenderTexture& target) {
    if (GpuTarget* gpu = impl_->TargetFor(target)) impl_->ResolveTarget(*gpu);
}

// Copies colour, not depth, over the whole destination, or the window when that is null. Nothing
// is copied when either side cannot be used.
void GraphicsDevice::Blit(const RenderTexture& source, const RenderTexture* destination) {
    GpuTarget* from = impl_->TargetFor(source);
    if (!from) return;
    GLuint to = 0;
    int width = impl_->window->DrawableWidth(), height = impl_->window->DrawableHeight();
    if (destination) {
        GpuTarget* gpu = impl_->TargetFor(*destination);
        if (!gpu) return;
        to = gpu->fbo;
        width = gpu->width;
        height = gpu->height;
    }
    // TargetFor may have rebound; the source's buffers exist now.
    from = impl_->TargetFor(source);
    if (!from) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from->DrawFbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    // A multisampled source resolves straight into a same-sized single-sampled destination; the default
    // framebuffer's format may differ from the source's, so that goes through the resolved texture.
    if (from->samples > 1 && destination && from->width == width && from->height == height) {
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        // ResolveTarget rebinds boundFbo when it finishes, so the destination is recorded first.
        // That also replaces the read binding, which is why both are set again below.
        impl_->boundFbo = to;
        impl_->ResolveTarget(*from);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from->fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        // Equal sizes copy pixel for pixel; otherwise linear filtering scales, as from 512x512 to
        // a 1024x768 window.
        glBlitFramebuffer(0, 0, from->width, from->height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          from->width == width && from->height == height ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, to);
    impl_->boundFbo = to;
    impl_->boundTarget = destination ? destination->Id() : 0;
}

int GraphicsDevice::MaxSamples() const {
    return impl_->MaxSamples();
}

// The casts drop fractions, which Camera::PixelRect has already rounded away. The scissor box
// follows the viewport but takes effect only while the test is on, as Clear leaves it.
void GraphicsDevice::SetViewport(const Rect& px) {
    GLint x = static_cast<GLint>(px.x), y = static_cast<GLint>(px.y);
    GLsizei w = static_cast<GLsizei>(px.width), h = static_cast<GLsizei>(px.height);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

void GraphicsDevice::Clear(bool color, const Color& c, bool depth) {
    if (!color && !depth) return;
    GLbitfield bits = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, c.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // Clearing obeys the write mask. A draw with zWrite off, such as the sky, leaves it false,
        // and the old depth would survive.
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    // Clears stay inside the camera's viewport.
    glEnable(GL_SCISSOR_TEST);
    glClear(bits);
}

// Stores the values; each program uploads them at its next UseShader, when it sees the raised
// stamp. It has to follow the shadow pass, whose outcome decides which depth texture is bound
// here.
void GraphicsDevice::SetFrameUniforms(const FrameUniforms& frame) {
    impl_->frame = frame;
    if (!impl_->shadowMapValid) impl_->frame.shadowParams.x = 0.0f;
    ++impl_->frameStamp;
    // Makes the next SetMaterial upload again, so values changed in the same material since then
    // reach the program.
    impl_->lastMaterial = nullptr;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, impl_->frame.shadowParams.x > 0.0f ? impl_->shadowMap : impl_->noShadow);
    glActiveTexture(GL_TEXTURE0);
}

// Opens the depth-only pass; false means none was begun and the casters should be skipped. The old
// map is declared invalid first, so a failed attempt turns shadows off rather than showing the
// previous map.
bool GraphicsDevice::BeginShadowPass(int size, const Matrix4x4& lightViewProjection) {
    impl_->shadowMapValid = false;
    if (size < 1 || !impl_->EnsureShadowProgram(Api()) || !impl_->EnsureShadowMap(size)) return false;
    // The map is about to be drawn into; it must not sit on a unit a draw could sample meanwhile.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, impl_->noShadow);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->shadowFbo);
    impl_->boundFbo = impl_->shadowFbo;
    impl_->boundTarget = 0;
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    // Both the clear and the casters need depth writes, which an earlier draw may have turned off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(impl_->shadowProgram);
    // The caster program was bound without UseShader, so the records are dropped and the next
    // UseShader binds its own.
    impl_->current = nullptr;
    impl_->lastMaterial = nullptr;
    glUniformMatrix4fv(impl_->shadowViewProjection, 1, GL_FALSE, lightViewProjection.data());
    DrawState state;
    state.cull = CullMode::Off;
    glDisable(GL_BLEND);
    // Both sides of a face cast, so a single-sided mesh throws a shadow whichever way it faces the
    // light.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves stored depth away from the light by 1.5 times the polygon's depth slope plus 2
    // smallest depth steps. Larger values reduce self-shadowing but detach shadows from their
    // casters.
    glPolygonOffset(1.5f, 2.0f);
    impl_->inShadowPass = true;
    return true;
}

// Needs an open shadow pass. Only positions and the object matrix count; material textures are not
// read, so transparent texels cast like solid ones.
void GraphicsDevice::DrawShadowCaster(const Mesh& mesh, int submesh, const Matrix4x4& objectToWorld) {
    if (!impl_->inShadowPass || submesh < 0 || submesh >= mesh.SubMeshCount() || mesh.Vertices().empty())
        return;
    GpuMesh* gpu = impl_->MeshFor(mesh);
    const auto& range = gpu->ranges[submesh];
    if (range.second == 0) return;
    glUniformMatrix4fv(impl_->shadowObjectToWorld, 1, GL_FALSE, objectToWorld.data());
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, range.second, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first));
    glBindVertexArray(0);
    // Counted apart from drawCalls_, which covers meshes and skies.
    ++shadowDrawCalls_;
}

// Only here does the map become valid for SetFrameUniforms. The window's framebuffer is left
// bound, so a render texture has to be bound again before drawing into it.
void GraphicsDevice::EndShadowPass() {
    if (!impl_->inShadowPass) return;
    impl_->inShadowPass = false;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    impl_->boundFbo = 0;
    impl_->boundTarget = 0;
    impl_->shadowMapValid = true;
}

// Makes the shader current and brings its frame values up to date. On false the object has to be
// skipped, since an earlier program may still be current and would be used to draw it.
bool GraphicsDevice::UseShader(const Shader& shader) {
    Program* p = impl_->ProgramFor(shader);
    if (!p->ok) return false;
    if (impl_->current != p) {
        glUseProgram(p->id);
        impl_->current = p;
        impl_->lastMaterial = nullptr;
    }
    // Uniform values belong to a program, so each one receives the frame's values once per
    // SetFrameUniforms call, however many objects use it.
    if (p->frameStamp != impl_->frameStamp) {
        const FrameUniforms& f = impl_->frame;
        Matrix4x4 vp = f.projection * f.view;
        if (p->view >= 0) glUniformMatrix4fv(p->view, 1, GL_FALSE, f.view.data());
        if (p->projection >= 0) glUniformMatrix4fv(p->projection, 1, GL_FALSE, f.projection.data());
        if (p->viewProjection >= 0) glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, vp.data());
        if (p->viewToWorldDir >= 0)
            glUniformMatrix4fv(p->viewToWorldDir, 1, GL_FALSE, f.viewToWorldDir.data());
        if (p->cameraPos >= 0)
            glUniform3f(p->cameraPos, f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
        if (p->ambient >= 0) glUniform4f(p->ambient, f.ambient.r, f.ambient.g, f.ambient.b, f.ambient.a);
        if (p->lightCount >= 0) glUniform1i(p->lightCount, f.lightCount);
        // Uploads all kMaxLights entries starting at the first x, which relies on each entry being
        // four floats in a row.
        if (p->lightDir >= 0) glUniform4fv(p->lightDir, FrameUniforms::kMaxLights, &f.lightDirection[0].x);
        if (p->lightColor >= 0) glUniform4fv(p->lightColor, FrameUniforms::kMaxLights, &f.lightColor[0].x);
        // Time at four rates: 10 seconds gives (0.5, 10, 20, 30).
        if (p->time >= 0) glUniform4f(p->time, f.time / 20.0f, f.time, f.time * 2.0f, f.time * 3.0f);
        if (p->fogParams >= 0)
            glUniform4f(p->fogParams, f.fogParams.x, f.fogParams.y, f.fogParams.z, f.fogParams.w);
        if (p->fogColor >= 0)
            glUniform4f(p->fogColor, f.fogColor.r, f.fogColor.g, f.fogColor.b, f.fogColor.a);
        if (p->worldToShadow >= 0) glUniformMatrix4fv(p->worldToShadow, 1, GL_FALSE, f.worldToShadow.data());
        if (p->shadowParams >= 0)
            glUniform4f(p->shadowParams, f.shadowParams.x, f.shadowParams.y, f.shadowParams.z,
                        f.shadowParams.w);
        if (p->shadowFade >= 0)
            glUniform4f(p->shadowFade, f.shadowFade.x, f.shadowFade.y, f.shadowFade.z, f.shadowFade.w);
        p->frameStamp = impl_->frameStamp;
    }
    return true;
}

// Goes through the program's uniforms, not the material's values, so one the material lacks gets
// its declared default and keeps nothing from the previous material. The same material twice
// running is skipped until UseShader switches program or SetFrameUniforms runs; a null material
// uploads defaults every time.
void GraphicsDevice::SetMaterial(const Shader& shader, const Material* material) {
    Program* p = impl_->current;
    if (!p || (material && material == impl_->lastMaterial)) return;
    impl_->lastMaterial = material;
    for (const PropertyUniform& u : p->properties) {
        const ShaderProperty* declared = shader.FindProperty(u.name);
        const Material::Value* value = material ? material->Find(u.name) : nullptr;
        Vector4 v = declared ? declared->defaultValue : Vector4::Zero();
        if (value) {
            // A float fills x and zeroes the rest, a vector replaces all four, and other kinds of
            // value leave the default in place.
            if (auto* f = std::get_if<float>(value)) v = Vector4(*f, 0, 0, 0);
            if (auto* vec = std::get_if<Vector4>(value)) v = *vec;
        }
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, v.x, v.y, v.z, v.w);
                break;
            case GL_INT:
                glUniform1i(u.location, static_cast<GLint>(v.x));
                break;
            case GL_FLOAT_MAT4: {
                Matrix4x4 m;
                if (value)
                    if (auto* mat = std::get_if<Matrix4x4>(value)) m = *mat;
                glUniformMatrix4fv(u.location, 1, GL_FALSE, m.data());
                break;
            }
            case GL_SAMPLER_2D: {
                const Texture* texture = nullptr;
                if (value)
                    if (auto* t = std::get_if<std::shared_ptr<Texture>>(value)) texture = t->get();
                GLuint id = impl_->TextureFor(texture);
                glActiveTexture(GL_TEXTURE0 + u.unit);
                // An id of 0 means no texture, an empty image or an unusable target; the declared
                // default takes its place.
                glBindTexture(GL_TEXTURE_2D, id ? id : impl_->DefaultTexture(declared));
                break;
            }
            default:
                break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

// Goes to the current program, so UseShader comes first. Nothing is remembered between calls: each
// object uploads its own values.
void GraphicsDevice::SetObject(const Matrix4x4& objectToWorld, bool receiveShadows) {
    Program* p = impl_->current;
    if (!p) return;
    if (p->receiveShadows >= 0) glUniform1f(p->receiveShadows, receiveShadows ? 1.0f : 0.0f);
    if (p->objectToWorld >= 0) glUniformMatrix4fv(p->objectToWorld, 1, GL_FALSE, objectToWorld.data());
    if (p->normalMatrix >= 0)
        glUniformMatrix4fv(p->normalMatrix, 1, GL_FALSE, NormalMatrix(objectToWorld).data());
}

namespace {
// Sets each switch on every draw, so a draw does not depend on what the one before it left behind.
void ApplyState(const DrawState& s) {
    if (s.blend == BlendMode::Alpha) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (s.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    // A mirroring matrix reverses the winding of triangles; swapping which winding is the front
    // keeps culling on the intended side.
    glFrontFace(s.clockwiseFront ? GL_CW : GL_CCW);
    glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    // With the test off GL writes no depth either, whatever the mask says.
    if (s.depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}
}  // namespace

// Draws one submesh with the current program, material and object values. A bad index, a mesh
// without vertices or an empty submesh draws nothing and is not counted.
void GraphicsDevice::DrawMesh(const Mesh& mesh, int submesh, const DrawState& state) {
    if (!impl_->current || submesh < 0 || submesh >= mesh.SubMeshCount() || mesh.Vertices().empty()) return;
    GpuMesh* gpu = impl_->MeshFor(mesh);
    const auto& range = gpu->ranges[submesh];
    if (range.second == 0) return;
    ApplyState(state);
    glBindVertexArray(gpu->vao);
    // With an index buffer bound, the last argument is a byte offset into it, not an address.
    glDrawElements(GL_TRIANGLES, range.second, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first));
    glBindVertexArray(0);
    ++drawCalls_;
    triangles_ += static_cast<uint64_t>(range.second / 3);
}

void GraphicsDevice::DrawSky() {
    if (!impl_->current) return;
    DrawState sky;
    sky.cull = CullMode::Off;
    // The sky ignores depth and paints over whatever is already in the viewport; as it writes
    // none, geometry drawn later can cover it.
    sky.zWrite = false;
    sky.depthTest = false;
    ApplyState(sky);
    // No vertex data is supplied, so the vertex shader has to make the three corners from
    // gl_VertexID. Core GL still requires a bound vertex array, hence the empty one.
    glBindVertexArray(impl_->emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

std::optional<Texture2D> GraphicsDevice::ReadPixels(const RenderTexture* target) {
    int w = target ? target->Width() : impl_->window->DrawableWidth();
    int h = target ? target->Height() : impl_->window->DrawableHeight();
    return ReadPixels(target, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
}

// Reads pixels counted from the bottom-left corner. nullopt means the target cannot be used; a
// rectangle wholly outside it gives an empty texture instead.
std::optional<Texture2D> GraphicsDevice::ReadPixels(const RenderTexture* target, const Rect& rect) {
    int w, h;
    GLuint fbo = 0;
    if (target) {
        GpuTarget* gpu = impl_->TargetFor(*target);
        if (!gpu) return std::nullopt;
        impl_->ResolveTarget(*gpu);
        fbo = gpu->fbo;
        w = gpu->width;
        h = gpu->height;
    } else {
        w = impl_->window->DrawableWidth();
        h = impl_->window->DrawableHeight();
    }
    // Cuts the rectangle to the target: x -10 with width 50 on a 100 pixel wide target runs from 0
    // to 40, so 40 columns are read.
    int x0 = std::max(0, static_cast<int>(rect.x)), y0 = std::max(0, static_cast<int>(rect.y));
    int x1 = std::min(w, static_cast<int>(rect.x + rect.width)),
        y1 = std::min(h, static_cast<int>(rect.y + rect.height));
    int rw = std::max(0, x1 - x0), rh = std::max(0, y1 - y0);
    std::vector<uint8_t> pixels(static_cast<size_t>(rw) * rh * 4);
    if (rw > 0 && rh > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(x0, y0, rw, rh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Only the read binding was moved, so only that one is put back.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->boundFbo);
    }
    return Texture2D(target ? "RenderTexture" : "Screen", rw, rh, std::move(pixels));
}

void GraphicsDevice::Present() {
    impl_->window->Present();
}

// Blocks until GL has completed all earlier commands, so it stalls the caller.
void GraphicsDevice::Finish() {
    glFinish();
}

// Builds a program and discards it without touching the cache or the current program. error may be
// null and is written only on failure.
bool GraphicsDevice::Compiles(const Shader& shader, std::string* error) {
    std::string message;
    GLuint program = LinkProgram(impl_->window->Api(), shader, message);
    if (program) glDeleteProgram(program);
    if (!program && error) *error = message;
    return program != 0;
}

}  // namespace engine
