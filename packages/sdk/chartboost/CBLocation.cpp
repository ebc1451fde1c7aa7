/*
 * Defines the shared location constants, each made by locationFromName from its text. Unless that
 * call can be evaluated at compile time, they are set up during static initialisation, in the
 * order written here but in no fixed order against other source files, so static initialisers
 * elsewhere should not read them.
 */
#include "packages/sdk/chartboost/CBLocation.h"

namespace sdk::chartboost {

const CBLocation CBLocation::Default = CBLocation::locationFromName("Default");
const CBLocation CBLocation::Startup = CBLocation::locationFromName("Startup");
// The text has a space that the identifier lacks, as with the other two-word names below.
const CBLocation CBLocation::HomeScreen = CBLocation::locationFromName("Home Screen");
const CBLocation CBLocation::MainMenu = CBLocation::locationFromName("Main Menu");
const CBLocation CBLocation::GameScreen = CBLocation::locationFromName("Game Screen");
const CBLocation CBLocation::Achievements = CBLocation::locationFromName("Achievements");
const CBLocation CBLocation::Quests = CBLocation::locationFromName("Quests");
const CBLocation CBLocation::Pause = CBLocation::locationFromName("Pause");
const CBLocation CBLocation::LevelStart = CBLocation::locationFromName("Level Start");
const CBLocation CBLocation::LevelComplete = CBLocation::locationFromName("Level Complete");
const CBLocation CBLocation::TurnComplete = CBLocation::locationFromName("Turn Complete");
const CBLocation CBLocation::IAPStore = CBLocation::locationFromName("IAP Store");
const CBLocation CBLocation::ItemStore = CBLocation::locationFromName("Item Store");
const CBLocation CBLocation::GameOver = CBLocation::locationFromName("Game Over");
// The text is one word with a small b, unlike the identifier.
const CBLocation CBLocation::LeaderBoard = CBLocation::locationFromName("Leaderboard");
const CBLocation CBLocation::Settings = CBLocation::locationFromName("Settings");
const CBLocation CBLocation::Quit = CBLocation::locationFromName("Quit");

}  // namespace sdk::chartboost
