/*
 * Edits and shows the company's names, avatar and logo, with the store as the link between its
 * screens. A picture pick is held in selectedAvatar or selectedLogo until a Choose method stores
 * it, while a name is stored when its field ends editing. Update copies the stored values to the
 * main menu's card every frame, so the card needs no notice of a change; the panel is refilled by
 * RememberCompanyInfo and Close.
 */
#include "game/menus/CompanyInfo.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/ui/sound/SoundController.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}
}  // namespace

// Counts code points, not bytes, so the cut cannot split a letter: 20 two-byte letters (40 bytes)
// become 18 letters (36 bytes). A name within the limit is returned without being encoded again.
std::string CompanyInfo::Limited(const std::string& name) {
    std::vector<uint32_t> points = engine::Utf8::Decode(name);
    if (points.size() <= static_cast<size_t>(kNameLimit)) return name;
    points.resize(static_cast<size_t>(kNameLimit));
    return engine::Utf8::Encode(points);
}

// Only reads, so a bad index stays in the store. The answer is 0 even for an empty list, which
// ShowSprite's own range test turns into no change.
int CompanyInfo::StoredIndex(const char* key, const std::vector<std::string>& sprites) const {
    const int stored = GetRuntime().Store().GetInt(key, 0);
    if (stored >= 0 && stored < static_cast<int>(sprites.size())) return stored;
    return 0;
}

bool CompanyInfo::HasDriver() const {
    engine::KeyValueStore& store = GetRuntime().Store();
    return store.HasKey(kDriverNameKey) && !store.GetString(kDriverNameKey).empty();
}

void CompanyInfo::Click() {
    if (sound) sound->ButtonClick();
}

void CompanyInfo::ShowSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites,
                             int index) const {
    if (image && index >= 0 && index < static_cast<int>(sprites.size()))
        image->SetSprite(sprites[static_cast<size_t>(index)]);
}

void CompanyInfo::Start() {
    engine::KeyValueStore& store = GetRuntime().Store();
    // The warning is given here, once, because StoredIndex runs every frame from Update and would
    // flood the log.
    for (const auto& [key, sprites] : {std::pair{kSelectedAvatarKey, &Avatar_Sprites}, std::pair{kSelectedLogoKey, &Logo_Sprites}}) {
        const int stored = store.GetInt(key, 0);
        if (stored < 0 || stored >= static_cast<int>(sprites->size()))
            GetLog().Warning(std::string("Stored ") + key + " " + std::to_string(stored) + " is not a picture; showing 0");
    }
    // A stored empty driver name is no driver: the editor opens as on a fresh install.
    if (store.HasKey(kDriverNameKey)) RememberCompanyInfo();
    if (!HasDriver()) SetActive(EditScreen, true);
    CompanyStats();
}

void CompanyInfo::Update() {
    engine::KeyValueStore& store = GetRuntime().Store();
    // Reads the store rather than selectedAvatar and selectedLogo, so a picture that is only being
    // previewed does not reach the card.
    ShowSprite(DriverAvatarInMM, Avatar_Sprites, StoredIndex(kSelectedAvatarKey, Avatar_Sprites));
    ShowSprite(LogoImageInMM, Logo_Sprites, StoredIndex(kSelectedLogoKey, Logo_Sprites));
    SetText(CompanyNameInMM, store.GetString(kCompanyNameKey));
    SetText(OwnerNameInMM, store.GetString(kDriverNameKey));
}

void CompanyInfo::RememberCompanyInfo() {
    engine::KeyValueStore& store = GetRuntime().Store();
    SetText(CompanyName, store.GetString(kCompanyNameKey));
    SetText(OwnerName, store.GetString(kDriverNameKey));
    // Seeds the pending pick from the store, so choosing without touching a picture keeps the
    // current one. A bad stored index is replaced by 0 at that point.
    selectedAvatar = StoredIndex(kSelectedAvatarKey, Avatar_Sprites);
    ShowSprite(DriverAvatar, Avatar_Sprites, selectedAvatar);
    ShowSprite(Avatar, Avatar_Sprites, selectedAvatar);
    selectedLogo = StoredIndex(kSelectedLogoKey, Logo_Sprites);
    ShowSprite(CompanyLogo, Logo_Sprites, selectedLogo);
    ShowSprite(Logo, Logo_Sprites, selectedLogo);
    auto placeholder = [](const engine::Ref<engine::InputField>& field, const std::string& text) {
        if (!field) return;
        // The cast gives null for a placeholder of another kind or for none, and the field is then
        // left as it is.
        if (auto* shown = dynamic_cast<engine::Text*>(field->Placeholder())) shown->SetText(text);
    };
    if (store.HasKey(kCompanyNameKey)) placeholder(companyName, store.GetString(kCompanyNameKey));
    if (store.HasKey(kDriverNameKey)) placeholder(DriverName, store.GetString(kDriverNameKey));
}

