/*
 * Keeps a shader's two stage bodies and its property list, and joins a body to the version header
 * its GL flavour needs. Nothing is compiled or checked here.
 */
#include "engine/render/Shader.h"

namespace engine {

Shader::Shader(std::string name, std::string vertexBody, std::string fragmentBody)
    : name_(std::move(name)), vertex_(std::move(vertexBody)), fragment_(std::move(fragmentBody)) {}

std::string Shader::Compose(GraphicsApi api, std::string_view body) {
    std::string source = api == GraphicsApi::OpenGLES3
                             ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             : "#version 330 core\n";
    source += body;
    return source;
}

Shader& Shader::AddProperty(ShaderProperty property) {
    // Names stay unique: adding a known one overwrites it in place. Appending a new one can move
    // the vector, which invalidates pointers FindProperty returned earlier.
    for (auto& p : properties_)
        if (p.name == property.name) {
            p = std::move(property);
            return *this;
        }
    properties_.push_back(std::move(property));
    return *this;
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
