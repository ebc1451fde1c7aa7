/*
 * Builds UI trees for tests from scene objects: a canvas at the root, then elements nested below
 * it. The screen size is set on construction, before a test body runs. Element does the placing
 * and AddButton builds on it; both take the scene from the parent, so they need no fixture
 * instance.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "tests/runtime/RuntimeFixture.h"

namespace ui_test {

// A fresh runtime whose UI covers an 800x600 screen, with helpers that place elements by their
// rectangle inside the parent (from its lower-left corner, in canvas units).
class UiFixture : public testing_support::RuntimeFixture {
  protected:
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    UiFixture() { engine::UiScreen::Of(Rt()).SetSize(kScreenWidth, kScreenHeight); }

    engine::EventSystem& Events() { return engine::EventSystem::Of(Rt()); }

    engine::SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::SceneObject* o = ActiveScene().CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
        return o;
    }

    static engine::SceneObject* Element(engine::SceneObject* parent, const std::string& name,
                                        const engine::Rect& r) {
        engine::SceneObject* o = parent->GetScene().CreateObject(name, &parent->GetTransform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        // With both anchors and the pivot at the lower-left corner, the size delta is the size
        // itself and the anchored position is the offset from the parent's corner: Rect(20, 170,
        // 100, 40) spans x 20 to 120 and y 170 to 210.
        rt->SetAnchorMin(engine::Vector2(0, 0));
        rt->SetAnchorMax(engine::Vector2(0, 0));
        rt->SetPivot(engine::Vector2(0, 0));
        rt->SetSizeDelta(engine::Vector2(r.width, r.height));
        rt->SetAnchoredPosition(engine::Vector2(r.x, r.y));
        return o;
    }

    // An image with a button that counts its clicks.
    static engine::Button* AddButton(engine::SceneObject* parent, const std::string& name,
                                     const engine::Rect& r, int* clicks) {
        engine::SceneObject* o = Element(parent, name, r);
        o->AddComponent<engine::Image>();
        auto* button = o->AddComponent<engine::Button>();
        // The listener keeps the raw pointer, so the counter must outlive the button's last click.
        // With null no listener is added.
        if (clicks) button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }

    static engine::Vector2 CentreOf(const engine::SceneObject* o) {
        return engine::RectTransform::ScreenRectOf(*o).Center();
    }
};

}  // namespace ui_test
