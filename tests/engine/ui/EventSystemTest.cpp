/*
 * Checks how pointer input finds a UI element and which events that element then gets. Most tests
 * call the event system directly with screen points measured from the bottom-left; the mouse and
 * touch tests feed Input instead and need RunFrames before a result shows. Recorder objects write
 * their events into one shared log, so a test can compare the exact order across several objects.
 * Button tests count clicks through a listener.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiPlacementCheck.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Writes every event it gets into a shared log, with its object's name.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
  public:
    // The log is borrowed, not owned, so it must outlive every event sent to this object. Without
    // a log, events are dropped silently.
    void SetLog(std::vector<std::string>* log) { log_ = log; }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // The click count becomes part of the entry, so a first click reads "click1 Child" and a
    // repeated one would differ.
    void OnPointerClick(PointerEventData& e) override { Write("click" + std::to_string(e.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Write("begin drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end drag"); }
    void OnDrop(PointerEventData&) override { Write("drop"); }
    // Only the vertical part is logged, cut to a whole number: a delta of (0, 2) gives "scroll 2".
    void OnScroll(PointerEventData& e) override {
        Write("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }

  private:
    // Entries have the form "event object", for example "enter Child"; the expected logs below
    // depend on this exact spelling.
    void Write(const std::string& what) {
        if (log_) log_->push_back(what + " " + Name());
    }
    std::vector<std::string>* log_ = nullptr;
};

using EventLog = std::vector<std::string>;

}  // namespace

class EventSystemTest : public ui_test::UiFixture {
  protected:
    // The Image gives the object a graphic that the pointer can hit. The rectangle is relative to
    // the parent's lower-left corner.
    Recorder* AddRecorder(SceneObject* parent, const std::string& name, const Rect& r, EventLog* log) {
        SceneObject* o = Element(parent, name, r);
        o->AddComponent<Image>();
        auto* rec = o->AddComponent<Recorder>();
        rec->SetLog(log);
        return rec;
    }
};

TEST_F(EventSystemTest, ClicksReachOnlyAnInteractableButtonUnderThePointer) {
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = AddButton(canvas, "Play", Rect(100, 100, 200, 50), &clicks);

    // The button covers x 100 to 300 and y 100 to 150, so 301 misses by one pixel.
    EXPECT_TRUE(Events().Click(Vector2(200, 125)));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Events().Click(Vector2(50, 50)));
    EXPECT_FALSE(Events().Click(Vector2(301, 125)));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    EXPECT_FALSE(Events().Click(Vector2(200, 125)));
    button->SetInteractable(true);
    // The button's own flag is on again here, so the group on the canvas above it is what refuses
    // the click and shows it as Disabled.
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(Events().Click(Vector2(200, 125)));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesTheHitUnlessItsGroupLetsItThrough) {
    SceneObject* back = MakeCanvas("Back", 0);
    SceneObject* front = MakeCanvas("Front", 5);
    int backClicks = 0, frontClicks = 0, coveredClicks = 0;
    AddButton(back, "BackButton", Rect(100, 100, 200, 100), &backClicks);
    // Made later but sorted above.
    SceneObject* late = MakeCanvas("Late", -1);
    // Sort order decides, not creation order: at -1 this canvas comes after both others in the hit
    // list below. The null counter is fine because nothing here counts its clicks.
    AddButton(late, "Below", Rect(100, 100, 200, 100), nullptr);
    SceneObject* group = Element(front, "Overlay", Rect(0, 0, 800, 600));
    auto* overlay = group->AddComponent<CanvasGroup>();
    AddButton(group, "FrontButton", Rect(150, 100, 100, 100), &frontClicks);

    // Hits come back topmost first, following the canvas orders 5, 0 and -1. The overlay object
    // has no graphic of its own, so there are three hits and not four.
    std::vector<RaycastResult> hits = Events().RaycastAll(Vector2(200, 150));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->Name(), "FrontButton");
    EXPECT_EQ(hits[1].gameObject->Name(), "BackButton");
    EXPECT_EQ(hits[2].gameObject->Name(), "Below");

    Events().Click(Vector2(200, 150));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    // Turning this off on the group removes the button below it from hit testing, so the same
    // point now reaches BackButton on the next canvas.
    overlay->SetBlocksRaycasts(false);
    Events().Click(Vector2(200, 150));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    // A plain panel drawn over a button blocks it; a text inside a button passes the click up to it.
    SceneObject* covered = Element(back, "Covered", Rect(400, 100, 200, 100));
    covered->AddComponent<Image>();
    covered->AddComponent<Button>()->OnClick().AddListener([&] { ++coveredClicks; });
    SceneObject* label = Element(covered, "Label", Rect(0, 0, 200, 100));
    label->AddComponent<Text>()->SetText("Buy");
    // Covered spans x 400 to 600, so its centre is (500, 150). This tap has to come before the
    // panel is added on top.
    EXPECT_TRUE(Events().ClickObject("Covered"));
    // As a later sibling the panel draws above Covered and hides its left half, x 400 to 500. A
    // click at 450 is swallowed by the panel, while 550 still gets through, which makes two
    // counted clicks with the tap above.
    Element(back, "Panel", Rect(400, 100, 100, 100))->AddComponent<Image>();
    EXPECT_FALSE(Events().Click(Vector2(450, 150)));
    EXPECT_TRUE(Events().Click(Vector2(550, 150)));
    EXPECT_EQ(coveredClicks, 2);
    // The text was the front hit until now. Without being a raycast target it drops out of the
    // list and leaves Covered first.
    label->GetComponent<Text>()->SetRaycastTarget(false);
    EXPECT_EQ(Events().RaycastAll(Vector2(550, 150)).front().gameObject->Name(), "Covered");
}

TEST_F(EventSystemTest, AnAlphaThresholdLetsClicksThroughTransparentPixels) {
    SceneObject* canvas = MakeCanvas();
    // Left texel transparent, right texel opaque.
    std::vector<uint8_t> pixels = {255, 255, 255, 0, 255, 255, 255, 255};
    auto& sprites = SpriteLibrary::Of(Rt());
    // The image is two texels wide and four bytes per texel, the last being alpha. Stretched over
    // x 100 to 300, the clear texel covers the left half and the opaque one the right half.
    sprites.Register("HalfClear", Texture2D("HalfClear", 2, 1, pixels));
    int clicks = 0;
    Button* button = AddButton(canvas, "Shape", Rect(100, 100, 200, 50), &clicks);
    auto* image = button->GetComponent<Image>();
    image->SetSprite("HalfClear");

    EXPECT_TRUE(Events().Click(Vector2(150, 125)));  // no threshold: the rectangle counts
    // At 0.5 the point x 150 reads alpha 0 and fails, while x 250 reads alpha 1 and passes.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_FALSE(Events().Click(Vector2(150, 125)));
    EXPECT_TRUE(Events().Click(Vector2(250, 125)));
    // No texel can have an alpha above 1, so a threshold of 1.5 rejects even the opaque half.
    image->SetAlphaHitTestMinimumThreshold(1.5f);
    EXPECT_FALSE(Events().Click(Vector2(250, 125)));
    EXPECT_EQ(clicks, 2);

    // A sprite name nothing answers to: the image draws plain and hit tests by its rectangle.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    image->SetSprite("NoSuchSprite");
    EXPECT_TRUE(Events().Click(Vector2(150, 125)));
    EXPECT_TRUE(Logged().ContainsFragment("Sprite 'NoSuchSprite' not found", LogLevel::Warning));
}

TEST_F(EventSystemTest, PointerEventsFollowThePressAcrossTheHierarchy) {
    SceneObject* canvas = MakeCanvas();
    EventLog log;
    Recorder* parent = AddRecorder(canvas, "Parent", Rect(100, 100, 300, 200), &log);
    AddRecorder(&parent->GetObject(), "Child", Rect(0, 0, 100, 100), &log);
    AddRecorder(canvas, "Other", Rect(500, 100, 100, 100), &log);

    // Child covers 100 to 200 on both axes, inside Parent. Entering is reported to both, innermost
    // first, but the press, release and click go to Child alone. The exits at the end show that a
    // release through this direct call also ends the hover.
    Events().PointerDown(Vector2(150, 150));
    Events().PointerMove(Vector2(152, 151));  // under the drag threshold
    Events().PointerUp(Vector2(152, 151));
    EXPECT_EQ(log, (EventLog{"enter Child", "enter Parent", "down Child", "up Child", "click1 Child",
                             "exit Child", "exit Parent"}));

    log.clear();
    Events().PointerDown(Vector2(150, 150));
    // In each move the hover changes are logged before the drag. Child stays the target of the
    // drag after the pointer has left it, and it still gets the release.
    Events().PointerMove(Vector2(250, 150));  // out of Child, still in Parent, past the threshold
    Events().PointerMove(Vector2(550, 150));  // onto Other
    // After a drag the release gives no click. The object under the pointer gets the drop before
    // the dragged one hears that its drag ended.
    Events().PointerUp(Vector2(550, 150));
    EXPECT_EQ(log, (EventLog{"enter Child", "enter Parent", "down Child", "exit Child", "begin drag Child",
                             "drag Child", "exit Parent", "enter Other", "drag Child", "up Child",
                             "drop Other", "end drag Child", "exit Other"}));

    log.clear();
    // Scrolling goes to the innermost handler only, and logs no enter or exit.
    Events().Scroll(Vector2(150, 150), Vector2(0, 2));
    EXPECT_EQ(log, (EventLog{"scroll 2 Child"}));
}

TEST_F(EventSystemTest, ARealMouseAndFingerClickOnceAndAFingerLeavesNothingHovered) {
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = AddButton(canvas, "Play", Rect(100, 100, 200, 50), &clicks);
    Input& input = Rt().Process<Input>();
    Events();

    // Input is only picked up when a frame runs, so the move, press and release each get their own
    // frame to make the states in between visible.
    input.MoveMouse(Vector2(200, 125));
    RunFrames(1);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    input.PressMouseButton(0);
    RunFrames(1);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    input.ReleaseMouseButton(0);
    // Running extra frames shows that one release is not counted as a click again later.
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Events().CurrentSelectedGameObject(), &button->GetObject());
    EXPECT_TRUE(Events().IsPointerOverGameObject());

    // Pressing empty space drops the selection.
    input.MoveMouse(Vector2(600, 500));
    input.PressMouseButton(0);
    RunFrames(1);
    input.ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_EQ(Events().CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(clicks, 1);

    input.TouchBegin(0, Vector2(150, 110));
    RunFrames(1);
    input.TouchEnd(0, Vector2(150, 110));
    RunFrames(3);
    EXPECT_EQ(clicks, 2);
    // A lifted finger has no position any more, so the hover must go, unlike the mouse, which
    // still rested over the button after its click.
    EXPECT_FALSE(button->IsPointerInside());
    EXPECT_FALSE(Events().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ADragTakenByAScrollViewCancelsTheButtonPressedUnderIt) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* view = Element(canvas, "View", Rect(100, 100, 200, 200));
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The view shows screen y 100 to 300. Content starts 400 below the view's lower edge and is
    // 600 high, so it spans -300 to 300 and its top lines up with the view's top.
    SceneObject* content = Element(view, "Content", Rect(0, -400, 200, 600));
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    int clicks = 0;
    // At 500 above the content's lower edge the item lies at screen y 200 to 250, so the points at
    // y 225 hit it.
    AddButton(content, "Item", Rect(0, 500, 200, 50), &clicks);

    Events().Click(Vector2(200, 225));
    EXPECT_EQ(clicks, 1);
    Events().PointerDown(Vector2(200, 225));
    Events().PointerMove(Vector2(200, 240));  // the drag starts here: no jump by the threshold
    Events().PointerMove(Vector2(200, 275));
    // The content has moved up by 35, which puts the item at y 235 to 285. The pointer is
    // therefore still over the button, and it is the drag that withholds the click.
    Events().PointerUp(Vector2(200, 275));
    EXPECT_EQ(clicks, 1);
    // Only movement after the start of the drag counts: 275 - 240 = 35, and -400 + 35 = -365.
    // Counting from the press would give 50.
    EXPECT_NEAR(content->GetComponent<RectTransform>()->AnchoredPosition().y, -365, 1e-3f);
}

TEST_F(EventSystemTest, ClickObjectTapsTheCentreOfANamedElement) {
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    AddButton(canvas, "Garage", Rect(10, 10, 20, 20), &clicks);
    EXPECT_TRUE(Events().ClickObject("Garage"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Events().ClickObject("Nowhere"));
    EXPECT_TRUE(Logged().Contains("ClickObject: no active object named 'Nowhere'"));
    // This object exists and is active but has no canvas above it, which is a different failure
    // with its own message.
    ActiveScene().CreateObject("Loose");
    EXPECT_FALSE(Events().ClickObject("Loose"));
    EXPECT_TRUE(Logged().Contains("ClickObject: 'Loose' is not on a canvas"));
}

namespace {
class DevPanel : public Behaviour {
  public:
    int saves = 0;
    void OnGUI() override {
        // Counts one save for each pass in which Button reports a click.
        if (GetRuntime().Process<ImmediateGui>().Button(Rect(10, 10, 100, 20), "Save")) ++saves;
    }
};
}  // namespace

TEST_F(EventSystemTest, MouseClicksReachDeveloperPanels) {
    MakeCanvas();
    auto* panel = ActiveScene().CreateObject("Dev")->AddComponent<DevPanel>();
    Input& input = Rt().Process<Input>();
    RunFrames(1);
    // Panels measure from the top-left corner: (20, 15) there is (20, 585) from the bottom-left.
    input.MoveMouse(Vector2(20, 585));
    input.PressMouseButton(0);
    RunFrames(1);
    input.ReleaseMouseButton(0);
    RunFrames(2);
    // The click is delivered once, even though another frame runs after the release.
    EXPECT_EQ(panel->saves, 1);
}

TEST_F(EventSystemTest, AGraphicWithoutARectTransformIsLeftOutWithOneError) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* stray = ActiveScene().CreateObject("Stray", &canvas->GetTransform());
    stray->AddComponent<Image>();
    int clicks = 0;
    stray->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    // Two points are tried, the middle and a corner of the screen, to show the stray graphic is
    // hit nowhere. Both clicks test the canvas, yet the error must be logged a single time.
    EXPECT_FALSE(Events().Click(Vector2(400, 300)));
    EXPECT_FALSE(Events().Click(Vector2(10, 10)));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Logged().Count(
                  "UI graphic on 'Stray' has no RectTransform; it is not drawn and takes no pointer hits"),
              1);
    EXPECT_TRUE(Logged().ContainsFragment("'Stray' has no RectTransform", LogLevel::Error));
    // The check a scene build runs finds it too, and nothing that is placed.
    EXPECT_EQ(ReportGraphicsWithoutRect(ActiveScene()), 1);
}
