/*
 * Checks where rectangles land on screen, given anchors, pivot, size and scale, and how a canvas
 * scaler turns a screen size into one scale factor. Expected values are in screen pixels from the
 * lower-left corner on an 800x600 canvas, until the last test resizes the screen. Rectangles are
 * read back directly after a change, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Compares each side separately with a small tolerance for float error. These checks do not stop
// the test, so one wrong case still lets the rest of a table run, and the label tells which one
// failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

}  // namespace

class LayoutTest : public ui_test::UiFixture {};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        const char* what;
        // The size is the span between the anchors plus sizeDelta, and anchoredPosition moves the
        // pivot away from its anchor point.
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Goes into the Transform's local scale, which shrinks the rectangle around its pivot.
        float scaleX;
        Rect screen;  // on the 800x600 canvas
    };
    // In "middle half, raised" the anchors span half of 800, so the width is 400 + 0; the centre
    // is at y 300 + 100, and half the height of 30 below that gives 385. With stretched anchors a
    // negative sizeDelta insets: 800 - 20 = 780, starting at x 10. Scaling 200 by 0.1 about a left
    // pivot keeps x at 400, while scaling by 0.5 about the centre moves it to 350.
    const Case cases[] = {
        // what                        anchorMin     anchorMax     pivot        sizeDelta    position   scaleX
        // screen
        {"centred default",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {0, 0},
         1,
         {350, 250, 100, 100}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 50}, {10, 20}, 1, {10, 20, 200, 50}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 40}, {-10, -10}, 1, {690, 550, 100, 40}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, 1, {10, 20, 780, 560}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, 1, {0, 540, 800, 60}},
        {"middle half, raised",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0.5f, 0.5f},
         {0, 30},
         {0, 100},
         1,
         {200, 385, 400, 30}},
        {"pivot on the left edge",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0.5f},
         {100, 20},
         {0, 0},
         1,
         {400, 290, 100, 20}},
        {"scaled about the pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0.5f},
         {200, 20},
         {0, 0},
         0.1f,
         {400, 290, 20, 20}},
        {"scaled about the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 20},
         {0, 0},
         0.5f,
         {350, 290, 100, 20}},
    };
    SceneObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SceneObject* o = ActiveScene().CreateObject(c.what, &canvas->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        o->GetTransform().SetLocalScale(Vector3(c.scaleX, 1, 1));
        ExpectRect(rt->ScreenRect(), c.screen, c.what);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndTransformsReadInScreenPixels) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = Element(canvas, "Panel", Rect(100, 100, 200, 100));
    SceneObject* child = ActiveScene().CreateObject("Child", &panel->GetTransform());
    auto* rt = child->AddComponent<RectTransform>();
    // The two vectors are offsets from the parent's lower-left and upper-right corners, so a
    // 200x100 panel leaves 180x80 for the child.
    rt->Stretch(Vector2(10, 10), Vector2(-10, -10));
    ExpectRect(rt->ScreenRect(), Rect(110, 110, 180, 80), "stretched child");
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].x, 110, 1e-3f);  // top-left
    EXPECT_NEAR(corners[1].y, 190, 1e-3f);
    // The Transform's position is the pivot, here the centre: 110 + 180 / 2 = 200 and 110 + 80 / 2
    // = 150.
    EXPECT_NEAR(child->GetTransform().Position().x, 200, 1e-3f);
    EXPECT_NEAR(child->GetTransform().Position().y, 150, 1e-3f);

    // The parent grows: the stretched child grows with it.
    panel->GetComponent<RectTransform>()->SetSizeDelta(Vector2(300, 100));
    ExpectRect(rt->ScreenRect(), Rect(110, 110, 280, 80), "after the parent grew");

    // Moving the Transform moves the anchored position with it.
    child->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition() + Vector3(25, 0, 0));
    EXPECT_NEAR(rt->AnchoredPosition().x, 25, 1e-3f);
    ExpectRect(rt->ScreenRect(), Rect(135, 110, 280, 80), "after a transform move");
    Vector2 local;
    // Local points are measured from the pivot. The rectangle's left edge is half of its 280 width
    // away from the centre, hence -140.
    ASSERT_TRUE(rt->ScreenPointToLocal(Vector2(135, 110), &local));
    EXPECT_NEAR(local.x, -140, 1e-3f);
    EXPECT_TRUE(rt->ContainsScreenPoint(Vector2(136, 111)));
    EXPECT_FALSE(rt->ContainsScreenPoint(Vector2(134, 111)));

    SceneObject* loose = ActiveScene().CreateObject("NotOnACanvas");
    auto* looseRect = loose->AddComponent<RectTransform>();
    // Without a canvas there is no mapping to the screen: the call returns false, here even with
    // no output given, and the rectangle reads as empty.
    EXPECT_FALSE(looseRect->LocalToScreen(nullptr));
    EXPECT_EQ(looseRect->GetRect(), Rect());
}

TEST_F(LayoutTest, CanvasScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        const char* what;
        ScaleMode mode;
        ScreenMatchMode match;
        float weight;
        Vector2 screen;
        float expected;
    };
    // Against the 800x600 reference, a 1600x600 screen gives ratios of 2 for width and 1 for
    // height. Weight 0 takes the width and weight 1 the height; halfway gives the square root of 2
    // x 1, about 1.41421, and not the average 1.5. Expand takes the smaller ratio and Shrink the
    // larger. Constant size ignores the screen and uses the factor 1.5 set below.
    const Case cases[] = {
        // what                      mode                              match mode weight screen        scale
        {"constant", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 600}, 1.5f},
        {"double both, by width",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1600, 1200},
         2},
        {"double both, by height",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {1600, 1200},
         2},
        {"wide, by width",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1600, 600},
         2},
        {"wide, by height",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {1600, 600},
         1},
        {"wide, halfway",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {1600, 600},
         1.41421f},
        {"wide, expand", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1600, 600}, 1},
        {"wide, shrink", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1600, 600}, 2},
    };
    SceneObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(1.5f);
    scaler->SetReferenceResolution(Vector2(800, 600));
    for (const Case& c : cases) {
        // One scaler serves all cases, so every case sets all three options and inherits none from
        // the case before.
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.weight);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.what;
    }

    // Turned with the screen, a phone's two ways round scale alike: the short side fits 600 units.
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    EXPECT_NEAR(scaler->ScaleFactorFor({1200, 2400}), 1.5f, 1e-4f);  // the 800-wide side decides
    scaler->SetTurnReferenceWithScreen(true);
    // For a tall screen the reference is turned to 600x800, giving ratios 1200 / 600 = 2 and 2400
    // / 800 = 3, of which Expand takes the smaller. Unturned, 1200 / 800 = 1.5 was the smaller
    // one.
    EXPECT_NEAR(scaler->ScaleFactorFor({1200, 2400}), 2.0f, 1e-4f);
    EXPECT_NEAR(scaler->ScaleFactorFor({2400, 1200}), 2.0f, 1e-4f);
    EXPECT_NEAR(scaler->ScaleFactorFor({1600, 600}), 1.0f, 1e-4f);  // landscape as before
    scaler->SetTurnReferenceWithScreen(false);

    // The same layout at two screen sizes.
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0.5f);
    SceneObject* corner = Element(canvas, "Corner", Rect(10, 10, 100, 50));
    SceneObject* right = ActiveScene().CreateObject("RightEdge", &canvas->GetTransform());
    auto* rightRect = right->AddComponent<RectTransform>();
    // Anchored along the whole right side with its pivot on that edge, this bar keeps a width of
    // 40 units and follows the screen height.
    rightRect->SetAnchorMin(Vector2(1, 0));
    rightRect->SetAnchorMax(Vector2(1, 1));
    rightRect->SetPivot(Vector2(1, 0.5f));
    rightRect->SetSizeDelta(Vector2(40, 0));

    ExpectRect(RectTransform::ScreenRectOf(*corner), Rect(10, 10, 100, 50), "corner at 800x600");
    ExpectRect(rightRect->ScreenRect(), Rect(760, 0, 40, 600), "right edge at 800x600");
    // Both ratios become 2, so the weight of 0.5 makes no difference. The canvas still measures
    // 800x600 in its own units and each rectangle doubles: the bar is 80 pixels wide and starts at
    // 1600 - 80 = 1520.
    UiScreen::Of(Rt()).SetSize(1600, 1200);
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f, 1e-4f);
    ExpectRect(RectTransform::ScreenRectOf(*corner), Rect(20, 20, 200, 100), "corner at 1600x1200");
    ExpectRect(rightRect->ScreenRect(), Rect(1520, 0, 80, 1200), "right edge at 1600x1200");
    // The factor is also visible as the scale of the canvas's own Transform.
    EXPECT_NEAR(canvas->GetTransform().LocalScale().x, 2.0f, 1e-4f);
}
