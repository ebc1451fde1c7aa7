/*
 * Wraps a location name in a value type. The ready-made constants and locationFromName supply the
 * name, and ToString gives it back as the key under which content is cached.
 */
#pragma once

#include <compare>
#include <string>

namespace sdk::chartboost {

// A named place in the game where Chartboost content is cached and shown; compared by name.
class CBLocation {
public:
    static const CBLocation Default;
    static const CBLocation Startup;
    static const CBLocation HomeScreen;
    static const CBLocation MainMenu;
    static const CBLocation GameScreen;
    static const CBLocation Achievements;
    static const CBLocation Quests;
    static const CBLocation Pause;
    static const CBLocation LevelStart;
    static const CBLocation LevelComplete;
    static const CBLocation TurnComplete;
    static const CBLocation IAPStore;
    static const CBLocation ItemStore;
    static const CBLocation GameOver;
    static const CBLocation LeaderBoard;
    static const CBLocation Settings;
    static const CBLocation Quit;

    // Accepts any text, even an empty name; ChartboostStandIn::Cache is where an empty one is
    // turned down, with InvalidLocation.
    static CBLocation locationFromName(std::string name) { return CBLocation(std::move(name)); }

    CBLocation() : CBLocation(std::string("Default")) {}
    const std::string& ToString() const { return name_; }

    friend bool operator==(const CBLocation&, const CBLocation&) = default;
    // Follows std::string order and is case-sensitive, so "quit" and "Quit" are two locations.
    friend auto operator<=>(const CBLocation&, const CBLocation&) = default;

private:
    explicit CBLocation(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace sdk::chartboost
