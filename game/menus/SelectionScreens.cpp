/*
 * Holds the small handlers of the vehicle, car and mode selection screens and of the coming soon
 * sign. Most of them only show or hide an object or store the player's pick for other code to
 * read; restarting loads the gameplay scene, and the more apps button opens the developer's store
 * page. The sign reacts to physics triggers instead of buttons.
 */
#include "game/menus/SelectionScreens.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "game/menus/VehicleSelectionGP.h"
#include "game/shell/KIROApplication.h"

namespace game {

namespace {
// An empty reference is skipped, so the screens work with objects left unset.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// With three cards, n = 1 shows the second and hides the other two; a negative n hides them all,
// since no index equals it.
void VehicleSelection::vehicleSelection(int n) {
    for (size_t k = 0; k < VehicleInfo.size(); ++k) SetActive(VehicleInfo[k], static_cast<int>(k) == n);
}

void VehicleSelection::RestartFromVS() { KIROApplication::LoadLevel(GetRuntime(), "GamePlay"); }

void VehicleSelection::BackFromVS() { SetActive(VehicleSelectionScreen, false); }

void CarSelection::Start() { GetObject().SetActive(false); }
// Only stores the pick; the window stays open until backFromSelection.
void CarSelection::selectCar(int index) { GetRuntime().Store().SetInt(VehicleSelectionGP::kSelectedCarKey, index); }
void CarSelection::showSelectCarWindow() { GetObject().SetActive(true); }
void CarSelection::backFromSelection() { GetObject().SetActive(false); }

void MySelectionScreenManager::Start() { SetActive(ModeSelection, false); }
void MySelectionScreenManager::modeSelection(int m) { GetRuntime().Store().SetInt(kSelectedModeKey, m); }
void MySelectionScreenManager::BackClick() { SetActive(ModeSelection, false); }
// Opens the mode choice only; no scene is loaded here.
void MySelectionScreenManager::PlayClick() { SetActive(ModeSelection, true); }
void MySelectionScreenManager::NextClick() {}

void MySelectionScreenManager::MoreAppsButtonPress() {
    GetRuntime().Platform().OpenURL(DeveloperPageUrl(DeveloperAccount));
}

std::string MySelectionScreenManager::DeveloperPageUrl(const std::string& account) {
    std::string id;
    // Read as unsigned char because std::isalnum must not be given a negative value, which a plain
    // char outside ASCII can be. Each byte is escaped by itself, so "A B" becomes "A%20B" and a
    // UTF-8 "é" becomes "%C3%A9".
    for (unsigned char c : account) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            id += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            id += escaped;
        }
    }
    return "https://play.google.com/store/apps/developer?id=" + id;
}

namespace {
// The vehicle's colliders may sit on children of the tagged body.
bool IsPlayerCar(engine::Collider& other) {
    if (other.GetObject().CompareTag(ComingSoonVehicle::kPlayerCarTag)) return true;
    // A collider may have no body attached, so the pointer is tested before its tag is read.
    engine::Rigidbody* body = other.AttachedRigidbody();
    return body && body->GetObject().CompareTag(ComingSoonVehicle::kPlayerCarTag);
}
}  // namespace

void ComingSoonVehicle::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCar(other)) SetActive(ComingSoonText, true);
}

void ComingSoonVehicle::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCar(other)) SetActive(ComingSoonText, false);
}

}  // namespace game
