/*
 * Builds the company card for the menu and the screens behind it: the profile, the editor with its
 * two picture pickers, and the dialog that asks for a driver name. CompanyProfile creates them
 * under one root and stores the texts, images and panels in a game::CompanyInfo, whose methods the
 * buttons call. The screens start hidden, so only the card shows at first. Colours take a second
 * path: ColorSchemes lists the choices, KeepColorScheme puts the saved one in a
 * game::UI_ColorSelector, and the editor's swatches overwrite it there. KeepColorScheme also
 * serves other canvases, so it depends on nothing else built here.
 */
#include "content/scenes/CompanyProfile.h"

#include <functional>
#include <string>
#include <vector>

#include "content/VehicleTable.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/ProfileArt.h"
#include "content/scenes/SceneParts.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CompanyInfo.h"
#include "game/menus/OrientationLayout.h"
#include "game/ui/sound/SoundController.h"

namespace content::parts {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using widgets::Caption;
using widgets::Child;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kSoft(0.80f, 0.86f, 0.95f, 1.0f);
const Color kGold(1.0f, 0.84f, 0.25f, 1.0f);
const Color kCardColor(0.10f, 0.15f, 0.25f, 0.98f);
// The darker patch behind each number on the profile card.
const Color kWell(0.05f, 0.09f, 0.17f, 0.92f);
// The base under a scheme-coloured face: neutral, so every scheme sits on it.
const Color kBase(0.10f, 0.12f, 0.16f, 1.0f);
// Fractions of the parent, used as both anchor and pivot, so offsets from kTop run down with
// negative y and offsets from kBottom run up.
const Vector2 kCentre(0.5f, 0.5f), kTop(0.5f, 1.0f), kBottom(0.5f, 0.0f);

// A raised button whose face takes the scheme's colours.
engine::Button& SchemeButton(SceneObject& parent, const std::string& name, const std::string& caption, int size,
                             game::UI_ColorApply::ContentType type, std::function<void()> onClick) {
    // The face begins white; the type stored in UI_ColorApply says which scheme colour it is to
    // take. The button is returned so that the caller can place it.
    engine::Button& b = PushButton(parent, name, caption, size, kWhite, kBase, std::move(onClick));
    b.GetObject().AddComponent<game::UI_ColorApply>()->Type = type;
    return b;
}

// A dimmed cover with a card: one screen of the profile.
SceneObject& Screen(SceneObject& canvas, const std::string& name, Vector2 size, SceneObject*& card) {
    // The cover fills the canvas and keeps its raycast target on, so while a screen is up, taps
    // beside the card don't reach what lies underneath. The card comes back through the reference
    // parameter. CompanyProfile reuses one pointer for its three screens, so a screen's contents
    // must be added before the next call overwrites it.
    SceneObject& cover = Child(canvas, name);
    cover.AddComponent<engine::RectTransform>()->Stretch();
    cover.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    card = &Child(cover, name + "Card");
    Place(*card, kCentre, kCentre, Vector2(0.0f, 0.0f), size);
    Picture(*card, art::kCard, kCardColor);
    // The header strip in the scheme's main colour.
    SceneObject& strip = Child(*card, "Header");
    // Stretched over the card, then cut from below by the height less 14, which leaves a strip 14
    // high along the top: on a card 480 high it runs from 466 to 480. It relies on the card having
    // exactly the size passed in.
    strip.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, size.y - 14.0f), Vector2(0.0f, 0.0f));
    Picture(strip, art::kCard, kWhite).SetRaycastTarget(false);
    strip.AddComponent<game::UI_ColorApply>();
    return cover;
}

engine::Text& Title(SceneObject& card, const std::string& text) {
    SceneObject& title = Child(card, "Title");
    Place(title, kTop, kTop, Vector2(0.0f, -26.0f), Vector2(600.0f, 56.0f));
    return Caption(title, "Caption", text, 36, kGold);
}

