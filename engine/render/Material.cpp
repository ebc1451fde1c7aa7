/*
 * Keeps shader properties in one map from name to a variant: writes go through Set, and the
 * getters read through Find, then ask the variant for their own type. A missing name and a value
 * of another kind look the same to a typed getter, which returns its neutral value. Texture scale
 * and offset share one vector, so each setter reads the pair, replaces its half and writes the
 * whole back.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

// Overwriting may change the kind held: a float set over a vector makes GetVector return zero from
// then on. The std::string key is built only for a new name.
void Material::Set(std::string_view name, Value value) {
    auto it = properties_.find(name);
    if (it != properties_.end())
        it->second = std::move(value);
    else
        properties_.emplace(std::string(name), std::move(value));
}

// The pointer aims into the map, so it survives the adding of other properties, but a later Set of
// the same name changes what it shows.
const Material::Value* Material::Find(std::string_view name) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? nullptr : &it->second;
}

float Material::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

Vector4 Material::GetVector(std::string_view name) const {
    const Value* v = Find(name);
    const Vector4* f = v ? std::get_if<Vector4>(v) : nullptr;
    return f ? *f : Vector4::Zero();
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    const Value* v = Find(name);
    const Matrix4x4* f = v ? std::get_if<Matrix4x4>(v) : nullptr;
    return f ? *f : Matrix4x4::Identity();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Value* v = Find(name);
    const auto* f = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr;
    return f ? *f : nullptr;
}

Vector4 Material::TextureST(std::string_view name) const {
    std::string key = std::string(name) + "_ST";
    const Value* v = Find(key);
    const Vector4* f = v ? std::get_if<Vector4>(v) : nullptr;
    // Scale 1 and offset 0, so setting one half first leaves the other neutral: scale (2, 3) on a
    // fresh material stores (2, 3, 0, 0).
    return f ? *f : Vector4(1, 1, 0, 0);
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    Vector4 st = TextureST(name);
    Set(std::string(name) + "_ST", Vector4(scale.x, scale.y, st.z, st.w));
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    Vector4 st = TextureST(name);
    Set(std::string(name) + "_ST", Vector4(st.x, st.y, offset.x, offset.y));
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    Vector4 st = TextureST(name);
    return {st.x, st.y};
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    Vector4 st = TextureST(name);
    return {st.z, st.w};
}

}  // namespace engine
