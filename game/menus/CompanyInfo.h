#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class SoundController;

// The transport company's profile: its panel, the editing screen with the avatar and logo pickers,
// the statistics and the card on the main menu. With no driver name stored (or an empty one) the
// editing screen opens by itself, and closing keeps asking until a driver name exists.
class CompanyInfo : public engine::Behaviour {
  public:
    static constexpr const char* kCompanyNameKey = "CompanyName";
    static constexpr const char* kDriverNameKey = "DriverName";
    static constexpr const char* kSelectedAvatarKey = "SelectedAvatar";
    static constexpr const char* kSelectedLogoKey = "SelectedLogo";
    // Names longer than this many characters are cut: they must fit the card and the panel.
    static constexpr int kNameLimit = 18;

    engine::Ref<SoundController> sound;
    // Sprite names in the sprite library.
    std::vector<std::string> Logo_Sprites, Avatar_Sprites;
    engine::Ref<engine::Text> OwnerName, CompanyName;
    engine::Ref<engine::Image> DriverAvatar, CompanyLogo;
    engine::Ref<engine::SceneObject> EditScreen, Profile, LogoSelection, AvatarSelection, MainEditingInfo,
        SettingDailogue;
    engine::Ref<engine::Image> Logo, Avatar;
    engine::Ref<engine::InputField> companyName, DriverName;
    engine::Ref<engine::Text> TotalVehicles, TotalLevels, TotalIncome;
    int selectedAvatar = 0;
    int selectedLogo = 0;
    engine::Ref<engine::SceneObject> Dialog;
    engine::Ref<engine::Image> DriverAvatarInMM, LogoImageInMM;
    engine::Ref<engine::Text> CompanyNameInMM, OwnerNameInMM;
    // The garage's prices in vehicle order and its ownership prefix: the statistics count the
    // vehicles the company owns (free ones, and those whose key `VehiclePrefix` + index holds 1).
    std::vector<int> VehiclePrices;
    std::string VehiclePrefix = "Vehicle";

    void Start() override;
    // The main menu's card follows the store.
    void Update() override;

    void RememberCompanyInfo();
    void CompanyStats();
    void EditButtonPressed();
    void closeCompanyScreen();
    void ChooseAvatar();
    void ChooseLogo();
    void LogoSelectionButtonPressed();
    void AvatarSelectionButtonPressed();
    void MM_LogoSelectionButtonPressed();
    void MM_AvatarSelectionButtonPressed();
    void SelectLogo(int i);
    void SelectAvatar(int i);
    void OnEndEditString_CompanyName();
    void OnEndEditString_DriverName();
    void Close();
    void CompanyProfilePressed();
    void AllBusSettings();
    void LogoSettings(int index);

    int OwnedVehicles() const;
    // A name as it is kept: cut to kNameLimit characters.
    static std::string Limited(const std::string& name);
    // The stored avatar or logo index, 0 (with a warning) when it is past the pictures.
    int StoredIndex(const char* key, const std::vector<std::string>& sprites) const;

  private:
    void Click();
    void ShowSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int index) const;
    void StoreName(const engine::Ref<engine::InputField>& field, const char* key);
    bool HasDriver() const;
};

}  // namespace game
