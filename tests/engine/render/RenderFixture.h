#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "tests/runtime/RuntimeFixture.h"

namespace render_test {

// Render tests draw with Mesa's software rasteriser through SDL's display-less driver.
// SDL's video subsystem and GL library stay loaded for the whole test program: the driver loads once
// instead of per test, and is not unloaded at exit, where the leak checker would no longer see that the
// driver's own allocations are still in use.
inline bool GlAvailable() {
    static const bool available = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_LoadLibrary(nullptr);
        return engine::GraphicsDevice::OffscreenAvailable();
    }();
    return available;
}

// A fresh runtime with a hidden 160x90 window attached, and helpers to build small scenes.
class RenderFixture : public testing_support::RuntimeFixture {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    void SetUp() override {
        if (!GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
        engine::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vSyncCount = 0;
        options.api = Api();
        ASSERT_TRUE(Renderer().AttachWindow(options));
    }

    // The GL flavour the window's context speaks.
    virtual engine::GraphicsApi Api() const { return engine::WindowOptions().api; }

    engine::Renderer& Renderer() { return engine::Renderer::Of(Rt()); }

    engine::Camera* AddCamera(const engine::Vector3& position = {0, 0, -5}, const engine::Vector3& euler = {},
                              const engine::Color& background = engine::Color::Black()) {
        engine::SceneObject* o = ActiveScene().CreateObject("Camera");
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    engine::Light* AddLight(const engine::Vector3& euler, float intensity = 1.0f) {
        engine::SceneObject* o = ActiveScene().CreateObject("Light");
        o->GetTransform().SetEulerAngles(euler);
        auto* light = o->AddComponent<engine::Light>();
        light->SetIntensity(intensity);
        return light;
    }

    engine::SceneObject* AddShape(engine::PrimitiveType type, const engine::Vector3& position,
                                  const engine::Color& color, const std::string& shader = "Standard",
                                  int layer = 0) {
        engine::SceneObject* o = engine::Primitives::Create(ActiveScene(), type);
        o->GetTransform().SetPosition(position);
        o->SetLayer(layer);
        auto material = std::make_shared<engine::Material>(shader);
        material->SetColor(color);
        o->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return o;
    }

    // Draws every camera to the window and reads the window back before it is presented.
    engine::Texture2D ScreenPixels() {
        Renderer().RenderFrame();
        auto image = Renderer().Device()->ReadPixels(nullptr);
        EXPECT_TRUE(image.has_value());
        return image ? *image : engine::Texture2D();
    }

    // Pixel at a fraction of the picture as seen, counted from the top-left.
    static engine::Color32 At(const engine::Texture2D& image, float fx, float fy) {
        int x = static_cast<int>(fx * (image.Width() - 1)),
            fromTop = static_cast<int>(fy * (image.Height() - 1));
        return image.GetPixel(x, image.Height() - 1 - fromTop);
    }
};

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

}  // namespace render_test
