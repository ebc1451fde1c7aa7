/*
 * Checks the tree of volume groups that a mixer holds, both parsed from JSON and built by calls.
 * Tests compare the groups' full paths, move volumes through named parameters, and confirm that
 * bad entries cost a warning rather than the whole mixer. Gains are checked against decibels
 * summed from a group up to its root. The last test covers lifetime: groups stay usable after
 * their mixer is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

namespace {

class AudioMixerTest : public audio_test::AudioFixture {
  protected:
    // The text must be valid JSON, as parse throws otherwise; the bad entries tested here are
    // wrong in content, not in syntax. "Game" is the name that shows up in warnings.
    std::shared_ptr<AudioMixer> FromJson(const char* text) {
        return AudioMixer::FromJson("Game", nlohmann::json::parse(text), Rt().GetLog());
    }
    // Keeps the order of the groups, so comparing the result checks order as well as membership.
    static std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
        std::vector<std::string> out;
        for (const auto& g : groups) out.push_back(g->Path());
        return out;
    }
};

// Children listed before their parents, as a hand-edited file may have them.
constexpr const char* kGameMixer = R"({
  "type": "AudioMixer",
  "groups": [
    { "name": "Engines", "parent": "Effects", "volume": -3 },
    { "name": "Master", "volume": -2 },
    { "name": "Music", "parent": "Master", "volume": -6 },
    { "name": "Effects", "parent": "Master" }
  ],
  "exposedParameters": { "MusicVolume": "Music", "EffectsVolume": "Effects" }
})";

TEST_F(AudioMixerTest, LoadsTheGroupTreeAndExposedParametersFromJson) {
    auto mixer = FromJson(kGameMixer);
    ASSERT_TRUE(mixer);
    // Engines comes first in the JSON but last here: parents precede their children, and siblings
    // keep the order in which they are listed.
    EXPECT_EQ(Paths(mixer->Groups()), (std::vector<std::string>{"Master", "Master/Music", "Master/Effects",
                                                                "Master/Effects/Engines"}));
    EXPECT_EQ(mixer->FindGroup("Engines")->VolumeDb(), -3.0f);
    // Decibels add up along the path: Engines -3, Effects 0 and Master -2 make -5 dB, a gain of
    // about 0.562.
    EXPECT_NEAR(mixer->FindGroup("Engines")->Gain(), std::pow(10.0f, -5.0f / 20.0f), 1e-6f);
    // Sorted by name, not in file order, where MusicVolume comes first.
    EXPECT_EQ(mixer->ExposedParameters(), (std::vector<std::string>{"EffectsVolume", "MusicVolume"}));
    // Starts at a value no group has, so a GetFloat that succeeds without writing would be caught.
    float db = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -6.0f);
    EXPECT_FALSE(Warned("Audio mixer"));

    struct Case {
        const char* subPath;
        std::vector<std::string> paths;
    };
    // A match brings its whole subtree along, and a name may match at any depth: "Engines" is
    // found two levels below Master. An empty sub-path finds nothing rather than everything.
    const Case cases[] = {
        // sub-path          groups found
        {"Music", {"Master/Music"}},
        {"Master/Effects", {"Master/Effects", "Master/Effects/Engines"}},
        {"Engines", {"Master/Effects/Engines"}},
        {"Master", {"Master", "Master/Music", "Master/Effects", "Master/Effects/Engines"}},
        {"Mus", {}},  // whole names only
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subPath);
        EXPECT_EQ(Paths(mixer->FindMatchingGroups(c.subPath)), c.paths);
    }
}

TEST_F(AudioMixerTest, ExposedParametersSetGetAndClearTheirGroupsVolume) {
    auto mixer = FromJson(kGameMixer);
    auto effects = mixer->FindGroup("Effects");
    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", -12.0f));
    EXPECT_EQ(effects->VolumeDb(), -12.0f);
    float db = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("EffectsVolume", db));
    EXPECT_EQ(db, -12.0f);

    // The fader's range is -80..20 dB; a value that is not a number changes nothing.
    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", -500.0f));
    EXPECT_EQ(effects->VolumeDb(), AudioMixer::kMinVolumeDb);
    // The bottom of the range is true silence. The usual formula would give 10^(-80/20) = 0.0001
    // instead of 0.
    EXPECT_EQ(effects->Gain(), 0.0f);
    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", 99.0f));
    EXPECT_EQ(effects->VolumeDb(), AudioMixer::kMaxVolumeDb);
    EXPECT_FALSE(mixer->SetFloat("EffectsVolume", NAN));
    EXPECT_EQ(effects->VolumeDb(), AudioMixer::kMaxVolumeDb);

    EXPECT_TRUE(mixer->ClearFloat("EffectsVolume"));
    // Effects has no volume in the JSON, so 0 dB is also the level it was loaded with.
    EXPECT_EQ(effects->VolumeDb(), 0.0f);
}

TEST_F(AudioMixerTest, AnUnknownParameterReturnsFalseAndIsWarnedAboutOnce) {
    auto mixer = FromJson(kGameMixer);
    float db = 7.0f;
    // Parameter names are case-sensitive: "musicvolume" does not reach the exposed "MusicVolume".
    EXPECT_FALSE(mixer->SetFloat("musicvolume", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("musicvolume", db));
    EXPECT_FALSE(mixer->ClearFloat("musicvolume"));
    // A failed GetFloat leaves the caller's variable alone, so a default put there beforehand
    // survives.
    EXPECT_EQ(db, 7.0f);
    EXPECT_EQ(mixer->FindGroup("Music")->VolumeDb(), -6.0f);
    // Three failed calls share one warning, since it is remembered per name; a different unknown
    // name below gets its own.
    EXPECT_EQ(WarningsWith("Audio mixer \"Game\" has no exposed parameter \"musicvolume\""), 1);
    mixer->SetFloat("Other", 0.0f);
    EXPECT_EQ(WarningsWith("has no exposed parameter \"Other\""), 1);
}

TEST_F(AudioMixerTest, BadEntriesAreWarnedAboutAndTheRestLoads) {
    struct Case {
        const char* json;
        std::vector<std::string> paths;
        const char* warning;
    };
    // Every row still ends up with a Master, even where the JSON lists none. Groups whose parent
    // can't be resolved hang directly below it: an unknown parent puts Music there, and A and B,
    // each naming the other, both land there instead of forming a loop. A repeated name adds no
    // second group, and a volume of the wrong type does not cost the group itself.
    const Case cases[] = {
        {R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Nowhere"}]})",
         {"Master", "Master/Music"},
         "group \"Music\" has an unknown parent \"Nowhere\""},
        {R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B", "parent": "A"}]})",
         {"Master", "Master/A", "Master/B"},
         "no group without a parent"},
        {R"({"groups": [{"name": "Master"}, {"name": "Music"}, {"name": "Music", "parent": "Master"}]})",
         {"Master", "Master/Music"},
         "group \"Music\" is listed twice"},
        {R"({"groups": [{"volume": 3}, {"name": "Master"}]})", {"Master"}, "a group without a name"},
        {R"({"groups": [{"name": "Master", "volume": "loud"}]})", {"Master"}, "volume that is not a number"},
        {R"({"groups": "Master"})", {"Master"}, "\"groups\" is not a list"},
        {R"({"exposedParameters": {"MusicVolume": "Music"}})",
         {"Master"},
         "exposed parameter \"MusicVolume\" names no group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this, a warning left by an earlier row could satisfy the check for this one.
        Logged().Clear();
        auto mixer = FromJson(c.json);
        ASSERT_TRUE(mixer);
        EXPECT_EQ(Paths(mixer->Groups()), c.paths);
        EXPECT_TRUE(Warned(c.warning)) << (Logged().Messages().empty() ? "" : Logged().Messages().back());
    }
}

TEST_F(AudioMixerTest, GroupsBuiltInCodeRefuseRepeatedNamesAndForeignParents) {
    auto mixer = AudioMixer::Create("Menu", Rt().GetLog());
    auto other = AudioMixer::Create("Other", Rt().GetLog());
    // A null parent means the mixer's Master, as the path below shows.
    ASSERT_TRUE(mixer->AddGroup("Clicks", nullptr, -3.0f));
    EXPECT_EQ(mixer->FindGroup("Clicks")->Path(), "Master/Clicks");
    EXPECT_EQ(mixer->FindGroup("Clicks")->Mixer(), mixer);
    EXPECT_FALSE(mixer->AddGroup("Clicks", nullptr));
    // A parent from another mixer is refused, which keeps each tree within a single mixer.
    EXPECT_FALSE(mixer->AddGroup("Stray", other->Master()));
    EXPECT_FALSE(mixer->ExposeParameter("Stray", other->Master()));
    // Master and Clicks only: the refused calls left nothing behind.
    EXPECT_EQ(mixer->Groups().size(), 2u);

    // A group held by a source outlives its mixer, parents and all.
    auto clicks = mixer->FindGroup("Clicks");
    // Drops the only strong reference to the mixer. Its groups must not own it, or Mixer() below
    // would still return it. The group does keep its parents alive, because its gain needs them:
    // -3 dB plus Master's 0 is about 0.708.
    mixer.reset();
    EXPECT_FALSE(clicks->Mixer());
    EXPECT_NEAR(clicks->Gain(), std::pow(10.0f, -3.0f / 20.0f), 1e-6f);
}

}  // namespace
