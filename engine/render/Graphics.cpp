/*
 * Forwards the reversed culling switch to the runtime's renderer, which holds the value; nothing
 * is stored here.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Renderer.h"

namespace engine {

void Graphics::SetInvertCulling(Runtime& runtime, bool invert) {
    Renderer::Of(runtime).SetInvertCulling(invert);
}

bool Graphics::InvertCulling(Runtime& runtime) {
    return Renderer::Of(runtime).InvertCulling();
}

}  // namespace engine
