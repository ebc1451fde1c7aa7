/*
 * Draws an on-screen panel whose controls edit this object's fields, and carries the values to the
 * scene. OnGUI stores the light colour and the intensities, which Update sends to the light and
 * the ocean material; alpha and the reflection switch go to the mirror straight from OnGUI. The
 * frame rate comes from a repeating timer set up in Start. Light, material and mirror may each be
 * absent.
 */
#include "game/world/FrameCount.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/ImmediateGui.h"
#include "game/world/LogNumber.h"
#include "game/world/MirrorReflection.h"

namespace game {

namespace {
constexpr float kLeft = 10.0f;
constexpr float kRowHeight = 22.0f;
constexpr float kLabelWidth = 420.0f;
constexpr float kBarWidth = 200.0f;
constexpr float kBarHeight = 18.0f;
}  // namespace

void FrameCount::Awake() {
    // A mirror set in the scene takes precedence; the lookup may still leave the reference empty,
    // which OnGUI allows for.
    if (!mirrorReflection) mirrorReflection = MirrorReflection::instance(GetRuntime());
}

void FrameCount::Start() {
    // Read before the first Update, which would otherwise overwrite the light's own colour with
    // the field's initial value.
    if (directLight) lightColor = directLight->GetColor();
    style.fontSize = 25;
    style.textColor = engine::Color::White();
    // The period is both a divisor and the timer's interval, so it has to be positive before the
    // calls below. The negated comparison also catches NaN.
    if (!(intevalTime > 0.0f)) {
        GetLog().Warning("FrameCount on '" + Name() + "': measuring period " + LogNumber(intevalTime) +
                         " is not positive; using 1");
        intevalTime = 1.0f;
    }
    // Sets the baseline, so that the first timed measurement covers one period and not all frames
    // since frame 0.
    GetFrameCount();
    InvokeRepeating(
        "GetFrameCount", [this] { GetFrameCount(); }, intevalTime, intevalTime);
}

void FrameCount::Update() {
    if (directLight) directLight->SetColor(lightColor);
    if (oceanMat) {
        oceanMat->SetFloat("_ReflectionIntensity", reflectionIntensity);
        oceanMat->SetFloat("_ShoreLineIntensity", shoreLineIntensity);
    }
}

void FrameCount::GetFrameCount() {
    const auto frames = static_cast<int32_t>(Clock().FrameCount());
    // With a period of 2 s and frame counts of 300 and then 360, this gives (360 - 300) / 2 = 30.
    // The divisor is the nominal period, not the time that really passed.
    frameCount = static_cast<float>(frames - lastFrameCount) / intevalTime;
    lastFrameCount = currenFrameCount = frames;
}

void FrameCount::OnGUI() {
    auto& gui = GetRuntime().Process<engine::ImmediateGui>();
    // The left margin serves as the top margin too.
    float y = kLeft;
    // This helper and bar share y and move it down after drawing, so the order of the calls below
    // is the layout.
    auto label = [&](const std::string& text, float height = kRowHeight) {
        gui.Label(engine::Rect(kLeft, y, kLabelWidth, height), text);
        y += height;
    };
    auto bar = [&](float value, float size, float right) {
        float moved =
            gui.HorizontalScrollbar(engine::Rect(kLeft, y, kBarWidth, kBarHeight), value, size, 0.0f, right);
        // A bar is 18 high but takes a row of 22, which leaves a gap of 4 before the next control.
        y += kRowHeight;
        return moved;
    };

    // The frame rate in its own style, bigger than the rest of the panel.
    const float frameHeight = static_cast<float>(style.fontSize) + 5.0f;
    gui.Label(engine::Rect(kLeft, y, kLabelWidth, frameHeight), "frame:" + LogNumber(frameCount),
              engine::GuiStyle::Of(style.fontSize, style.textColor));
    y += frameHeight;
    label("press w,s,a,d to move.");
    label("press UpArrow,LeftArrow,RightArrow,DownArrow to rotate.");
    label("light red");
    lightColor.r = bar(lightColor.r, 0.1f, 1.0f);
    label("light green");
    lightColor.g = bar(lightColor.g, 0.1f, 1.0f);
    label("light blue");
    lightColor.b = bar(lightColor.b, 0.1f, 1.0f);
    label("Shore line intensity:");
    shoreLineIntensity = bar(shoreLineIntensity, 0.2f, 5.0f);
    label("alpha:");
    alpha = bar(alpha, 0.1f, 1.0f);

    MirrorReflection* mirror = mirrorReflection.Get();
    // Without a mirror the switch is still drawn, as off, and its result is dropped.
    const bool reflecting = mirror ? mirror->enableMirrorReflection : false;
    const bool toggled =
        gui.Toggle(engine::Rect(kLeft, y, kBarWidth, kRowHeight), reflecting, "Mirror reflection");
    y += kRowHeight;
    if (mirror) mirror->enableMirrorReflection = toggled;
    // Tested after the switch is stored, so the slider comes and goes with it in the same pass.
    // While hidden, reflectionIntensity keeps its last value and Update goes on sending it.
    if (mirror && mirror->enableMirrorReflection) {
        label("Reflection intensity:");
        reflectionIntensity = bar(reflectionIntensity, 0.1f, 1.0f);
    }
    if (mirror) mirror->alpha = alpha;
}

}  // namespace game
