/*
 * Carries a menu colour scheme from a selector to the widgets through the store alone: the
 * selector writes its four colours in Update and the appliers read them back in LateUpdate, so a
 * change shows in the same frame. A separate swatch row paints a wall image and a set of meshes
 * that share one material, and stores the chosen child index. The last two behaviours dress meshes
 * at start, drawing from one generator private to this code.
 */
#include "game/menus/ColorCustomisation.h"

#include <random>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// The order is shared: the selector pairs these by position with its colour array, and
// UI_ColorApply::LateUpdate reads them by index.
const char* const kPrefixes[4] = {"MainColor", "SecondaryColor", "TextColor", "SecondaryTextColor"};

// Scene dressing only: its own source, so it never shifts the draws of the game's rules.
std::minstd_rand& DressingRandom() {
    static std::minstd_rand source{std::random_device{}()};
    return source;
}
}  // namespace

// --- UI_ColorSelector ---

void UI_ColorSelector::Update() {
    const engine::Color* colors[4] = {&SelectedColorBlock.MainColor, &SelectedColorBlock.SecondaryColor,
                                      &SelectedColorBlock.TextColor, &SelectedColorBlock.SecondaryTextColor};
    for (int i = 0; i < 4; ++i) SetColorWithPrefix(kPrefixes[i], *colors[i]);
}

void UI_ColorSelector::SetColorWithPrefix(const std::string& prefix, const engine::Color& color) {
    // The store skips a value it already holds, so this costs nothing on an unchanged frame.
    engine::KeyValueStore& store = GetRuntime().Store();
    store.SetFloat(prefix + "R", color.r);
    store.SetFloat(prefix + "G", color.g);
    store.SetFloat(prefix + "B", color.b);
    store.SetFloat(prefix + "A", color.a);
}

void UI_ColorSelector::SetColor(int) {}

// --- UI_ColorApply ---

engine::Color UI_ColorApply::GetColorWithPrefix(const std::string& prefix) const {
    const engine::KeyValueStore& store = GetRuntime().Store();
    return engine::Color(store.GetFloat(prefix + "R", 0.0f), store.GetFloat(prefix + "G", 0.0f),
                         store.GetFloat(prefix + "B", 0.0f), store.GetFloat(prefix + "A", 0.0f));
}

// Alpha is kept, so inverting does not change transparency: (0.25, 0.5, 1, 0.8) becomes (0.75,
// 0.5, 0, 0.8).
engine::Color UI_ColorApply::Inverse(const engine::Color& c) { return engine::Color(1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a); }

void UI_ColorApply::LateUpdate() {
    MainColor = GetColorWithPrefix(kPrefixes[0]);
    SecondaryColor = GetColorWithPrefix(kPrefixes[1]);
    TextColor = GetColorWithPrefix(kPrefixes[2]);
    SecondaryTextColor = GetColorWithPrefix(kPrefixes[3]);
    // A button wins over an image on the same object, whose own colour is then left alone. Text is
    // tested separately, so it is coloured along with either.
    if (GetObject().GetComponent<engine::Button>())
        SetButtonColor();
    else if (GetObject().GetComponent<engine::Image>())
        SetImageColor();
    if (GetObject().GetComponent<engine::Text>()) SetTextColor();
}

void UI_ColorApply::SetButtonColor() {
    auto* button = GetObject().GetComponent<engine::Button>();
    if (!button) return;
    // Starts from the button's present block, so the fields not assigned here keep their values.
    engine::ColorBlock colors = button->Colors();
    const bool main = Type == ContentType::Main;
    colors.normalColor = colors.highlightedColor = main ? MainColor : SecondaryColor;
    colors.pressedColor = main ? SecondaryColor : MainColor;
    button->SetColors(colors);
}

void UI_ColorApply::SetImageColor() {
    auto* image = GetObject().GetComponent<engine::Image>();
    if (!image) return;
    const engine::Color c = Type == ContentType::Main ? MainColor : SecondaryColor;
    image->SetColor(Inverted ? Inverse(c) : c);
}

