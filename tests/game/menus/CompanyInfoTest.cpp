/*
 * Checks the company profile, the stored colour scheme and the random dressing of menu scenes. The
 * profile tests build a full set of panels, pictures, labels and fields in code, fill the store
 * first where saved values matter, and run a frame so that Start reads them. From there the public
 * handlers are called as buttons would call them, and the results are checked in both the store
 * and the widgets. Labels on the editor change at once, while those ending in InMM are checked a
 * frame later. The colour tests pass data through the store or through shared materials in the
 * same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ColorCustomisation.h"
#include "game/menus/CompanyInfo.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;
using game::CompanyInfo;

class CompanyInfoTest : public testing_support::ShellFixture {
  protected:
    SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
        return ActiveScene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // Builds a field with its text and placeholder as child objects and gives it the profile's own
    // name limit, so typed text is cut by the field before any handler sees it.
    InputField* Field(const std::string& name) {
        SceneObject* o = Make(name);
        o->AddComponent<RectTransform>();
        auto* field = o->AddComponent<InputField>();
        field->SetTextComponent(Make("Text", o)->AddComponent<Text>());
        field->SetPlaceholder(Make("Placeholder", o)->AddComponent<Text>());
        field->SetCharacterLimit(CompanyInfo::kNameLimit);
        return field;
    }
    // The profile with every panel, picker and text it drives; its Start runs on the next frame.
    CompanyInfo& Build() {
        auto* info = Make("CompanyProfile")->AddComponent<CompanyInfo>();
        info->Avatar_Sprites = {"Avatar0", "Avatar1", "Avatar2"};
        info->Logo_Sprites = {"Logo0", "Logo1", "Logo2", "Logo3"};
        // The loop goes over the addresses of the members, so each pointer is filled in place.
        // Panels start hidden, which means a panel found open later was opened by the profile.
        for (auto* panel : {&info->EditScreen, &info->Profile, &info->LogoSelection, &info->AvatarSelection,
                            &info->MainEditingInfo, &info->SettingDailogue, &info->Dialog}) {
            *panel = Make("Panel");
            (*panel)->SetActive(false);
        }
        for (auto* image : {&info->DriverAvatar, &info->CompanyLogo, &info->Logo, &info->Avatar, &info->DriverAvatarInMM,
                            &info->LogoImageInMM})
            *image = Make("Picture")->AddComponent<Image>();
        for (auto* text : {&info->OwnerName, &info->CompanyName, &info->TotalVehicles, &info->TotalLevels,
                           &info->TotalIncome, &info->CompanyNameInMM, &info->OwnerNameInMM})
            *text = Make("Label")->AddComponent<Text>();
        info->companyName = Field("CompanyNameField");
        info->DriverName = Field("DriverNameField");
        return *info;
    }
    KeyValueStore& Store() { return Rt().Store(); }
};

TEST_F(CompanyInfoTest, TheEditorOpensByItselfUntilADriverNameIsKept) {
    struct Row {
        const char* what;
        bool hasKey;
        const char* driver;
        bool editorOpens;
    };
    // stored "DriverName" → editor open on the first frame
    const Row rows[] = {{"fresh install → opens", false, "", true},
                        {"a saved empty name → still opens", true, "", true},
                        {"a saved name → stays shut", true, "Ada", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts a new runtime and fills the store before building the profile, because
        // the profile reads its saved values when Start runs.
        Restart(testing_support::TestRuntimeOptions());
        // The first row leaves the key out, and the second stores an empty name. Both must open
        // the editor, so the test is whether the name has text, not whether the key exists.
        if (row.hasKey) Store().SetString("DriverName", row.driver);
        Store().SetInt("TotalLevels", 10);
        Store().SetInt("TotalCoins", 4200);
        Store().SetInt("Vehicle2", 1);
        CompanyInfo& info = Build();
        // Of the three vehicles one costs 0 and one has a stored purchase. The third has neither
        // and must not be counted, which gives the total of 2.
        info.VehiclePrices = {0, 15000, 40000};
        RunFrames(1);
        EXPECT_EQ(info.EditScreen->ActiveSelf(), row.editorOpens);
        EXPECT_EQ(info.OwnerName->GetText(), row.driver);
        EXPECT_EQ(info.TotalLevels->GetText(), "10");
        EXPECT_EQ(info.TotalIncome->GetText(), "4200");
        EXPECT_EQ(info.TotalVehicles->GetText(), "2");  // the free one and the one bought
        EXPECT_EQ(info.DriverAvatarInMM->Sprite(), "Avatar0");
        EXPECT_EQ(info.LogoImageInMM->Sprite(), "Logo0");
    }
}

TEST_F(CompanyInfoTest, TypedNamesAreKeptCutToTheLimitAndCloseAsksUntilADriverExists) {
    CompanyInfo& info = Build();
    RunFrames(1);
    ASSERT_TRUE(info.EditScreen->ActiveSelf());
    // The handlers are attached here as a scene would attach them, so EnterText reaches them
    // through the field's end-edit event.
    info.companyName->OnEndEdit().AddListener([&info](const std::string&) { info.OnEndEditString_CompanyName(); });
    info.DriverName->OnEndEdit().AddListener([&info](const std::string&) { info.OnEndEditString_DriverName(); });

    ASSERT_TRUE(info.DriverName->EnterText("Ada"));
    // This changes the text without raising the event, so the handler is called by hand on the
    // next line.
    info.DriverName->SetTextWithoutNotify("");  // erased again
    info.OnEndEditString_DriverName();
    EXPECT_TRUE(Store().HasKey("DriverName"));
    // The default "x" would show if the key were missing, so this proves that the empty name
    // itself was stored over "Ada".
    EXPECT_EQ(Store().GetString("DriverName", "x"), "");
    // With no driver name, Close shows the dialogue and leaves the editor open.
    info.Close();
    EXPECT_TRUE(info.Dialog->ActiveSelf());
    EXPECT_TRUE(info.EditScreen->ActiveSelf());

    ASSERT_TRUE(info.companyName->EnterText("Northern Parcel Haulage Company Ltd"));
    // "Northern" is 8 characters, "Parcel" ends at 15, and a space and "Ha" bring it to 18, where
    // the cut falls.
    EXPECT_EQ(Store().GetString("CompanyName"), "Northern Parcel Ha");  // kNameLimit characters
    EXPECT_TRUE(Logged().Contains("On end edit string company name"));
    // A name set some other way than typing is cut when kept.
    info.DriverName->SetTextWithoutNotify("Bartholomew Featherstonehaugh");
    info.OnEndEditString_DriverName();
    EXPECT_EQ(Store().GetString("DriverName"), "Bartholomew Feathe");
    // The dialogue from the first attempt is hidden by hand, so finding it hidden after the next
    // Close shows that it was not opened again.
    info.Dialog->SetActive(false);
    info.Close();
    EXPECT_FALSE(info.Dialog->ActiveSelf());
    EXPECT_FALSE(info.EditScreen->ActiveSelf());
    EXPECT_EQ(info.OwnerName->GetText(), "Bartholomew Feathe");
    EXPECT_EQ(info.CompanyName->GetText(), "Northern Parcel Ha");
    // The two InMM labels are checked after a frame, whereas the labels above must already be
    // right when Close returns.
    RunFrames(1);
    EXPECT_EQ(info.CompanyNameInMM->GetText(), "Northern Parcel Ha");
    EXPECT_EQ(info.OwnerNameInMM->GetText(), "Bartholomew Feathe");
    // The result has 18 characters but 20 bytes in UTF-8, since "ë" and "Ł" take two bytes each.
    // Cutting at 18 bytes would lose the last two letters.
    EXPECT_EQ(CompanyInfo::Limited("Zoë Łukasiewicz-Brown"), "Zoë Łukasiewicz-Br");  // characters, not bytes
}

TEST_F(CompanyInfoTest, APickersChoiceIsKeptOnlyOnceConfirmed) {
    Store().SetString("DriverName", "Ada");
    Store().SetInt("SelectedLogo", 1);
    Store().SetInt("SelectedAvatar", 9);  // past the pictures: read as 0, with a warning
    CompanyInfo& info = Build();
    RunFrames(1);
    EXPECT_TRUE(Logged().ContainsFragment("SelectedAvatar", LogLevel::Warning));
    EXPECT_EQ(info.Avatar->Sprite(), "Avatar0");
    EXPECT_EQ(info.CompanyLogo->Sprite(), "Logo1");

    // This opens the editor straight at the logo picker, so the main editing panel must be hidden
    // while the picker is up.
    info.MM_LogoSelectionButtonPressed();
    EXPECT_TRUE(info.EditScreen->ActiveSelf());
    EXPECT_TRUE(info.LogoSelection->ActiveSelf());
    EXPECT_FALSE(info.MainEditingInfo->ActiveSelf());
    // The choice lives in selectedLogo and the preview picture until it is confirmed; the store
    // still holds 1.
    info.SelectLogo(3);
    EXPECT_EQ(info.Logo->Sprite(), "Logo3");  // the preview follows at once
    info.SelectLogo(8);                        // no such logo: ignored
    EXPECT_EQ(info.selectedLogo, 3);
    info.Close();  // left without choosing
    // Leaving through Close drops the unconfirmed 3, and the pictures outside the picker stay at
    // the stored logo.
    EXPECT_EQ(Store().GetInt("SelectedLogo", -1), 1);
    EXPECT_EQ(info.CompanyLogo->Sprite(), "Logo1");
    RunFrames(1);
    EXPECT_EQ(info.LogoImageInMM->Sprite(), "Logo1");

    info.AvatarSelectionButtonPressed();
    EXPECT_TRUE(info.AvatarSelection->ActiveSelf());
    // Opening one picker must leave the other shut, as both belong to the same editor.
    EXPECT_FALSE(info.LogoSelection->ActiveSelf());
    info.SelectAvatar(2);
    // Confirming writes the index to the store and returns to the main editing panel, unlike Close
    // above.
    info.ChooseAvatar();
    EXPECT_EQ(Store().GetInt("SelectedAvatar", -1), 2);
    EXPECT_TRUE(info.MainEditingInfo->ActiveSelf());
    EXPECT_FALSE(info.AvatarSelection->ActiveSelf());
    RunFrames(1);
    EXPECT_EQ(info.DriverAvatarInMM->Sprite(), "Avatar2");
}

TEST_F(CompanyInfoTest, TheColourSchemeIsStoredAndAppliedToButtonsImagesAndTexts) {
    // Red, green and blue are each taken from 1, so 0.2 becomes 0.8 and 0.4 becomes 0.6, while
    // alpha keeps its 0.5.
    EXPECT_TRUE((game::UI_ColorApply::Inverse(Color(0.2f, 0.4f, 0.6f, 0.5f)) == Color(0.8f, 0.6f, 0.4f, 0.5f)));
    SceneObject* plain = Make("Plain");
    auto* plainImage = plain->AddComponent<Image>();
    plain->AddComponent<game::UI_ColorApply>();
    RunFrames(1);
    EXPECT_TRUE((plainImage->GetColor() == Color(0.0f, 0.0f, 0.0f, 0.0f)));  // nothing stored: transparent black

    const game::UI_ColorBlock scheme{Color(0.2f, 0.4f, 0.6f, 0.5f), Color(0.9f, 0.1f, 0.1f, 1.0f),
                                     Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.1f, 0.1f, 0.1f, 1.0f)};
    // The selector writes the scheme to the store, and the appliers below take their colours from
    // there without any link to the selector.
    Make("Scheme")->AddComponent<game::UI_ColorSelector>()->SelectedColorBlock = scheme;
    SceneObject* inverted = Make("Inverted");
    auto* invertedImage = inverted->AddComponent<Image>();
    inverted->AddComponent<game::UI_ColorApply>()->Inverted = true;
    SceneObject* second = Make("SecondaryLabel");
    auto* secondText = second->AddComponent<Text>();
    second->AddComponent<game::UI_ColorApply>()->Type = game::UI_ColorApply::ContentType::Secondary;
    SceneObject* buttonObject = Make("Button");
    auto* face = buttonObject->AddComponent<Image>();
    face->SetColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
    auto* button = buttonObject->AddComponent<Button>();
    ColorBlock before = button->Colors();
    // The disabled colour and fade time get unusual values, so the checks at the end can tell that
    // they were kept and not reset to defaults.
    before.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.25f);
    before.fadeDuration = 0.3f;
    button->SetColors(before);
    buttonObject->AddComponent<game::UI_ColorApply>()->Type = game::UI_ColorApply::ContentType::Secondary;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Store().GetFloat("MainColorB", -1.0f), 0.6f);
    EXPECT_FLOAT_EQ(Store().GetFloat("SecondaryTextColorA", -1.0f), 1.0f);
    // This image was already painted transparent black in the first frame, so its applier has to
    // pick up a scheme stored later.
    EXPECT_TRUE((plainImage->GetColor() == scheme.MainColor));
    EXPECT_TRUE((invertedImage->GetColor() == Color(0.8f, 0.6f, 0.4f, 0.5f)));
    EXPECT_TRUE((secondText->GetColor() == scheme.SecondaryTextColor));
    const ColorBlock after = button->Colors();
    EXPECT_TRUE((after.normalColor == scheme.SecondaryColor));
    EXPECT_TRUE((after.highlightedColor == scheme.SecondaryColor));
    // A secondary button turns to the main colour when pressed, while its normal and highlighted
    // states share the secondary colour.
    EXPECT_TRUE((after.pressedColor == scheme.MainColor));
    EXPECT_TRUE((after.disabledColor == before.disabledColor));
    EXPECT_FLOAT_EQ(after.fadeDuration, 0.3f);
    EXPECT_TRUE((face->GetColor() == Color(0.3f, 0.3f, 0.3f, 1.0f)));  // a button's image keeps its own colour
}

TEST_F(CompanyInfoTest, WallSwatchesPaintTheWallAndDressingDrawsOwnColoursAndOneOfFourMaterials) {
    // A picker with three swatches, each named after its colour.
    SceneObject* row = Make("Swatches");
    const Color paints[3] = {Color(0.2f, 0.2f, 0.3f, 1.0f), Color(0.6f, 0.2f, 0.1f, 1.0f), Color(0.1f, 0.4f, 0.2f, 1.0f)};
    const char* names[3] = {"Slate", "Brick", "Forest"};
    // The swatches are made before the picker is added, and their order under the row gives the
    // index: Slate 0, Brick 1, Forest 2.
    for (int k = 0; k < 3; ++k) {
        SceneObject* swatch = Make(names[k], row);
        swatch->AddComponent<Image>()->SetColor(paints[k]);
        swatch->AddComponent<Button>();
    }
    auto* pick = row->AddComponent<game::ColorPick>();
    pick->Wall = Make("Wall")->AddComponent<Image>();
    pick->Name = Make("WallName")->AddComponent<Text>();
    // The picker has to run a frame before the click, because that is when it goes over its
    // swatches; the logged index 2 is the last of three.
    RunFrames(1);
    EXPECT_TRUE(Logged().Contains("Index i 2"));
    row->GetTransform().GetChild(1)->GetObject().GetComponent<Button>()->Click();
    EXPECT_TRUE(Logged().Contains("Color Selected Index 1"));
    EXPECT_TRUE((pick->Wall->GetColor() == paints[1]));
    EXPECT_EQ(pick->Name->GetText(), "Brick");
    pick->ColorSelected(7);  // no such swatch: nothing changes
    EXPECT_EQ(pick->Name->GetText(), "Brick");

    // One half-transparent grey material is shared by three crates, so a crate that painted it
    // directly would change the others and fail the check on its red value.
    auto shared = std::make_shared<Material>();
    shared->SetColor(Color(0.5f, 0.5f, 0.5f, 0.5f));
    std::vector<MeshRenderer*> dressed;
    for (int i = 0; i < 3; ++i) {
        SceneObject* box = Make("Crate");
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
        box->AddComponent<game::ColorRandom>();
        dressed.push_back(box->GetComponent<MeshRenderer>());
    }
    // The pick is random, so the test asks that both meshes carry the same material and that it is
    // one of these four, without saying which.
    const std::shared_ptr<Material> mats[4] = {std::make_shared<Material>(), std::make_shared<Material>(),
                                               std::make_shared<Material>(), std::make_shared<Material>()};
    auto* textures = Make("Dressing")->AddComponent<game::RandomTextures>();
    textures->Mesh1 = Make("Mesh1");
    textures->Mesh2 = Make("Mesh2");
    textures->Mesh1->AddComponent<MeshRenderer>();
    textures->Mesh2->AddComponent<MeshRenderer>();
    textures->Mat1 = mats[0];
    textures->Mat2 = mats[1];
    textures->Mat3 = mats[2];
    textures->Mat4 = mats[3];
    RunFrames(1);
    for (MeshRenderer* r : dressed) {
        EXPECT_NE(r->SharedMaterial(), shared);  // its own copy: the shared one keeps its colour
        // The shared material has an alpha of 0.5, so a value of 1 shows that the drawn colour is
        // fully opaque.
        EXPECT_FLOAT_EQ(r->SharedMaterial()->GetColor("_Color").a, 1.0f);
    }
    EXPECT_FLOAT_EQ(shared->GetColor("_Color").r, 0.5f);
    const auto first = textures->Mesh1->GetComponent<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(first, textures->Mesh2->GetComponent<MeshRenderer>()->SharedMaterial());
    EXPECT_NE(std::find(std::begin(mats), std::end(mats), first), std::end(mats));
}