engine::Text& Line(SceneObject& parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                   Vector2 position, Vector2 box, const Color& color, engine::TextAnchor align) {
    // The given name goes to the holder, while the text is made as "Caption" on it. The Text is
    // what gets returned, so CompanyInfo can keep it and change the wording later.
    SceneObject& o = Child(parent, name);
    Place(o, anchor, anchor, position, box);
    engine::Text& t = Caption(o, "Caption", text, size, color, false);
    t.SetAlignment(align);
    return t;
}

engine::Image& Framed(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position, float size,
                      const std::string& sprite) {
    // Two layers: a faint frame that can take taps and, inset by 6 on each side, the picture,
    // which can't. A size of 110 leaves 98 for the picture. The inner image is returned, so
    // changing its sprite leaves the frame alone; a caller who needs the frame has to look it up
    // by name.
    SceneObject& frame = Child(parent, name);
    Place(frame, anchor, anchor, position, Vector2(size, size));
    Picture(frame, art::kCard, Color(1.0f, 1.0f, 1.0f, 0.18f));
    SceneObject& picture = Child(frame, "Picture");
    picture.AddComponent<engine::RectTransform>()->Stretch(Vector2(6.0f, 6.0f), Vector2(-6.0f, -6.0f));
    engine::Image& image = Picture(picture, sprite.c_str(), kWhite, false);
    image.SetRaycastTarget(false);
    return image;
}

engine::InputField& NameField(SceneObject& parent, const std::string& name, const std::string& hint, Vector2 position) {
    SceneObject& o = Child(parent, name);
    Place(o, kTop, kTop, position, Vector2(420.0f, 64.0f));
    Picture(o, art::kCard, Color(0.93f, 0.95f, 0.98f, 1.0f));
    // The field sits on the object with the background, and both texts on it ignore raycasts, so a
    // tap anywhere in the box lands on the field.
    auto* field = o.AddComponent<engine::InputField>();
    SceneObject& text = Child(o, "Text");
    text.AddComponent<engine::RectTransform>()->Stretch(Vector2(18.0f, 0.0f), Vector2(-18.0f, 0.0f));
    auto* label = text.AddComponent<engine::Text>();
    label->SetFontSize(28);
    label->SetColor(Color(0.10f, 0.13f, 0.20f, 1.0f));
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetRaycastTarget(false);
    SceneObject& placeholder = Child(o, "Placeholder");
    // Same insets and alignment as the typed text, so the hint stands exactly where the first
    // letter will appear.
    placeholder.AddComponent<engine::RectTransform>()->Stretch(Vector2(18.0f, 0.0f), Vector2(-18.0f, 0.0f));
    auto* shown = placeholder.AddComponent<engine::Text>();
    shown->SetText(hint);
    shown->SetFontSize(26);
    shown->SetStyle(engine::FontStyle::Italic);
    shown->SetColor(Color(0.45f, 0.48f, 0.55f, 1.0f));
    shown->SetAlignment(engine::TextAnchor::MiddleLeft);
    shown->SetRaycastTarget(false);
    // The field learns of its two texts only here, once both exist: one shows what is typed, the
    // other the hint.
    field->SetTextComponent(label);
    field->SetPlaceholder(shown);
    // The limit comes from CompanyInfo, so the field and the code that handles the names share one
    // number.
    field->SetCharacterLimit(game::CompanyInfo::kNameLimit);
    field->SetContentType(engine::InputField::ContentType::Standard);
    return *field;
}

// Rings the picture a picker has on preview.
class PickerMarks : public engine::Behaviour {
  public:
    // Ring i belongs to option i, so rings have to be added in the order of the pictures.
    std::vector<engine::Ref<SceneObject>> Rings;
    std::function<int()> Picked;
    void Update() override {
        // Asked again each frame, so a ring follows the preview however it was changed. With 2
        // picked only ring 2 is on; -1, which also stands in when no function is set, turns them
        // all off.
        const int picked = Picked ? Picked() : -1;
        for (size_t i = 0; i < Rings.size(); ++i)
            if (Rings[i]) Rings[i]->SetActive(static_cast<int>(i) == picked);
    }
};