void UI_ColorApply::SetTextColor() {
    auto* text = GetObject().GetComponent<engine::Text>();
    if (!text) return;
    const engine::Color c = Type == ContentType::Main ? TextColor : SecondaryTextColor;
    text->SetColor(Inverted ? Inverse(c) : c);
}

// --- ColorPick ---

void ColorPick::Start() {
    engine::Transform& me = GetTransform();
    for (int k = 0; k < me.ChildCount(); ++k) {
        engine::SceneObject& swatch = me.GetChild(k)->GetObject();
        if (auto* button = swatch.GetComponent<engine::Button>()) {
            // The listener tests its Ref before use, so a click that finds the picker gone does
            // nothing. k is captured by value, giving each button its own child index.
            engine::Ref<ColorPick> self = this;
            button->OnClick().AddListener([self, k] {
                if (self) self->ColorSelected(k);
            });
        }
        GetLog().Info("Index i " + std::to_string(k));
    }
    // -1 means no stored choice. The range test also drops an index kept from a longer row, and
    // the walls then keep the look the scene gave them.
    const int kept = GetRuntime().Store().GetInt(kStoreKey, -1);
    if (kept >= 0 && kept < me.ChildCount()) ColorSelected(kept);
}

void ColorPick::ColorSelected(int c) {
    GetLog().Info("Color Selected Index " + std::to_string(c));
    engine::Transform& me = GetTransform();
    // Both early returns come before any painting or storing, so a bad index or a swatch without
    // an image leaves the earlier choice in force.
    if (c < 0 || c >= me.ChildCount()) return;
    engine::SceneObject& swatch = me.GetChild(c)->GetObject();
    auto* image = swatch.GetComponent<engine::Image>();
    if (!image) return;
    const engine::Color color = image->GetColor();
    if (Wall) Wall->SetColor(color);
    if (Name) Name->SetText(swatch.Name());
    if (!WallRenderers.empty()) {
        // One material for every wall, made from the first wall's, so the walls change together.
        if (!paint_) {
            for (const auto& r : WallRenderers)
                if (r && r->SharedMaterial()) {
                    // Copied so that the material the wall came with is not recoloured. Later
                    // picks reuse paint_ instead of copying again.
                    paint_ = std::make_shared<engine::Material>(*r->SharedMaterial());
                    break;
                }
        }
        if (paint_) {
            paint_->SetColor(color);
            for (const auto& r : WallRenderers)
                if (r) r->SetSharedMaterial(paint_);
        }
    }
    GetRuntime().Store().SetInt(kStoreKey, c);
}

void ColorPick::ColorSelected() { GetLog().Info("Color Selected"); }

// --- ColorRandom, RandomTextures ---

void ColorRandom::Start() {
    auto* renderer = GetObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial()) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Separate statements fix the order of the draws; as arguments of one call their evaluation
    // order would be unspecified.
    const float r = unit(DressingRandom());
    const float g = unit(DressingRandom());
    const float b = unit(DressingRandom());
    auto own = std::make_shared<engine::Material>(*renderer->SharedMaterial());
    own->SetColor("_Color", engine::Color(r, g, b, 1.0f));
    renderer->SetSharedMaterial(own);
}

void RandomTextures::Start() { RandomTexturesOn(); }

void RandomTextures::RandomTexturesOn() {
    const std::shared_ptr<engine::Material> materials[4] = {Mat1, Mat2, Mat3, Mat4};
    // One draw, 0 to 3 inclusive, serves both meshes, so they match. An unset material in that
    // slot leaves both as they were.
    const int k = std::uniform_int_distribution<int>(0, 3)(DressingRandom());
    for (const auto& mesh : {Mesh1, Mesh2}) {
        if (!mesh) continue;
        if (auto* renderer = mesh->GetComponent<engine::MeshRenderer>())
            if (materials[k]) renderer->SetSharedMaterial(materials[k]);
    }
}

}  // namespace game
