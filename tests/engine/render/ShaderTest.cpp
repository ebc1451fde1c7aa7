/*
 * Tests how a shader name is resolved to the shader that draws, and whether shader sources
 * compile. The resolving tests need only a runtime, as the library picks a shader without a
 * graphics device. The compile tests create small hidden devices of their own and are skipped
 * where no GL context can be made. Both kinds also count log lines, because a lookup or compile
 * that fails again on a later call must not be reported again.
 */
#include <gtest/gtest.h>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using namespace engine;

class ShaderLibraryTest : public testing_support::RuntimeFixture {
  protected:
    ShaderLibrary& Library() { return ShaderLibrary::Of(Rt()); }
};

// Which shader draws for "Standard" under level-of-detail limits: its own (300), Diffuse (200), then
// Unlit/Texture (100), then none.
TEST_F(ShaderLibraryTest, LevelOfDetailLimitsWalkTheFallbacks) {
    struct Case {
        int standardLimit;
        int diffuseLimit;
        int globalLimit;
        const char* expected;  // nullptr: nothing draws
    };
    // With a limit of 250, Standard at 300 is too detailed and Diffuse at 200 is taken; a limit of
    // 150 on Diffuse passes the choice on to Unlit/Texture at 100. A limit equal to a shader's own
    // level still lets it draw, as the rows with 300, 200 and 100 show.
    const Case cases[] = {
        {Shader::kNoLimit, Shader::kNoLimit, Shader::kNoLimit, "Standard"},
        {300, Shader::kNoLimit, Shader::kNoLimit, "Standard"},
        {250, Shader::kNoLimit, Shader::kNoLimit, "Diffuse"},
        {250, 150, Shader::kNoLimit, "Unlit/Texture"},
        {Shader::kNoLimit, Shader::kNoLimit, 200, "Diffuse"},
        {Shader::kNoLimit, Shader::kNoLimit, 100, "Unlit/Texture"},
        {Shader::kNoLimit, Shader::kNoLimit, 50, nullptr},
    };
    for (const Case& c : cases) {
        // The shaders belong to the library and outlive a case, so all three limits are set each
        // time; otherwise one row's limits would leak into the next.
        Library().Find("Standard")->SetMaximumLOD(c.standardLimit);
        Library().Find("Diffuse")->SetMaximumLOD(c.diffuseLimit);
        Library().SetGlobalMaximumLOD(c.globalLimit);
        const Shader* drawn = Library().Resolve("Standard");
        if (c.expected) {
            ASSERT_NE(drawn, nullptr) << c.expected;
            EXPECT_EQ(drawn->Name(), c.expected);
        } else {
            EXPECT_EQ(drawn, nullptr);
        }
    }
}

TEST_F(ShaderLibraryTest, UnknownShaderIsReportedOnce) {
    EXPECT_EQ(Library().Resolve("Custom/Missing"), nullptr);
    EXPECT_EQ(Library().Resolve("Custom/Missing"), nullptr);
    int reports = 0;
    for (auto& line : Logged().Entries())
        if (line.message.find("Shader 'Custom/Missing' not found") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

// The built-ins are written in the subset both dialects share; the phone builds use GLES 3.
TEST(BuiltinShadersTest, EveryBuiltinCompilesForDesktopGlAndGles3) {
    // This call also selects SDL's offscreen driver and loads the GL library, so it comes before
    // any device is created.
    if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
    const char* names[] = {
        "Standard",      "Diffuse",           "Legacy Shaders/Diffuse", "Unlit/Color",
        "Unlit/Texture", "Unlit/Transparent", "FX/MirrorReflection",    "Skybox/Procedural", "Transparent/Glass",
        "Skybox/6 Sided"};
    Runtime runtime(testing_support::TestRuntimeOptions());
    ShaderLibrary& library = ShaderLibrary::Of(runtime);
    for (GraphicsApi api : {GraphicsApi::OpenGLCore33, GraphicsApi::OpenGLES3}) {
        WindowOptions options;
        options.width = options.height = 16;
        options.hidden = true;
        options.vSyncCount = 0;
        options.api = api;
        // The device lasts for one round of the loop, so the first dialect's context is gone
        // before the second is made. The runtime and its shader library serve both.
        auto device = GraphicsDevice::Create(options, runtime.GetLog());
        ASSERT_NE(device, nullptr) << (api == GraphicsApi::OpenGLES3 ? "GLES 3" : "GL 3.3");
        for (const char* name : names) {
            const Shader* shader = library.Find(name);
            ASSERT_NE(shader, nullptr) << name;
            std::string error;
            EXPECT_TRUE(device->Compiles(*shader, &error))
                << name << " on " << device->VersionString() << ": " << error;
        }
    }
}

TEST(BuiltinShadersTest, BrokenShaderIsReportedAndNotDrawn) {
    if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
    Runtime runtime(testing_support::TestRuntimeOptions());
    WindowOptions options;
    options.width = options.height = 16;
    options.hidden = true;
    options.vSyncCount = 0;
    auto device = GraphicsDevice::Create(options, runtime.GetLog());
    ASSERT_NE(device, nullptr);
    // The vertex stage is valid and the fragment stage calls a function that is not declared, so
    // the error has to name the fragment stage.
    Shader broken("Custom/Broken", "void main() { gl_Position = vec4(0.0); }",
                  "void main() { undefined(); }");
    std::string error;
    EXPECT_FALSE(device->Compiles(broken, &error));
    EXPECT_NE(error.find("fragment"), std::string::npos) << error;
    // The second call meets a shader already known to be broken. It must fail again, yet the log
    // holds one report for the Compiles call and both UseShader calls together.
    EXPECT_FALSE(device->UseShader(broken));
    EXPECT_FALSE(device->UseShader(broken));
    int reports = 0;
    for (auto& line : runtime.CaptureLog().Entries())
        if (line.message.find("Shader 'Custom/Broken' does not compile") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

}  // namespace