void CompanyInfo::CompanyStats() {
    engine::KeyValueStore& store = GetRuntime().Store();
    SetText(TotalVehicles, std::to_string(OwnedVehicles()));
    SetText(TotalLevels, std::to_string(store.GetInt("TotalLevels", 0)));
    SetText(TotalIncome, std::to_string(store.GetInt("TotalCoins", 0)));
}

int CompanyInfo::OwnedVehicles() const {
    const engine::KeyValueStore& store = GetRuntime().Store();
    int owned = 0;
    // The condition adds 0 or 1. With prices {0, 500, 900} and only "Vehicle2" holding 1, the
    // count is 1 + 0 + 1 = 2.
    for (size_t i = 0; i < VehiclePrices.size(); ++i)
        owned += VehiclePrices[i] <= 0 || store.GetInt(VehiclePrefix + std::to_string(i), 0) == 1;
    return owned;
}

void CompanyInfo::CompanyProfilePressed() {
    Click();
    CompanyStats();
    SetActive(Profile, true);
}

void CompanyInfo::EditButtonPressed() {
    Click();
    SetActive(EditScreen, true);
    SetActive(Profile, false);
}

void CompanyInfo::closeCompanyScreen() {
    Click();
    SetActive(Profile, false);
    SetActive(EditScreen, false);
}

void CompanyInfo::LogoSelectionButtonPressed() {
    Click();
    SetActive(LogoSelection, true);
    SetActive(AvatarSelection, false);
}

void CompanyInfo::AvatarSelectionButtonPressed() {
    Click();
    SetActive(AvatarSelection, true);
    SetActive(LogoSelection, false);
    SetActive(MainEditingInfo, false);
}

void CompanyInfo::MM_LogoSelectionButtonPressed() {
    Click();
    // Opens the editing screen as well as the picker, so this works while the editor is still
    // closed.
    SetActive(EditScreen, true);
    SetActive(LogoSelection, true);
    SetActive(AvatarSelection, false);
    SetActive(MainEditingInfo, false);
}

void CompanyInfo::MM_AvatarSelectionButtonPressed() {
    Click();
    SetActive(EditScreen, true);
    SetActive(AvatarSelection, true);
    SetActive(LogoSelection, false);
    SetActive(MainEditingInfo, false);
    SetActive(SettingDailogue, false);
}

void CompanyInfo::ChooseAvatar() {
    Click();
    SetActive(MainEditingInfo, true);
    SetActive(AvatarSelection, false);
    // Until this point the pick lived only in selectedAvatar and the preview. DriverAvatar is not
    // touched here; Close brings it up to date.
    GetRuntime().Store().SetInt(kSelectedAvatarKey, selectedAvatar);
}

void CompanyInfo::ChooseLogo() {
    Click();
    SetActive(MainEditingInfo, true);
    SetActive(LogoSelection, false);
    GetRuntime().Store().SetInt(kSelectedLogoKey, selectedLogo);
}

void CompanyInfo::SelectAvatar(int i) {
    // Dropping an index outside the list keeps selectedAvatar at a value that ChooseAvatar may
    // store.
    if (i < 0 || i >= static_cast<int>(Avatar_Sprites.size())) return;
    selectedAvatar = i;
    ShowSprite(Avatar, Avatar_Sprites, i);
}

void CompanyInfo::SelectLogo(int i) {
    if (i < 0 || i >= static_cast<int>(Logo_Sprites.size())) return;
    selectedLogo = i;
    ShowSprite(Logo, Logo_Sprites, i);
}

void CompanyInfo::StoreName(const engine::Ref<engine::InputField>& field, const char* key) {
    if (!field) return;
    // An empty text is stored too; for the driver's name that makes HasDriver false, so Close will
    // ask for one.
    GetRuntime().Store().SetString(key, Limited(field->DisplayedText()));
}

void CompanyInfo::OnEndEditString_CompanyName() {
    GetLog().Info("On end edit string company name");
    StoreName(companyName, kCompanyNameKey);
}

void CompanyInfo::OnEndEditString_DriverName() { StoreName(DriverName, kDriverNameKey); }

void CompanyInfo::Close() {
    SetActive(Profile, false);
    Click();
    engine::KeyValueStore& store = GetRuntime().Store();
    ShowSprite(CompanyLogo, Logo_Sprites, StoredIndex(kSelectedLogoKey, Logo_Sprites));
    ShowSprite(DriverAvatar, Avatar_Sprites, StoredIndex(kSelectedAvatarKey, Avatar_Sprites));
    // The profile is already hidden and the pictures refreshed by now, even if the close is
    // refused. Without a driver the editing screen stays active, the dialog appears and the name
    // texts keep their old values.
    if (!HasDriver()) {
        SetActive(Dialog, true);
        return;
    }
    SetActive(EditScreen, false);
    SetText(CompanyName, store.GetString(kCompanyNameKey));
    SetText(OwnerName, store.GetString(kDriverNameKey));
}

void CompanyInfo::AllBusSettings() {}
void CompanyInfo::LogoSettings(int) {}

}  // namespace game
