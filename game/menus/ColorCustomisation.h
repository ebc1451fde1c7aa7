#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Material;
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

// One menu colour scheme.
struct UI_ColorBlock {
    engine::Color MainColor, SecondaryColor, TextColor, SecondaryTextColor;
};

// Keeps the chosen colour scheme in the store, every frame: four floats per colour under the
// colour's name followed by "R", "G", "B", "A".
class UI_ColorSelector : public engine::Behaviour {
  public:
    UI_ColorBlock SelectedColorBlock;

    void Update() override;
    void SetColorWithPrefix(const std::string& prefix, const engine::Color& color);
    void SetColor(int index);
};

// Colours its object's button, or else its image, and its text from the stored scheme, every frame
// after the scheme is stored (an absent key reads 0, so with no scheme stored all is transparent).
class UI_ColorApply : public engine::Behaviour {
  public:
    enum class ContentType { Main = 0, Secondary = 1 };
    ContentType Type = ContentType::Main;
    // Images and texts show the opposite colour (buttons ignore it).
    bool Inverted = false;
    engine::Color MainColor, SecondaryColor, TextColor, SecondaryTextColor;

    void LateUpdate() override;
    engine::Color GetColorWithPrefix(const std::string& prefix) const;
    void SetButtonColor();
    void SetImageColor();
    void SetTextColor();
    // (1 - r, 1 - g, 1 - b, a).
    static engine::Color Inverse(const engine::Color& color);
};

// A row of colour swatches (its children: each a button and an image, named after its colour) that
// paints `Wall`. Also paints the meshes of WallRenderers and keeps the choice under kStoreKey, so a
// room keeps its walls between visits.
class ColorPick : public engine::Behaviour {
  public:
    static constexpr const char* kStoreKey = "GarageWallColor";
    engine::Ref<engine::Image> Wall;
    engine::Ref<engine::Text> Name;
    std::vector<engine::Ref<engine::MeshRenderer>> WallRenderers;

    // Binds each swatch's button and shows the kept choice.
    void Start() override;
    void ColorSelected(int c);
    void ColorSelected();

  private:
    std::shared_ptr<engine::Material> paint_;
};

// Gives its object's mesh a random opaque colour on its first frame (its own copy of the material).
class ColorRandom : public engine::Behaviour {
  public:
    void Start() override;
};

// Dresses two meshes with one of four materials, drawn on the first frame.
class RandomTextures : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Mesh1, Mesh2;
    std::shared_ptr<engine::Material> Mat1, Mat2, Mat3, Mat4;

    void Start() override;
    void RandomTexturesOn();
};

}  // namespace game
