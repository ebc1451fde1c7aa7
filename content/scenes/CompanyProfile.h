#pragma once

#include <vector>

#include "game/menus/ColorCustomisation.h"

namespace engine {
class SceneObject;
}

namespace content::parts {

// The menus' colour schemes, offered in the profile editor; the first is the game's own.
const std::vector<game::UI_ColorBlock>& ColorSchemes();

// Keeps the stored colour scheme (or the game's own on a fresh install) on `root`, so the scheme's
// UI_ColorApply controls in the same scene read it from the first frame.
game::UI_ColorSelector& KeepColorScheme(engine::SceneObject& root);

// The company card at the top left of `canvas` ("CompanyCard"), the profile panel with the company's
// statistics ("CompanyProfilePanel"), the editing screen with the name fields, the avatar and logo
// pickers and the colour schemes ("CompanyEditScreen"), and the driver-name reminder, all driven by
// one CompanyInfo ("CompanyProfile"). On a fresh install, and while the stored driver name is
// empty, the editor opens by itself. Returns the CompanyInfo's object.
engine::SceneObject& CompanyProfile(engine::SceneObject& canvas);

}  // namespace content::parts
