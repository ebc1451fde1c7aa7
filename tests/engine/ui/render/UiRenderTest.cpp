/*
 * Draws UI through the real renderer into a hidden window and checks the pixels read back. A test
 * opens the window first, since drawing and reading need its device, then builds a canvas with the
 * UiFixture helpers and takes a picture. Draw() asks the renderer for a frame directly; tests with
 * OnGUI panels attach a FrameGrabber instead, so the picture is taken while the runtime's frame is
 * ending. Pixel rows count from the bottom like canvas units, while OnGUI rectangles count from
 * the top.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/codec/ImageCodec.h"
#include "engine/core/RuntimeAttachment.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/render/UiRenderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using render_test::Describe;
using render_test::Near;

namespace {

// Reads the screen at the end of a frame, after the cameras and the UI overlay drew and before
// presenting, as the renderer's end-of-frame pass would.
class FrameGrabber : public RuntimeAttachment {
  public:
    void EndFrame(Runtime& runtime) override {
        Renderer& renderer = Renderer::Of(runtime);
        renderer.RenderFrame();  // the UI draws as the renderer's overlay
        // A failed read leaves the previous picture in place, or the empty texture if there was
        // none.
        if (auto image = renderer.Device()->ReadPixels(nullptr)) last = *image;
    }
    Texture2D last;
};

}  // namespace

class UiRenderTest : public ui_test::UiFixture {
  protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, so machines without GL report a skip and not
        // a failure.
        if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
    }

    // The window's size replaces the fixture's 800x600 screen. The tests rely on one canvas unit
    // covering one pixel, so element rectangles can be compared with pixels directly.
    void OpenWindow(int width, int height) {
        WindowOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.vSyncCount = 0;
        ASSERT_TRUE(Renderer::Of(Rt()).AttachWindow(options));
        // Called for its effect on the UI's layout; the returned reference is not needed.
        UiRenderer::Of(Rt());  // the UI now lays out on the window
    }

    Texture2D Draw() {
        Renderer::Of(Rt()).RenderFrame();  // cameras, then the UI overlay
        auto image = Renderer::Of(Rt()).Device()->ReadPixels(nullptr);
        EXPECT_TRUE(image.has_value());
        // A failed read has already failed the test above; the empty texture only lets the body
        // run on.
        return image ? *image : Texture2D();
    }

    static Image* Fill(SceneObject* parent, const std::string& name, const Rect& r, const Color& c) {
        auto* image = Element(parent, name, r)->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }

    // Pixels brighter than `threshold` (any channel) outside `allowed`.
    static int LitOutside(const Texture2D& image, const Rect& allowed, int threshold = 40) {
        int count = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                Color32 p = image.GetPixel(x, y);
                bool lit = p.r > threshold || p.g > threshold || p.b > threshold;
                // The upper bounds are exclusive: Rect(20, 20, 50, 40) covers pixels x 20 to 69
                // and y 20 to 59.
                bool inside = x >= allowed.x && x < allowed.XMax() && y >= allowed.y && y < allowed.YMax();
                if (lit && !inside) ++count;
            }
        return count;
    }
    static int LitInside(const Texture2D& image, const Rect& area, int threshold = 40) {
        int count = 0;
        // Walks the area itself without clipping it to the image, so callers must pass an area
        // inside the picture.
        for (int y = static_cast<int>(area.y); y < area.YMax(); ++y)
            for (int x = static_cast<int>(area.x); x < area.XMax(); ++x) {
                Color32 p = image.GetPixel(x, y);
                if (p.r > threshold || p.g > threshold || p.b > threshold) ++count;
            }
        return count;
    }
};

TEST_F(UiRenderTest, AHalfFilledBarAndATextDrawWhereTheirRectanglesSay) {
    OpenWindow(200, 100);
    SceneObject* canvas = MakeCanvas();
    Image* bar = Fill(canvas, "Bar", Rect(20, 20, 100, 40), Color::Red());
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    // Half of the 100 units from x 20 ends the red at x 70: pixel 69 is still red and pixel 71 is
    // black.
    bar->SetFillAmount(0.5f);
    auto* text = Element(canvas, "Score", Rect(130, 20, 60, 40))->AddComponent<Text>();
    text->SetText("Hi");
    text->SetFontSize(24);
    text->SetAlignment(TextAnchor::MiddleCenter);

    Texture2D image = Draw();
    ASSERT_EQ(image.Width(), 200);
    EXPECT_TRUE(Near(image.GetPixel(25, 25), Color32(255, 0, 0, 255))) << Describe(image.GetPixel(25, 25));
    EXPECT_TRUE(Near(image.GetPixel(69, 55), Color32(255, 0, 0, 255))) << Describe(image.GetPixel(69, 55));
    EXPECT_TRUE(Near(image.GetPixel(71, 40), Color32(0, 0, 0, 255))) << Describe(image.GetPixel(71, 40));
    EXPECT_TRUE(Near(image.GetPixel(115, 40), Color32(0, 0, 0, 255)));
    // The exact count shows that the filled half has no gaps and no dark edge pixels.
    EXPECT_EQ(LitInside(image, Rect(20, 20, 50, 40)), 50 * 40);
    // The text lights pixels in its rectangle only, some left and some right of its centre.
    EXPECT_EQ(LitOutside(image, Rect(20, 20, 170, 40)), 0);
    // This strip holds the bar's unfilled half and the gap before the text.
    EXPECT_EQ(LitInside(image, Rect(70, 20, 60, 40)), 0);
    EXPECT_GT(LitInside(image, Rect(130, 20, 30, 40)), 20);
    EXPECT_GT(LitInside(image, Rect(160, 20, 30, 40)), 20);
    EXPECT_EQ(LitInside(image, Rect(130, 20, 60, 8)), 0);  // middle aligned: nothing at the bottom edge

    // Bold draws heavier; the lower-right anchor moves it there.
    int regular = LitInside(image, Rect(130, 20, 60, 40), 128);
    // Both pictures are counted with the threshold of 128, so faint edge pixels do not sway the
    // comparison.
    text->SetStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::LowerRight);
    image = Draw();
    EXPECT_GT(LitInside(image, Rect(130, 20, 60, 40), 128), regular);
    // With the text pushed to the right, the first 20 units of its rectangle stay dark.
    EXPECT_EQ(LitInside(image, Rect(130, 20, 20, 40)), 0);
}

TEST_F(UiRenderTest, CanvasGroupAlphaMultipliesDownTheTreeAndMasksClip) {
    OpenWindow(200, 100);
    SceneObject* canvas = MakeCanvas();
    // The nested groups share the canvas's origin and cover the window, so the squares' rectangles
    // are also their pixel positions.
    SceneObject* outer = Element(canvas, "Outer", Rect(0, 0, 200, 100));
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Fill(outer, "Half", Rect(10, 10, 40, 40), Color::White());
    SceneObject* inner = Element(outer, "Inner", Rect(0, 0, 200, 100));
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Fill(inner, "Quarter", Rect(60, 10, 40, 40), Color::White());
    SceneObject* free = Element(inner, "Free", Rect(0, 0, 200, 100));
    // Cuts this subtree off from the 0.25 gathered above it, so its square draws at full strength.
    free->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Fill(free, "Whole", Rect(110, 10, 40, 40), Color::White());

    SceneObject* window = Element(canvas, "Window", Rect(160, 10, 30, 30));
    window->AddComponent<RectMask2D>();
    // Relative to the window at (160, 10) this covers x 60 to 360 and y -90 to 210. Unclipped, it
    // would paint over the second and third squares too.
    Fill(window, "Inside", Rect(-100, -100, 300, 300), Color::Green());

    Texture2D image = Draw();
    // White over black shows the alpha directly: 0.5 gives about 128, and 0.5 * 0.5 = 0.25 gives
    // about 64.
    EXPECT_TRUE(Near(image.GetPixel(30, 30), Color32(128, 128, 128, 255), 4))
        << Describe(image.GetPixel(30, 30));
    EXPECT_TRUE(Near(image.GetPixel(80, 30), Color32(64, 64, 64, 255), 4))
        << Describe(image.GetPixel(80, 30));
    EXPECT_TRUE(Near(image.GetPixel(130, 30), Color32(255, 255, 255, 255)))
        << Describe(image.GetPixel(130, 30));
    EXPECT_TRUE(Near(image.GetPixel(175, 25), Color32(0, 255, 0, 255))) << Describe(image.GetPixel(175, 25));
    // The strip from x 155 to the right edge must hold no lit pixels beyond those inside the mask.
    // It starts right of the third square, which ends at 150.
    EXPECT_EQ(LitInside(image, Rect(155, 0, 45, 100), 20) - LitInside(image, Rect(160, 10, 30, 30), 20), 0);
}

TEST_F(UiRenderTest, OutlinesSlicedSpritesAndRawImagesDrawTheirPixels) {
    OpenWindow(200, 100);
    SceneObject* canvas = MakeCanvas();
    Image* box = Fill(canvas, "Box", Rect(20, 20, 20, 20), Color::Blue());
    auto* outline = box->GetObject().AddComponent<Outline>();
    outline->SetEffectColor(Color::Yellow());
    // The box spans x 20 to 40, so the outline reaches out to x 17. Pixel 18 below falls on the
    // ring and pixel 13 lies outside it.
    outline->SetEffectDistance(Vector2(3, 3));

    // A 3x3 sprite: red border texels, a white middle.
    std::vector<uint8_t> px;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            bool middle = x == 1 && y == 1;
            px.insert(px.end(), {255, static_cast<uint8_t>(middle ? 255 : 0),
                                 static_cast<uint8_t>(middle ? 255 : 0), 255});
        }
    // A border of one texel on each side leaves the single white texel as the stretched middle.
    // The name is the one the image below asks for.
    SpriteLibrary::Of(Rt()).Register("Frame", Texture2D("Frame", 3, 3, px), Vector4(1, 1, 1, 1));
    Image* frame = Fill(canvas, "Frame", Rect(100, 20, 60, 40), Color::White());
    frame->SetSprite("Frame");
    frame->SetType(ImageType::Sliced);
    // A raw image showing the right half of a red-blue texture.
    auto* raw = Element(canvas, "Minimap", Rect(170, 60, 20, 20))->AddComponent<RawImage>();
    raw->SetTexture2D(std::make_shared<const Texture2D>(
        "RedBlue", 2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    // The u range 0.5 to 1 selects the second, blue texel. Pixel 185 samples at about u 0.89, well
    // away from the red half.
    raw->SetUvRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));

    Texture2D image = Draw();
    EXPECT_TRUE(Near(image.GetPixel(185, 70), Color32(0, 0, 255, 255), 8))
        << Describe(image.GetPixel(185, 70));
    EXPECT_TRUE(Near(image.GetPixel(30, 30), Color32(0, 0, 255, 255))) << Describe(image.GetPixel(30, 30));
    Color32 ring = image.GetPixel(18, 30);
    // This yellow is not pure: it has 235 green and a trace of blue.
    EXPECT_TRUE(Near(ring, Color32(255, 235, 4, 255))) << Describe(ring);
    EXPECT_TRUE(Near(image.GetPixel(13, 30), Color32(0, 0, 0, 255)));
    // The middle of the sliced image is white, its 1-unit edge red.
    EXPECT_TRUE(Near(image.GetPixel(130, 40), Color32(255, 255, 255, 255), 8))
        << Describe(image.GetPixel(130, 40));
    Color32 edge = image.GetPixel(100, 40);
    // Pixel 100 is the sliced image's first column, its one-unit left border. The loose limit on
    // green leaves room for some blending with the white middle.
    EXPECT_GT(edge.r, 200);
    EXPECT_LT(edge.g, 140) << Describe(edge);
}

namespace {
// Draws the same words twice, first with an explicit size and colour and then with the panel's
// defaults, so that only the style differs. The labels take rows 10 to 50 and 60 to 100 from the
// top.
class StyledLabels : public Behaviour {
  public:
    void OnGUI() override {
        auto& gui = GetRuntime().Process<ImmediateGui>();
        gui.Label(Rect(10, 10, 300, 40), "frame:60", GuiStyle::Of(25, Color::Red()));
        gui.Label(Rect(10, 60, 300, 40), "frame:60");
    }
};

// Rows (counted from the top) holding pixels where `match` holds, between rows `from` and `to`.
template <class Match>
int RowsWith(const Texture2D& image, int from, int to, Match match) {
    // A row counts once however many of its pixels match, so for a line of text the result is
    // roughly the height of its letters.
    int rows = 0;
    for (int top = from; top < to; ++top) {
        // Turns a row counted from the top into the image's bottom-up row: in a picture 120 high,
        // row 10 is y 109.
        int y = image.Height() - 1 - top;
        for (int x = 0; x < image.Width(); ++x)
            if (match(image.GetPixel(x, y))) {
                ++rows;
                break;
            }
    }
    return rows;
}
}  // namespace

TEST_F(UiRenderTest, ADeveloperPanelLabelDrawsInTheStyleItIsGiven) {
    OpenWindow(320, 120);
    auto grabber = std::make_shared<FrameGrabber>();
    Rt().AddAttachment(grabber);
    ActiveScene().CreateObject("Panel")->AddComponent<StyledLabels>();
    // The grabber overwrites its picture each frame, so the checks see the second one.
    RunFrames(2);
    const Texture2D& image = grabber->last;
    // The two tests exclude each other: red needs dark green and blue channels, light needs them
    // bright.
    auto red = [](Color32 p) { return p.r > 150 && p.g < 60 && p.b < 60; };
    auto light = [](Color32 p) { return p.r > 150 && p.g > 150 && p.b > 150; };
    const int styled = RowsWith(image, 10, 50, red), plain = RowsWith(image, 60, 100, light);
    // Guards the comparison below, which would prove little if the plain label had not been drawn.
    EXPECT_GT(plain, 5);
    EXPECT_EQ(RowsWith(image, 60, 100, red), 0) << "the unstyled label keeps the panel's colour";
    // Half as tall again is enough: 10 plain rows would ask for at least 16 styled ones.
    EXPECT_GT(styled, plain * 3 / 2) << "25 pixel text stands taller than the panel's 13";
}

namespace {
class DevPanel : public Behaviour {
  public:
    void OnGUI() override {
        auto& gui = GetRuntime().Process<ImmediateGui>();
        // The box covers rows 10 to 90 from the top, which in the 320-high picture is y 230 to
        // 310. The label and the button lie inside it.
        gui.Box(Rect(300, 10, 170, 80), "Developer");
        gui.Label(Rect(310, 30, 150, 20), "Frame time 16.6 ms");
        gui.Button(Rect(310, 55, 150, 24), "Skip level");
    }
};
}  // namespace

// A sample screen: set DD_UI_CHECK_PNG to a file name to keep the picture.
TEST_F(UiRenderTest, ASampleScreenComposesPanelsControlsAndDeveloperPanels) {
    OpenWindow(480, 320);
    auto grabber = std::make_shared<FrameGrabber>();
    Rt().AddAttachment(grabber);
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = Element(canvas, "Panel", Rect(20, 20, 260, 280));
    panel->AddComponent<Image>()->SetColor(Color(0.15f, 0.2f, 0.3f, 0.95f));
    auto* title = Element(panel, "Title", Rect(10, 230, 240, 40))->AddComponent<Text>();
    title->SetText("Depot Drive");
    title->SetFontSize(26);
    title->SetStyle(FontStyle::Bold);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->GetObject().AddComponent<Outline>()->SetEffectColor(Color(0, 0, 0, 0.8f));

    const char* captions[] = {"Play", "Garage"};
    for (int i = 0; i < 2; ++i) {
        // The buttons start at x 20 and x 140 inside the panel. Clicks do not matter here, so no
        // counter is passed.
        Button* b = AddButton(panel, captions[i], Rect(20 + i * 120, 170, 100, 40), nullptr);
        b->GetComponent<Image>()->SetColor(Color(0.9f, 0.6f, 0.1f, 1));
        // The caption is a child of the button and fills it, so its rectangle is relative to the
        // button and not to the panel.
        auto* caption = Element(&b->GetObject(), "Caption", Rect(0, 0, 100, 40))->AddComponent<Text>();
        caption->SetText(captions[i]);
        caption->SetFontSize(18);
        caption->SetAlignment(TextAnchor::MiddleCenter);
        caption->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
    }
    // Has the same rectangle as the bar and must be created before it: later siblings draw on top,
    // so this back shows only where the bar is unfilled.
    Fill(panel, "BarBack", Rect(20, 120, 220, 24), Color(0.05f, 0.05f, 0.05f, 1));
    Image* bar = Fill(panel, "Bar", Rect(20, 120, 220, 24), Color::Green());
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);

    SceneObject* toggleObject = Element(panel, "Sound", Rect(20, 75, 24, 24));
    toggleObject->AddComponent<Image>();
    auto* toggle = toggleObject->AddComponent<Toggle>();
    toggle->SetGraphic(Fill(toggleObject, "Check", Rect(5, 5, 14, 14), Color(0.2f, 0.5f, 0.9f, 1)));
    auto* soundLabel = Element(panel, "SoundLabel", Rect(52, 75, 150, 24))->AddComponent<Text>();
    soundLabel->SetText("Sound");
    soundLabel->SetFontSize(16);
    soundLabel->SetAlignment(TextAnchor::MiddleLeft);

    // The toggle above and this slider are there for the composed picture; the checks at the end
    // read only the bar and the developer panel.
    SceneObject* sliderObject = Element(panel, "Volume", Rect(20, 35, 220, 12));
    sliderObject->AddComponent<Image>()->SetColor(Color(0.4f, 0.4f, 0.4f, 1));
    auto* slider = sliderObject->AddComponent<Slider>();
    SceneObject* fill = Element(sliderObject, "Fill", Rect(0, 0, 0, 0));
    fill->AddComponent<Image>()->SetColor(Color(0.2f, 0.5f, 0.9f, 1));
    SceneObject* handle = Element(sliderObject, "Handle", Rect(0, -4, 12, 8));
    // Replaces the lower-left pivot that Element set, so the handle is positioned by its middle.
    handle->GetComponent<RectTransform>()->SetPivot(Vector2(0.5f, 0.5f));
    handle->AddComponent<Image>();
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    slider->SetHandleRect(handle->GetComponent<RectTransform>());
    slider->SetValue(0.7f);

    ActiveScene().CreateObject("Dev")->AddComponent<DevPanel>();
    // The whole screen has to be built by now, because the grabber takes its picture during this
    // one frame.
    RunFrames(1);
    const Texture2D& image = grabber->last;
    ASSERT_EQ(image.Width(), 480);
    if (const char* keep = std::getenv("DD_UI_CHECK_PNG")) {
        std::string error;
        EXPECT_TRUE(ImageCodec::WriteFile(keep, image, &error)) << error;
    }
    // The bar's left half is green, its right half the dark back.
    Color32 left = image.GetPixel(20 + 20 + 50, 20 + 120 + 12),
            right = image.GetPixel(20 + 20 + 170, 20 + 120 + 12);
    // The bar starts at panel 20 + offset 20 = x 40 and is 220 wide, so it changes colour at x
    // 150. The samples at x 90 and x 210 lie well inside either half, and y 152 is its middle row.
    EXPECT_TRUE(Near(left, Color32(0, 255, 0, 255))) << Describe(left);
    // The back's 0.05 comes to 0.05 * 255, about 13 per channel.
    EXPECT_TRUE(Near(right, Color32(13, 13, 13, 255), 4)) << Describe(right);
    // The developer box sits in the top-right corner, over nothing else.
    EXPECT_GT(LitInside(image, Rect(310, 320 - 50, 150, 20)), 30);
    // The canvas panel ends at x 280 and the developer box at y 230, so this area below the box
    // must stay dark.
    EXPECT_EQ(LitInside(image, Rect(300, 0, 180, 220)), 0);
}