// A picker: a grid of pictures, each tapped to preview it, and CHOOSE to keep the previewed one.
SceneObject& Picker(SceneObject& parent, const std::string& name, const std::string& option,
                    const std::vector<std::string>& sprites, const std::function<void(int)>& pick,
                    std::function<int()> picked, const std::string& chooseName, std::function<void()> choose) {
    SceneObject& picker = Child(parent, name);
    // Leaves the top 90 of the card free, so the editor's title stays readable above an open
    // picker. On the editor's card, 560 high, the picker gets 470.
    picker.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, 0.0f), Vector2(0.0f, -90.0f));
    // Opaque: the logo picker opens over the editing form, which stays up behind it.
    Picture(picker, art::kCard, kCardColor);
    auto* marks = picker.AddComponent<PickerMarks>();
    marks->Picked = std::move(picked);
    const int columns = 3;
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Fills rows of three from the top left: picture 4 is column 1, row 1, and lands at x 0, y
        // -150. Cells are 128 wide at steps of 150 and 140, which leaves gaps of 22 and 12. Two
        // rows end 278 below the picker's top, clear of CHOOSE, which starts at 366; a third would
        // reach 418.
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        SceneObject& cell = Child(picker, option + std::to_string(i));
        Place(cell, kTop, kTop, Vector2(-150.0f + 150.0f * static_cast<float>(col), -10.0f - 140.0f * static_cast<float>(row)),
              Vector2(128.0f, 128.0f));
        // A child of the cell made before the picture, so it is drawn over the cell's backing but
        // under the picture. It sticks out 6 and the picture is inset by 8, so a gold band 14 wide
        // shows around the picked one.
        SceneObject& ring = Child(cell, "Picked");
        ring.AddComponent<engine::RectTransform>()->Stretch(Vector2(-6.0f, -6.0f), Vector2(6.0f, 6.0f));
        Picture(ring, art::kCard, kGold).SetRaycastTarget(false);
        marks->Rings.push_back(&ring);
        auto& back = Picture(cell, art::kCard, Color(1.0f, 1.0f, 1.0f, 0.12f));
        auto* button = cell.AddComponent<engine::Button>();
        button->SetTargetGraphic(&back);
        SceneObject& picture = Child(cell, "Picture");
        picture.AddComponent<engine::RectTransform>()->Stretch(Vector2(8.0f, 8.0f), Vector2(-8.0f, -8.0f));
        // Ring and picture both ignore raycasts, which leaves the cell's backing, the button's
        // graphic, to catch the tap.
        Picture(picture, sprites[i].c_str(), kWhite, false).SetRaycastTarget(false);
        const int index = static_cast<int>(i);
        // Each listener takes its own copy of pick, because the parameter refers to a function
        // object that only has to live as long as this call, and taps come later.
        button->OnClick().AddListener([pick, index] { pick(index); });
    }
    engine::Button& ok = SchemeButton(picker, chooseName, "CHOOSE", 28, game::UI_ColorApply::ContentType::Main, std::move(choose));
    Place(ok.GetObject(), kBottom, kBottom, Vector2(0.0f, 28.0f), Vector2(260.0f, 76.0f));
    // Hidden only after the children are in place; the caller stores the returned object in
    // CompanyInfo.
    picker.SetActive(false);
    return picker;
}

}  // namespace

