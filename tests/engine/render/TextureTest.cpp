/*
 * Follows pictures through the engine: encoded to PNG and decoded, loaded as textures, drawn on a
 * quad, and captured from the screen into a file. The codec and render texture tests work without
 * a window, while those on TextureRenderTest draw in the fixture's hidden one and read the pixels
 * back. Row order is the thread through much of it: files and the At helper count rows from the
 * top, GetPixel counts them from the bottom. Screenshots are only requested by the call and need a
 * frame to run before the file exists.
 */
#include <filesystem>
#include <fstream>

#include "engine/codec/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;
using render_test::Describe;
using render_test::Near;

// Four distinct corners, so any flip or mirror shows: red, green on top; blue, half-clear white below.
Texture2D Corners() {
    // Four bytes a pixel, top row first. GetPixel counts y from the bottom, so the red pixel that
    // leads this list is found at (0, 1).
    const uint8_t topDown[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    return Texture2D::FromTopDownRows("corners", 2, 2, topDown);
}

// All four pixels are equal, so row order does not matter here. The 2 x 2 size matches Corners,
// which lets one picture replace the other in a texture.
Texture2D Solid(Color32 c) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4; ++i) pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    return Texture2D("solid", 2, 2, std::move(pixels));
}

TEST(ImageCodecTest, RoundTripKeepsEveryPixelAndTheFileLoadsAsATexture) {
    testing_support::TempDir dir;
    Texture2D image = Corners();
    std::vector<uint8_t> png = ImageCodec::Encode(image);
    ASSERT_FALSE(png.empty());
    // The length is passed along because PNG data contains zero bytes, and a view built from the
    // pointer alone would end at the first one.
    auto decoded = ImageCodec::Decode(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Width(), 2);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Pixels(), image.Pixels());
    EXPECT_EQ(decoded->GetPixel(0, 1), Color32(255, 0, 0, 255)) << "the top-left pixel stays at the top";

    auto path = dir.Path() / "corners.png";
    ASSERT_TRUE(ImageCodec::WriteFile(path, image));
    Log log;
    auto texture = Texture::LoadFromFile(path, log);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Image().Pixels(), image.Pixels());
    EXPECT_EQ(texture->Image().Name(), "corners");
}

TEST(ImageCodecTest, UnreadableInputIsRefusedWithAReason) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(ImageCodec::Decode("not a picture", &error).has_value());
    EXPECT_FALSE(error.empty());
    // A default-made picture has no pixels, and it is refused with its own reason although the
    // folder is writable.
    EXPECT_FALSE(ImageCodec::WriteFile(dir.Path() / "empty.png", Texture2D(), &error));
    EXPECT_EQ(error, "empty image");
    EXPECT_FALSE(ImageCodec::WriteFile(dir.Path() / "no-such-folder" / "x.png", Corners(), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);

    Runtime runtime(testing_support::TestRuntimeOptions());
    auto garbage = dir.Path() / "garbage.png";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // texture is loaded.
    std::ofstream(garbage) << "garbage";
    EXPECT_EQ(Texture::LoadFromFile(garbage, runtime.GetLog()), nullptr);
    EXPECT_TRUE(runtime.CaptureLog().ContainsFragment("Could not load the texture " + garbage.string(),
                                                      LogLevel::Error));
    EXPECT_EQ(Texture::LoadFromResource(runtime, "Textures/NoSuchPicture"), nullptr);
    EXPECT_TRUE(runtime.CaptureLog().Contains("Texture resource 'Textures/NoSuchPicture' not found"));
}

class TextureRenderTest : public render_test::RenderFixture {};

