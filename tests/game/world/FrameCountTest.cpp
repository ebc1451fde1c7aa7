/*
 * Checks how the frame counter turns frames into a rate and how its on-screen panel feeds the
 * light, the water material and the mirror. The fixture builds a scene with a light and a mirror,
 * and an attachment copies the panel's elements at the end of each frame. Tests add a counter, run
 * frames and read that copy for labels, styles and positions. Clicks are queued at positions taken
 * from the copy and show their effect only after more frames have run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RuntimeAttachment.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/ImmediateGui.h"
#include "game/world/FrameCount.h"
#include "game/world/MirrorReflection.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using namespace engine;
using game::FrameCount;
using game::MirrorReflection;

// The panel as the renderer gets it at the end of each frame.
struct DrawnPanel : RuntimeAttachment {
    // A copy by value, replaced as a whole at the end of each frame, so it can be read between
    // frames without relying on the gui's own list.
    std::vector<ImmediateGui::Element> elements;
    void EndFrame(Runtime& runtime) override { elements = runtime.Process<ImmediateGui>().Elements(); }
};

class FrameCountTest : public world_test::WorldFixture {
  protected:
    void SetUp() override { Populate(); }

    // Can be called again within a test: it boots anew and sets all four fields, so a counter or
    // pointer from before the call must not be used afterwards.
    void Populate() {
        ASSERT_TRUE(Boot(false));
        drawn = std::make_shared<DrawnPanel>();
        Rt().AddAttachment(drawn);
        light = ActiveScene().CreateObject("Sun")->AddComponent<Light>();
        light->SetColor(Color(0.9f, 0.8f, 0.7f));
        mirror = ActiveScene().CreateObject("Water")->AddComponent<MirrorReflection>();
        material = std::make_shared<Material>("FX/MirrorReflection");
        // The counter gets this same material in AddCounter, so what the panel writes to it and
        // what the mirror uses are one object.
        mirror->oceanMaterial = material;
    }

    FrameCount* AddCounter(float interval = 1.0f) {
        // The fields are filled in before any frame runs, because the counter reads the light's
        // colour and checks the interval when it starts.
        auto* counter = ActiveScene().CreateObject("Frame Counter")->AddComponent<FrameCount>();
        counter->directLight = light;
        counter->oceanMat = material;
        counter->intevalTime = interval;
        return counter;
    }

    ImmediateGui& Gui() { return Rt().Process<ImmediateGui>(); }
    // Toggles carry a text of their own and are listed among the labels in drawing order;
    // scrollbars are left out.
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (const auto& e : drawn->elements)
            if (e.kind == ImmediateGui::Kind::Label || e.kind == ImmediateGui::Kind::Toggle)
                out.push_back(e.text);
        return out;
    }
    // The index counts from zero among elements of the given kind only, since seen is raised just
    // when the kind matches. The result points into the copied list, so it must not be used after
    // another frame has run.
    const ImmediateGui::Element* Find(ImmediateGui::Kind kind, int index) {
        int seen = 0;
        for (const auto& e : drawn->elements)
            if (e.kind == kind && seen++ == index) return &e;
        return nullptr;
    }

    std::shared_ptr<DrawnPanel> drawn;
    Light* light = nullptr;
    MirrorReflection* mirror = nullptr;
    std::shared_ptr<Material> material;
};

TEST_F(FrameCountTest, MeasuresFramesPerSecondOverTheInterval) {
    struct Case {
        float interval;
        float frameDelta;
        float expected;
    };
    // measuring period, frame time, frames per second measured
    const Case cases[] = {
        {1.0f, 1.0f / 60.0f, 60.0f}, {0.5f, 1.0f / 60.0f, 60.0f}, {1.0f, 1.0f / 30.0f, 30.0f}};
    for (const Case& c : cases) {
        Populate();
        FrameCount* counter = AddCounter(c.interval);
        RunFrames(1, c.frameDelta);  // Start measures the frames before it
        // Adding 0.5 rounds to the nearest count, where a quotient just below 60 would otherwise
        // be cut to 59. For 0.5 s at 1/60 s this gives 30 frames, and 30 / 0.5 is again 60 per
        // second.
        const int perInterval = static_cast<int>(c.interval / c.frameDelta + 0.5f);
        RunFrames(perInterval, c.frameDelta);
        EXPECT_FLOAT_EQ(counter->frameCount, c.expected) << c.interval << " " << c.frameDelta;
        // The interval closes on exactly this frame, so the count remembered for the next one
        // equals the current count.
        EXPECT_EQ(counter->currenFrameCount, counter->lastFrameCount);
        RunFrames(perInterval, c.frameDelta);
        // Had the second interval been measured from the very first frame, 120 frames over 1 s
        // would read 120 instead of 60.
        EXPECT_FLOAT_EQ(counter->frameCount, c.expected) << "second interval";
    }
}

TEST_F(FrameCountTest, PanelDrivesTheLightTheWaterAndTheMirror) {
    FrameCount* counter = AddCounter();
    RunFrames(1);
    EXPECT_FLOAT_EQ(counter->lightColor.r, 0.9f) << "starts from the light's colour";
    EXPECT_EQ(counter->style.fontSize, 25);
    EXPECT_FLOAT_EQ(material->GetFloat("_ReflectionIntensity"), 0.3f);
    EXPECT_FLOAT_EQ(material->GetFloat("_ShoreLineIntensity"), 4.8f);
    EXPECT_FLOAT_EQ(mirror->alpha, 0.7f) << "the panel's alpha goes to the mirror";

    const std::vector<std::string> expected = {
        "frame:0",
        "press w,s,a,d to move.",
        "press UpArrow,LeftArrow,RightArrow,DownArrow to rotate.",
        "light red",
        "light green",
        "light blue",
        "Shore line intensity:",
        "alpha:",
        "Mirror reflection",
        "Reflection intensity:",
    };
    // Compares the texts in drawing order. The rate still reads 0 because no full interval has
    // passed after one frame.
    EXPECT_EQ(Labels(), expected);
    // The frame rate in its own style; the rest of the panel in the panel's.
    const ImmediateGui::Element* frame = Find(ImmediateGui::Kind::Label, 0);
    const ImmediateGui::Element* hint = Find(ImmediateGui::Kind::Label, 1);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->style.fontSize, 25);
    EXPECT_TRUE(frame->style.hasTextColor);
    EXPECT_EQ(frame->style.textColor, Color::White());
    EXPECT_EQ(hint->style.fontSize, 0);

    // A click at the left end of the red bar and on the toggle, handled by the next panel pass.
    const ImmediateGui::Element* redBar = Find(ImmediateGui::Kind::HorizontalScrollbar, 0);
    const ImmediateGui::Element* toggle = Find(ImmediateGui::Kind::Toggle, 0);
    ASSERT_NE(redBar, nullptr);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FLOAT_EQ(redBar->value, 0.9f);
    // The positions are copied out before more frames replace the elements behind redBar and
    // toggle. One unit in from the left edge gives a value near 0 but not exactly 0, hence the
    // limit of 0.05 below.
    const Vector2 onRedBar(redBar->rect.x + 1.0f, redBar->rect.Center().y), onToggle = toggle->rect.Center();
    Gui().QueueClick(onRedBar);
    Gui().QueueClick(onToggle);
    // The second frame gives the panel a pass after the clicks have been taken, so the copied
    // elements show the mirror switched off.
    RunFrames(2);
    EXPECT_LT(counter->lightColor.r, 0.05f);
    EXPECT_LT(light->GetColor().r, 0.05f) << "the light follows the panel";
    EXPECT_FALSE(mirror->enableMirrorReflection);
    // Dropping the last entry removes "Reflection intensity:".
    std::vector<std::string> withoutReflection(expected.begin(), expected.end() - 1);
    // The rate shown at this moment is not what is tested here, so the first label is taken as it
    // stands.
    withoutReflection[0] = Labels()[0];
    EXPECT_EQ(Labels(), withoutReflection) << "no reflection slider while the mirror is off";
}

TEST_F(FrameCountTest, ANonPositiveIntervalIsReportedAndReplaced) {
    FrameCount* counter = AddCounter(0.0f);
    RunFrames(1);
    EXPECT_TRUE(
        Logged().Contains("FrameCount on 'Frame Counter': measuring period 0 is not positive; using 1"));
    // The replacement is written back to the field itself, so a reader of intevalTime sees the
    // period really in use.
    EXPECT_FLOAT_EQ(counter->intevalTime, 1.0f);
}

}  // namespace