const std::vector<game::UI_ColorBlock>& ColorSchemes() {
    // Built on the first call and kept, so the returned reference stays valid. The order matters
    // twice: the first entry is the default scheme, and the editor numbers its swatches by
    // position. Within an entry the colours are main, secondary, text and secondary text.
    static const std::vector<game::UI_ColorBlock> schemes = {
        // The game's own: depot orange on navy.
        {Color(1.0f, 0.62f, 0.12f, 1.0f), Color(0.22f, 0.36f, 0.58f, 1.0f), kWhite, kSoft},
        {Color(0.34f, 0.76f, 0.24f, 1.0f), Color(0.12f, 0.40f, 0.28f, 1.0f), kWhite, Color(0.82f, 0.95f, 0.84f, 1.0f)},
        {Color(0.90f, 0.28f, 0.30f, 1.0f), Color(0.46f, 0.20f, 0.44f, 1.0f), kWhite, Color(0.98f, 0.86f, 0.90f, 1.0f)},
        {Color(0.10f, 0.70f, 0.72f, 1.0f), Color(0.16f, 0.30f, 0.66f, 1.0f), kWhite, Color(0.82f, 0.94f, 0.98f, 1.0f)},
    };
    return schemes;
}

game::UI_ColorSelector& KeepColorScheme(SceneObject& root) {
    auto* selector = root.AddComponent<game::UI_ColorSelector>();
    engine::KeyValueStore& store = root.GetScene().GetRuntime().Store();
    // The default, kept when nothing has been saved yet.
    game::UI_ColorBlock scheme = ColorSchemes().front();
    // One key stands for the whole scheme: if MainColorR is there, sixteen floats are read, four
    // channels for each of four prefixes, such as SecondaryTextColorA. Code that saves a scheme
    // has to write them all under these names.
    if (store.HasKey("MainColorR")) {
        auto read = [&store](const std::string& prefix) {
            return Color(store.GetFloat(prefix + "R"), store.GetFloat(prefix + "G"), store.GetFloat(prefix + "B"),
                         store.GetFloat(prefix + "A"));
        };
        scheme = {read("MainColor"), read("SecondaryColor"), read("TextColor"), read("SecondaryTextColor")};
    }
    selector->SelectedColorBlock = scheme;
    return *selector;
}