// The picture's top-left shows at the screen's top-left: rows flip on upload and again on read-back.
TEST_F(TextureRenderTest, TextureShowsUprightOnAQuad) {
    Camera* camera = AddCamera({0, 0, -5});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(0.5f);
    auto texture = std::make_shared<ImageTexture>(Corners());
    // Point filtering keeps the four pixels as flat blocks. Smoothing would blend neighbouring
    // colours into the sampled places and the comparisons would fail.
    texture->SetFilter(FilterMode::Point);
    SceneObject* quad = AddShape(PrimitiveType::Quad, {0, 0, 0}, Color::White(), "Unlit/Texture");
    quad->GetComponent<MeshRenderer>()->SharedMaterial()->SetMainTexture(texture);

    Texture2D image = ScreenPixels();
    // In the 160 x 90 window, At turns (0.4, 0.25) into x = 63 and 22 rows from the top, which
    // GetPixel knows as y = 67.
    EXPECT_TRUE(Near(At(image, 0.4f, 0.25f), Color32(255, 0, 0, 255))) << Describe(At(image, 0.4f, 0.25f));
    EXPECT_TRUE(Near(At(image, 0.6f, 0.25f), Color32(0, 255, 0, 255))) << Describe(At(image, 0.6f, 0.25f));
    EXPECT_TRUE(Near(At(image, 0.4f, 0.75f), Color32(0, 0, 255, 255))) << Describe(At(image, 0.4f, 0.75f));
    // This corner has alpha 128, yet full white is expected: the shader draws it without mixing in
    // the black background. Near itself compares only red, green and blue.
    EXPECT_TRUE(Near(At(image, 0.6f, 0.75f), Color32(255, 255, 255, 255)))
        << Describe(At(image, 0.6f, 0.75f));

    // A changed picture is uploaded again.
    texture->SetImage(Solid(Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(At(ScreenPixels(), 0.6f, 0.75f), Color32(255, 0, 0, 255)));
}

TEST_F(TextureRenderTest, ScreenshotAtSuperSizeTwoIsTwiceTheScreen) {
    testing_support::TempDir dir;
    AddCamera({0, 0, -5}, {}, Color::Blue());
    AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red(), "Unlit/Color");
    auto path = dir.Path() / "shot.png";

    // The request is only noted here. The frame run below draws the 160 x 90 view at 320 x 180 and
    // writes the file.
    ScreenCapture::CaptureScreenshot(Rt(), path, 2);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written at the end of the frame";
    RunFrames(1);
    auto shot = ImageCodec::ReadFile(path);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->Width(), 2 * kWidth);
    EXPECT_EQ(shot->Height(), 2 * kHeight);
    EXPECT_TRUE(Near(At(*shot, 0.5f, 0.5f), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(At(*shot, 0.02f, 0.02f), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(Logged().Contains("Screenshot saved to " + path.string()));

    // The folder is not created for the caller, and the failure shows up as a log line after the
    // frame, not at this call.
    ScreenCapture::CaptureScreenshot(Rt(), dir.Path() / "missing-folder" / "shot.png", 1);
    RunFrames(1);
    EXPECT_TRUE(Logged().ContainsFragment("Could not save the screenshot", LogLevel::Error));
}

TEST(ScreenCaptureTest, WithoutAGraphicsDeviceNothingIsWrittenAndItSaysSo) {
    testing_support::TempDir dir;
    Runtime runtime(testing_support::TestRuntimeOptions());
    ScreenCapture::CaptureScreenshot(runtime, dir.Path() / "shot.png", 1);
    runtime.Frame(1.0f / 60.0f);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shot.png"));
    EXPECT_TRUE(runtime.CaptureLog().Contains("No graphics device: screenshots are not taken"));
}

TEST(RenderTextureTest, TemporariesAreReusedOnlyAfterRelease) {
    Runtime runtime(testing_support::TestRuntimeOptions());
    // Both are held at once, so equal sizes must still give two textures.
    auto a = RenderTexture::GetTemporary(runtime, 128, 64, 24);
    auto b = RenderTexture::GetTemporary(runtime, 128, 64, 24);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Width(), 128);
    EXPECT_EQ(a->DepthBits(), 24);
    // Once released, this texture is the one handed out for the next request of the same size and
    // depth, while b is still in use.
    RenderTexture::ReleaseTemporary(runtime, a);
    EXPECT_EQ(RenderTexture::GetTemporary(runtime, 128, 64, 24), a);
    EXPECT_NE(RenderTexture::GetTemporary(runtime, 128, 64, 0), a) << "another depth is another texture";
}

}  // namespace
