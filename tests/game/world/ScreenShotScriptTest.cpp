/*
 * Drives the screenshot and fly-camera script with simulated keys and axes, then checks the PNG
 * files, log lines, stored image number, clock and camera it leaves behind. A test boots a
 * runtime, calls AddRig to build the view and the script, sets the script's fields, and then uses
 * Tap or RunFrames to let it act. Tests that expect images need a GL context and are skipped
 * without one; the rest boot without it. The image number and the files outlast a second Boot,
 * while the scene and its objects do not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/codec/ImageCodec.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/world/ScreenShotScript.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using namespace engine;
using game::ScreenshotCaptureType;
using game::ScreenShotScript;
using render_test::Describe;

class ScreenShotScriptTest : public world_test::WorldFixture {
  protected:
    // A camera with the rig looking at an opaque red quad on the left and a half-transparent blue one on
    // the right, over a grey background.
    ScreenShotScript* AddRig() {
        SceneObject* o = ActiveScene().CreateObject("Main Camera");
        o->SetTag(Camera::kMainCameraTag);
        // From z = -5 the camera faces quads 2 units wide at x = -1.5 and 1.5. They leave a gap
        // between -0.5 and 0.5, and background above y = 1.
        o->GetTransform().SetPosition({0, 0, -5});
        camera = o->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
        AddQuad({-1.5f, 0, 0}, "Unlit/Color", Color::Red());
        AddQuad({1.5f, 0, 0}, "Unlit/Transparent", Color(0, 0, 1, 0.5f));
        rig = o->AddComponent<ScreenShotScript>();
        // This frame lets the script start and load its stored image number before a test reads or
        // changes its fields.
        RunFrames(1);
        return rig;
    }

    void AddQuad(const Vector3& at, const char* shader, const Color& color) {
        SceneObject* quad = Primitives::Create(ActiveScene(), PrimitiveType::Quad);
        quad->GetTransform().SetPosition(at);
        quad->GetTransform().SetLocalScale({2, 2, 1});
        auto material = std::make_shared<Material>(shader);
        material->SetColor(color);
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    }

    // An empty result means that no image could be read under that number, which is how the tests
    // notice a capture that wrote nothing.
    std::optional<Texture2D> Image(int number) {
        return ImageCodec::ReadFile(DataFolder() / ("Image " + std::to_string(number) + ".png"));
    }

    // The camera gives screen pixels, while the image is `scale` times larger each way. The point
    // is cut to whole pixels first and then scaled: x = 100.7 at scale 2 becomes 200.
    Color32 PixelOf(const Texture2D& image, const Vector3& world, int scale) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(screen.x) * scale, static_cast<int>(screen.y) * scale);
    }

    // Both belong to the scene, so they are stale after another Boot until AddRig sets them again.
    Camera* camera = nullptr;
    ScreenShotScript* rig = nullptr;
};

// One rig takes all four kinds in turn, so the number has to rise by one per shot, even for the
// last kind, which writes no file: four numbers, three images.
TEST_F(ScreenShotScriptTest, KeyFWritesTheNextNumberedImageOfEachKind) {
    if (!Boot(true)) GTEST_SKIP() << "no GL context can be made here";
    AddRig();
    rig->resolutionX = 2;
    struct Case {
        ScreenshotCaptureType type;
        bool written;
        const char* firstLine;
        bool wholeScreen;
    };
    // capture kind, whether a file appears, the line that opens the shot, whether the screen capture ran
    const Case cases[] = {
        {ScreenshotCaptureType::Everything, true, "Taking Screen Shot", true},
        {ScreenshotCaptureType::CameraOnly, true, "Taking Screen Shot", false},
        {ScreenshotCaptureType::CameraOnlyTransparent, true, "Taking Screen Shot", false},
        {ScreenshotCaptureType::HDRPCameraOnlyTransparent, false, "Taking Screen Shot HDRP", false},
    };
    int number = 0;
    for (const Case& c : cases) {
        ++number;
        // Cleared so that the lines found below come from this shot and not from an earlier one.
        Logged().Clear();
        rig->CaptureType = c.type;
        Tap(KeyCode::F);
        EXPECT_EQ(rig->imageName, number);
        EXPECT_EQ(Rt().Store().GetInt("ImageName"), number);
        EXPECT_TRUE(Logged().Contains(c.firstLine)) << number;
        EXPECT_TRUE(Logged().Contains("Out of Screen Shot")) << number;
        EXPECT_EQ(Logged().Contains("Capturing Screen Shot"), c.wholeScreen) << number;
        EXPECT_EQ(Logged().Contains("Done Screen Shot Capture"), c.wholeScreen) << number;
        auto image = Image(number);
        ASSERT_EQ(image.has_value(), c.written) << number;
        if (!image) continue;
        EXPECT_EQ(image->Width(), kWidth * 2) << number;
        EXPECT_EQ(image->Height(), kHeight * 2) << number;
        Color32 red = PixelOf(*image, {-1.5f, 0, 0}, 2);
        EXPECT_GT(red.r, 240) << number << " " << Describe(red);
        EXPECT_LT(red.g, 15) << number << " " << Describe(red);
        EXPECT_EQ(red.a, 255) << number;
    }
    EXPECT_EQ(PngCount(), 3);
    // The transparent capture changes the camera's background while it works. These checks make
    // sure that the colour, the clear mode and the render target are all as they were.
    EXPECT_EQ(camera->BackgroundColor().r, 0.5f) << "the transparent capture puts the background back";
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
}

// The alpha comes from comparing a shot over black with one over white: a pixel that changes fully
// with the background is empty, and one that does not change is opaque.
TEST_F(ScreenShotScriptTest, TransparentCaptureKeepsWhatCoversTheBackground) {
    if (!Boot(true)) GTEST_SKIP() << "no GL context can be made here";
    AddRig();
    rig->resolutionX = 1;
    rig->CaptureType = ScreenshotCaptureType::CameraOnlyTransparent;
    Tap(KeyCode::F);
    auto image = Image(1);
    ASSERT_TRUE(image.has_value());

    struct Case {
        const char* name;
        Vector3 world;
        Color32 expected;
        int tolerance;
    };
    // what the pixel shows, where, the pixel written (colour and alpha)
    const Case cases[] = {
        {"background: black on black, white on white", {0, 2.5f, 0}, {0, 0, 0, 0}, 0},
        {"opaque red", {-1.5f, 0, 0}, {255, 0, 0, 255}, 2},
        {"half-transparent blue", {1.5f, 0, 0}, {0, 0, 255, 128}, 3},
    };
    // Blue at half alpha is about (0, 0, 128) over black and (127, 127, 255) over white. A shift
    // of 127 out of 255 leaves about half covered, alpha 128, and 128 / 0.5 brings blue back to
    // 255. The file thus holds the pure colour, not one mixed with a background.
    for (const Case& c : cases) {
        Color32 p = PixelOf(*image, c.world, 1);
        EXPECT_NEAR(p.r, c.expected.r, c.tolerance) << c.name << " " << Describe(p);
        EXPECT_NEAR(p.g, c.expected.g, c.tolerance) << c.name << " " << Describe(p);
        EXPECT_NEAR(p.b, c.expected.b, c.tolerance) << c.name << " " << Describe(p);
        EXPECT_NEAR(p.a, c.expected.a, c.tolerance) << c.name << " " << Describe(p);
    }
}

TEST_F(ScreenShotScriptTest, NumbersContinueAfterARestart) {
    if (!Boot(true)) GTEST_SKIP() << "no GL context can be made here";
    AddRig()->CaptureType = ScreenshotCaptureType::CameraOnly;
    rig->resolutionX = 1;
    Tap(KeyCode::F);
    Tap(KeyCode::F);

    // A second runtime over the same store and data folder, as when the game is started again.
    ASSERT_TRUE(Boot(true));
    AddRig()->CaptureType = ScreenshotCaptureType::CameraOnly;
    rig->resolutionX = 1;
    // Read before any key is pressed, so the 2 can only come from the store. The next shot then
    // becomes number 3 and does not overwrite an earlier file.
    EXPECT_EQ(rig->imageName, 2);
    Tap(KeyCode::F);
    for (const char* name : {"Image 1.png", "Image 2.png", "Image 3.png"})
        EXPECT_TRUE(std::filesystem::exists(DataFolder() / name)) << name;
    EXPECT_EQ(PngCount(), 3);
    EXPECT_EQ(Rt().Store().GetInt("ImageName"), 3);
}

TEST_F(ScreenShotScriptTest, FrameSequenceShootsOneImagePerIntervalOfPlay) {
    if (!Boot(true)) GTEST_SKIP() << "no GL context can be made here";
    AddRig();
    rig->resolutionX = 1;
    // Ten images a second means one for each 0.1 s of play, or five frames of 0.02 s. The lower
    // bound of 4 below leaves a frame of slack.
    rig->VideoRecordingFPS = 10.0f;
    Tap(KeyCode::I);
    ASSERT_TRUE(rig->TakingScreenShots);

    constexpr int kShots = 3;
    for (int shot = 1; shot <= kShots; ++shot) {
        // Counts the frames until the script stops time for a shot. If it never does, the loop
        // ends with the count at 61 and the assertion below fails instead of hanging.
        int frames = 0;
        while (Rt().Clock().TimeScale() != 0.0f && frames++ < 60) RunFrames(1);
        ASSERT_LT(frames, 60) << "time never stopped for shot " << shot;
        EXPECT_GE(frames, 4) << "0.1 s of play between shots";
        RunFrames(3);
        EXPECT_EQ(PngCount(), shot) << "time stays stopped: no second shot";
        // The script leaves time stopped after a shot, so the test has to start it again before
        // the next interval can pass.
        Rt().Clock().SetTimeScale(1.0f);
    }
    EXPECT_TRUE(Logged().ContainsFragment("Current time", LogLevel::Info));
    for (int n = 1; n <= kShots; ++n) EXPECT_TRUE(Image(n).has_value()) << n;

    Tap(KeyCode::O);
    // 30 frames are 0.6 s, room for about six more shots if the O key had not ended the sequence.
    RunFrames(30);
    EXPECT_FALSE(rig->TakingScreenShots);
    EXPECT_EQ(Rt().Clock().TimeScale(), 1.0f);
    EXPECT_EQ(PngCount(), kShots);
}

TEST_F(ScreenShotScriptTest, RecordingKeysAreNotLostBetweenPhysicsSteps) {
    ASSERT_TRUE(Boot(false));
    // One image per 100 s, far longer than this test plays.
    AddRig()->VideoRecordingFPS = 0.01f;  // no sequence shot stops time meanwhile
    // 240 frames a second: most frames run no physics step.
    for (int i = 0; i < 20; ++i) {
        Tap(KeyCode::I, 1.0f / 240.0f);
        // Six frames are 0.025 s, long enough for a 0.02 s physics step to fall among them. A
        // press noticed only by a step that happens to share its frame would be missed in some of
        // the rounds.
        RunFrames(6, 1.0f / 240.0f);
        ASSERT_TRUE(rig->StartRecording) << i;
        Tap(KeyCode::O, 1.0f / 240.0f);
        RunFrames(6, 1.0f / 240.0f);
        ASSERT_FALSE(rig->StartRecording) << i;
    }
}

TEST_F(ScreenShotScriptTest, PKeyPausesAndResumes) {
    ASSERT_TRUE(Boot(false));
    AddRig();
    Tap(KeyCode::P);
    EXPECT_TRUE(rig->paused);
    EXPECT_EQ(Rt().Clock().TimeScale(), 0.0f);
    EXPECT_TRUE(Logged().Contains("Pause"));
    // Time is stopped at this point, so the key has to be read somewhere that still runs at a time
    // scale of 0, or the game could not be resumed.
    Tap(KeyCode::P);
    EXPECT_FALSE(rig->paused);
    EXPECT_EQ(Rt().Clock().TimeScale(), 1.0f);
    EXPECT_TRUE(Logged().Contains("Resume"));
}

TEST_F(ScreenShotScriptTest, APrefixLeavingTheDataFolderWritesNothing) {
    ASSERT_TRUE(Boot(false));
    AddRig()->CaptureType = ScreenshotCaptureType::CameraOnly;
    // An absolute prefix of its own, beside the data folder, so parallel runs never share it.
    const std::string absolute = (DataFolder().string() + "-escape") + "/Image ";
    // Three ways out of the folder: straight up, by an absolute path, and by going into a
    // subfolder and then up twice. The last one does not begin with dots, so a look at the start
    // of the prefix would not catch it.
    for (const std::string& prefix : {std::string("../Image "), absolute, std::string("shots/../../Image ")}) {
        Logged().Clear();
        rig->ImagePrefix = prefix;
        Tap(KeyCode::F);
        EXPECT_TRUE(Logged().ContainsFragment("leaves the persistent data folder", LogLevel::Error))
            << prefix;
    }
    EXPECT_EQ(rig->imageName, 3) << "the number still advances";
    EXPECT_FALSE(std::filesystem::exists(DataFolder().parent_path() / "Image 1.png"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder().string() + "-escape"));
}

TEST_F(ScreenShotScriptTest, FlyCameraMovesTurnsAndZooms) {
    ASSERT_TRUE(Boot(false));
    AddRig()->AllowMovement = true;
    Transform& t = camera->GetTransform();
    t.SetEulerAngles({0, 90, 0});  // facing +X

    Keys().PressKey(KeyCode::W);
    // 20 units a second * 0.5 s = 10 units. The camera faces +X, so the whole way shows in x and z
    // stays at -5.
    RunFrames(25);  // held for 25 frames of 0.02 s: 0.5 s at 20 units a second
    Keys().ReleaseKey(KeyCode::W);
    RunFrames(1);
    EXPECT_NEAR(t.Position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(t.Position().z, -5.0f, 1e-3f);

    Keys().SetAxisValue("Mouse Y", 2.0f);  // 30 degrees a frame up, held at the 60 degree limit
    // Two frames reach 60 degrees and the other three must not go past it. Looking up 60 degrees
    // reads as 360 - 60 = 300 in the Euler angle.
    RunFrames(5);
    Keys().ClearForcedAxis("Mouse Y");
    EXPECT_FLOAT_EQ(rig->rotationY, 60.0f);
    EXPECT_NEAR(t.LocalEulerAngles().x, 300.0f, 1e-2f);
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-2f);

    // Levels the view again, in the transform and in the script's own angle, so that the zoom
    // below runs purely along x. Still tilted by 60 degrees, a 10 unit move would show as only 5.
    t.SetEulerAngles({0, 90, 0});
    rig->rotationY = 0.0f;
    const Vector3 before = t.Position();
    Keys().SetAxisValue("Mouse ScrollWheel", 1.0f);
    RunFrames(1);
    Keys().ClearForcedAxis("Mouse ScrollWheel");
    EXPECT_NEAR(t.Position().x - before.x, 10.0f, 1e-3f) << "one notch moves ZoomSpeed units forward";
    EXPECT_TRUE(Logged().Contains("Zoom Value 1"));

    // At the zoom limit a notch further moves nothing; one back moves a full notch back.
    rig->MaxZoom = 1.5f;
    Keys().SetAxisValue("Mouse ScrollWheel", 1.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(rig->ZoomAmount, 1.5f);
    EXPECT_NEAR(t.Position().x - before.x, 10.0f, 1e-3f);
    Keys().SetAxisValue("Mouse ScrollWheel", -1.0f);
    RunFrames(1);
    Keys().ClearForcedAxis("Mouse ScrollWheel");
    // The amount goes from 1 to the limit of 1.5 without movement, then down a full notch to 0.5.
    // The camera goes back the full 10 units, so it stands where it began although the amount is
    // not 0.
    EXPECT_FLOAT_EQ(rig->ZoomAmount, 0.5f);
    EXPECT_NEAR(t.Position().x - before.x, 0.0f, 1e-3f);
}

}  // namespace

TEST_F(ScreenShotScriptTest, LockCurserLocksTheMouseCursorWhileSet) {
    ASSERT_TRUE(Boot(false));
    AddRig();
    auto& input = Rt().Process<engine::Input>();
    EXPECT_FALSE(input.CursorLocked());
    // Set after the script has started and cleared again later, so the script has to follow the
    // flag while it runs, not just read it at the start.
    rig->LockCurser = true;
    RunFrames(4);
    EXPECT_TRUE(input.CursorLocked());
    rig->LockCurser = false;
    RunFrames(4);
    EXPECT_FALSE(input.CursorLocked());
}