SceneObject& CompanyProfile(SceneObject& canvas) {
    engine::Scene& scene = canvas.GetScene();
    engine::Runtime& runtime = scene.GetRuntime();
    art::EnsureMenuArt(runtime);
    // Both lists need at least one entry, since avatars[0] and logos[0] fill the pictures before a
    // choice is known. The same lists go to CompanyInfo and to the pickers, so an index means the
    // same picture in both.
    const std::vector<std::string> avatars = art::AvatarSprites(runtime);
    const std::vector<std::string> logos = art::LogoSprites(runtime);
    using Type = game::UI_ColorApply::ContentType;

    SceneObject& root = Child(canvas, "CompanyProfile");
    root.AddComponent<engine::RectTransform>()->Stretch();
    auto* info = root.AddComponent<game::CompanyInfo>();
    info->Avatar_Sprites = avatars;
    info->Logo_Sprites = logos;
    // Prices are added in table order, so a price's index is the vehicle's index in the table.
    for (const VehicleRecord& v : LoadVehicleTable(runtime)) info->VehiclePrices.push_back(v.Price);
    info->sound = SharedClickSound(scene);
    // Put on the root before the first scheme-coloured widget is made under it.
    game::UI_ColorSelector& selector = KeepColorScheme(root);
    engine::Ref<game::CompanyInfo> self = info;
    // Wraps a CompanyInfo method as a click handler that does nothing once the component is gone.
    auto call = [self](void (game::CompanyInfo::*op)()) {
        return [self, op] {
            if (self) (self.Get()->*op)();
        };
    };

    // ---- The card on the menu: avatar, logo and the two names; a tap opens the profile ----
    SceneObject& cardObject = Child(root, "CompanyCard");
    const Vector2 cardSize(330.0f, 74.0f);
    engine::Ref<engine::RectTransform> cardRect =
        Place(cardObject, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(24.0f, -98.0f), cardSize);
    // On an upright menu the balance chips stack at the top left: the card goes under the title.
    if (auto* layout = canvas.GetComponent<game::OrientationLayout>()) {
        layout->Landscape.push_back({cardRect, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(24.0f, -98.0f), cardSize});
        layout->Portrait.push_back({cardRect, kTop, kTop, Vector2(0.0f, -350.0f), cardSize});
    }
    auto& cardBack = Picture(cardObject, art::kCard, Color(0.02f, 0.06f, 0.14f, 0.72f));
    auto* cardButton = cardObject.AddComponent<engine::Button>();
    cardButton->SetTargetGraphic(&cardBack);
    cardButton->OnClick().AddListener(call(&game::CompanyInfo::CompanyProfilePressed));
    info->DriverAvatarInMM = &Framed(cardObject, "CardAvatar", Vector2(0.0f, 0.5f), Vector2(8.0f, 0.0f), 62.0f, avatars[0]);
    info->LogoImageInMM = &Framed(cardObject, "CardLogo", Vector2(1.0f, 0.5f), Vector2(-8.0f, 0.0f), 62.0f, logos[0]);
    // The text column fits between the two pictures: the avatar ends at 8 + 62 = 70, the text runs
    // from 80 to 250, and the logo begins at 330 - 8 - 62 = 260.
    info->CompanyNameInMM = &Line(cardObject, "CardCompanyName", "", 22, Vector2(0.0f, 0.5f), Vector2(80.0f, 14.0f),
                                  Vector2(170.0f, 30.0f), kWhite, engine::TextAnchor::MiddleLeft);
    info->OwnerNameInMM = &Line(cardObject, "CardDriverName", "", 18, Vector2(0.0f, 0.5f), Vector2(80.0f, -16.0f),
                                Vector2(170.0f, 26.0f), kSoft, engine::TextAnchor::MiddleLeft);

    // ---- The profile: the company, its driver and its numbers ----
    SceneObject* card = nullptr;
    SceneObject& profile = Screen(root, "CompanyProfilePanel", Vector2(760.0f, 480.0f), card);
    Title(*card, "YOUR COMPANY");
    info->CompanyLogo = &Framed(*card, "ProfileLogo", kTop, Vector2(-250.0f, -100.0f), 150.0f, logos[0]);
    info->DriverAvatar = &Framed(*card, "ProfileAvatar", kTop, Vector2(-250.0f, -262.0f), 110.0f, avatars[0]);
    info->CompanyName = &Line(*card, "ProfileCompanyName", "", 34, kTop, Vector2(90.0f, -120.0f), Vector2(460.0f, 48.0f),
                              kWhite, engine::TextAnchor::MiddleLeft);
    info->OwnerName = &Line(*card, "ProfileDriverName", "", 26, kTop, Vector2(90.0f, -168.0f), Vector2(460.0f, 40.0f),
                            kSoft, engine::TextAnchor::MiddleLeft);
    const char* stats[3][2] = {{"ProfileTotalVehicles", "VEHICLES"}, {"ProfileTotalLevels", "LEVELS"}, {"ProfileTotalIncome", "INCOME"}};
    // Pointers to the Ref members, in the order of the stats table, so that the loop can create
    // each text and store it in the matching field. Reordering one array means reordering the
    // other.
    engine::Ref<engine::Text>* statTexts[3] = {&info->TotalVehicles, &info->TotalLevels, &info->TotalIncome};
    for (int i = 0; i < 3; ++i) {
        SceneObject& chip = Child(*card, std::string(stats[i][0]) + "Chip");
        // The chips are 140 wide with centres at -30, 120 and 270, so 10 stays free between them
        // and the last ends at 340, inside the card's half width of 380.
        Place(chip, kTop, kTop, Vector2(-30.0f + 150.0f * static_cast<float>(i), -230.0f), Vector2(140.0f, 90.0f));
        Picture(chip, art::kCard, kWell).SetRaycastTarget(false);
        Line(chip, "Caption", stats[i][1], 16, kTop, Vector2(0.0f, -10.0f), Vector2(130.0f, 24.0f), kSoft,
             engine::TextAnchor::MiddleCenter);
        *statTexts[i] = &Line(chip, stats[i][0], "0", 28, kBottom, Vector2(0.0f, 10.0f), Vector2(130.0f, 36.0f), kWhite,
                              engine::TextAnchor::MiddleCenter);
    }
    engine::Button& edit = SchemeButton(*card, "CompanyEditButton", "EDIT", 28, Type::Main, call(&game::CompanyInfo::EditButtonPressed));
    Place(edit.GetObject(), kBottom, kBottom, Vector2(-140.0f, 28.0f), Vector2(240.0f, 76.0f));
    engine::Button& close = SchemeButton(*card, "CompanyProfileCloseButton", "CLOSE", 28, Type::Secondary,
                                         call(&game::CompanyInfo::closeCompanyScreen));
    Place(close.GetObject(), kBottom, kBottom, Vector2(140.0f, 28.0f), Vector2(240.0f, 76.0f));
    profile.SetActive(false);
    info->Profile = &profile;

    // ---- The editor: names, pictures and the colour scheme ----
    SceneObject& editor = Screen(root, "CompanyEditScreen", Vector2(800.0f, 560.0f), card);
    Title(*card, "SET UP YOUR COMPANY");
    // The form is its own object inside the card, so it can be hidden through MainEditingInfo
    // while the title and the pickers, which are outside it, are left alone.
    SceneObject& form = Child(*card, "CompanyEditForm");
    form.AddComponent<engine::RectTransform>()->Stretch();
    Line(form, "CompanyNameLabel", "COMPANY", 18, kTop, Vector2(-20.0f, -96.0f), Vector2(420.0f, 24.0f), kSoft,
         engine::TextAnchor::MiddleLeft);
    info->companyName = &NameField(form, "CompanyNameField", "Your company's name", Vector2(-20.0f, -120.0f));
    Line(form, "DriverNameLabel", "DRIVER", 18, kTop, Vector2(-20.0f, -196.0f), Vector2(420.0f, 24.0f), kSoft,
         engine::TextAnchor::MiddleLeft);
    info->DriverName = &NameField(form, "DriverNameField", "Your name", Vector2(-20.0f, -220.0f));
    // The text handed over by the event is ignored, as the CompanyInfo methods take no argument.
    info->companyName->OnEndEdit().AddListener([self](const std::string&) {
        if (self) self->OnEndEditString_CompanyName();
    });
    info->DriverName->OnEndEdit().AddListener([self](const std::string&) {
        if (self) self->OnEndEditString_DriverName();
    });
    // The previewed pictures; a tap opens their picker.
    info->Avatar = &Framed(form, "AvatarPreview", kTop, Vector2(290.0f, -96.0f), 110.0f, avatars[0]);
    info->Logo = &Framed(form, "LogoPreview", kTop, Vector2(290.0f, -222.0f), 110.0f, logos[0]);
    for (const auto& [name, op] : {std::pair{"AvatarPreview", &game::CompanyInfo::AvatarSelectionButtonPressed},
                                   std::pair{"LogoPreview", &game::CompanyInfo::LogoSelectionButtonPressed}}) {
        // Framed returned the inner pictures, so the frames are found by name, and the names here
        // must stay equal to the ones passed to Framed above. The button goes on the frame because
        // the inner picture ignores raycasts.
        engine::Transform* found = form.GetTransform().Find(name);
        auto* button = found->GetObject().AddComponent<engine::Button>();
        button->SetTargetGraphic(found->GetObject().GetComponent<engine::Image>());
        button->OnClick().AddListener(call(op));
    }
    Line(form, "ColorSchemeLabel", "COLOURS", 18, kTop, Vector2(-20.0f, -306.0f), Vector2(420.0f, 24.0f), kSoft,
         engine::TextAnchor::MiddleLeft);
    engine::Ref<game::UI_ColorSelector> selectorRef = &selector;
    for (size_t i = 0; i < ColorSchemes().size(); ++i) {
        // A copy, which the click handler below then keeps for itself.
        const game::UI_ColorBlock block = ColorSchemes()[i];
        SceneObject& swatch = Child(form, "ColorScheme" + std::to_string(i));
        // Four swatches at x -185, -75, 35 and 145 are centred on -20, the same middle as the name
        // fields, and the first starts at their left edge, -230. A fifth would be centred at 255.
        Place(swatch, kTop, kTop, Vector2(-185.0f + 110.0f * static_cast<float>(i), -336.0f), Vector2(90.0f, 64.0f));
        auto& back = Picture(swatch, art::kCard, block.SecondaryColor);
        auto* button = swatch.AddComponent<engine::Button>();
        button->SetTargetGraphic(&back);
        SceneObject& dot = Child(swatch, "Main");
        // On a swatch of 90 by 64 this leaves a patch of 38 by 40 on the left in the main colour,
        // with the secondary colour showing around it.
        dot.AddComponent<engine::RectTransform>()->Stretch(Vector2(12.0f, 12.0f), Vector2(-40.0f, -12.0f));
        Picture(dot, art::kCard, block.MainColor).SetRaycastTarget(false);
        button->OnClick().AddListener([selectorRef, block] {
            // A tap changes only the selector's current block; nothing is written to the store by
            // this handler.
            if (selectorRef) selectorRef->SelectedColorBlock = block;
        });
    }
    // SAVE runs CompanyInfo::Close, so saving and leaving the editor go through one method.
    engine::Button& save = SchemeButton(form, "CompanySaveButton", "SAVE", 30, Type::Main, call(&game::CompanyInfo::Close));
    Place(save.GetObject(), kBottom, kBottom, Vector2(0.0f, 28.0f), Vector2(280.0f, 76.0f));
    info->MainEditingInfo = &form;

    // The pickers hang on the card and are made after the form, so an open one covers it. A tap
    // calls SelectAvatar, and the ring then follows selectedAvatar, so the highlight shows what
    // CompanyInfo holds and not what was last tapped. If the component is gone, -1 clears the
    // rings.
    info->AvatarSelection = &Picker(
        *card, "AvatarSelection", "AvatarOption", avatars,
        [self](int i) {
            if (self) self->SelectAvatar(i);
        },
        [self] { return self ? self->selectedAvatar : -1; }, "ChooseAvatarButton", call(&game::CompanyInfo::ChooseAvatar));
    info->LogoSelection = &Picker(
        *card, "LogoSelection", "LogoOption", logos,
        [self](int i) {
            if (self) self->SelectLogo(i);
        },
        [self] { return self ? self->selectedLogo : -1; }, "ChooseLogoButton", call(&game::CompanyInfo::ChooseLogo));
    editor.SetActive(false);
    info->EditScreen = &editor;

    // ---- Closing without a driver name asks for one ----
    SceneObject& dialog = Screen(root, "DriverNameDialog", Vector2(560.0f, 300.0f), card);
    Line(*card, "DriverNameDialogText", "Every company needs a driver.\nType your name to go on.", 28,
         kTop, Vector2(0.0f, -40.0f), Vector2(500.0f, 120.0f), kWhite, engine::TextAnchor::MiddleCenter);
    engine::Ref<SceneObject> dialogRef = &dialog;
    engine::Button& ok = SchemeButton(*card, "DriverNameDialogOkButton", "OK", 28, Type::Main, [dialogRef] {
        // OK only hides the dialog; it doesn't touch the editor or the names.
        if (dialogRef) dialogRef->SetActive(false);
    });
    Place(ok.GetObject(), kBottom, kBottom, Vector2(0.0f, 28.0f), Vector2(220.0f, 76.0f));
    dialog.SetActive(false);
    info->Dialog = &dialog;

    // The root stays active, since it carries CompanyInfo and the card; only the screens inside it
    // were switched off.
    return root;
}

}  // namespace content::parts
