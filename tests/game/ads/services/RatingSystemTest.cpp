#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameClock.h"
#include "engine/platform/Culture.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/mediation/AdInitializer.h"
#include "tests/game/ads/services/ServicesFixture.h"

namespace services_tests {
namespace {

using game::ConditionType;
using game::RatingDialogueType;

class RatingSystemTest : public ServicesFixture {};

std::string HoursAgo(double hours) {
    return ServicesFixture::kNow.AddSeconds(-hours * 3600.0).ToIsoString();
}

// One launch over a stored state: what comes up and what the counters read afterwards.
TEST_F(RatingSystemTest, LaunchConditionsOverAFakeClock) {
    struct Row {
        const char* what;
        int storedLaunches;                   // "LaunchedCount" before the launch; -1: absent
        std::optional<std::string> reference;  // "DayBasedRatingTimeStart"; nullopt: first launch
        int launchReminder, dayReminder;
        ConditionType condition;
        int launchLimit, dayLimit;
        RatingDialogueType expected;
        int launchesAfter;
        bool referenceReset;
    };
    // what, launches, reference, launch/day reminder, condition, launch/day limit -> prompt, launches, reset
    const std::vector<Row> rows = {
        {"first launch -> no prompt, count 1, reference stored", -1, std::nullopt, 0, 0, ConditionType::OR, 6, 4,
         RatingDialogueType::None, 1, true},
        {"fifth launch -> nothing yet", 4, HoursAgo(1), 0, 0, ConditionType::OR, 6, 4, RatingDialogueType::None, 5,
         false},
        {"sixth launch -> launch prompt, count reset", 5, HoursAgo(1), 0, 0, ConditionType::OR, 6, 4,
         RatingDialogueType::LaunchCountBased, 0, false},
        {"reminder mode: seventh launch after it -> nothing", 6, HoursAgo(1), 1, 0, ConditionType::OR, 6, 4,
         RatingDialogueType::None, 7, false},
        {"reminder mode: twelfth launch -> launch prompt", 11, HoursAgo(1), 1, 0, ConditionType::OR, 6, 4,
         RatingDialogueType::LaunchCountBased, 0, false},
        {"just under 4 hours -> nothing", 1, HoursAgo(3.99), 0, 0, ConditionType::OR, 6, 4, RatingDialogueType::None,
         2, false},
        {"4 hours -> time prompt, reference reset", 1, HoursAgo(4), 0, 0, ConditionType::OR, 6, 4,
         RatingDialogueType::DayBased, 2, true},
        {"time reminder: 5 hours -> nothing", 1, HoursAgo(5), 0, 1, ConditionType::OR, 6, 4, RatingDialogueType::None,
         2, false},
        {"time reminder: 6 hours -> time prompt", 1, HoursAgo(6), 0, 1, ConditionType::OR, 6, 4,
         RatingDialogueType::DayBased, 2, true},
        {"both hold -> launch prompt, both reset", 5, HoursAgo(30), 0, 0, ConditionType::OR, 6, 4,
         RatingDialogueType::LaunchCountBased, 0, true},
        {"AND with only the launches -> nothing", 5, HoursAgo(1), 0, 0, ConditionType::AND, 6, 4,
         RatingDialogueType::None, 6, false},
        {"AND with both -> launch prompt", 5, HoursAgo(5), 0, 0, ConditionType::AND, 6, 4,
         RatingDialogueType::LaunchCountBased, 0, true},
        {"launch limit 0 -> never on launches", 99, HoursAgo(1), 0, 0, ConditionType::OR, 0, 4,
         RatingDialogueType::None, 100, false},
        {"hour limit -1 -> never on hours", 1, HoursAgo(1000), 0, 0, ConditionType::OR, 6, -1,
         RatingDialogueType::None, 2, false},
        {"unreadable reference -> counted from now, no prompt", 1, std::string("yesterday-ish"), 0, 0,
         ConditionType::OR, 6, 4, RatingDialogueType::None, 2, true},
        {"reference in the culture's own form still reads", 1,
         engine::Culture::FromName("en-US").FormatDateTime(kNow.AddSeconds(-5 * 3600.0)), 0, 0, ConditionType::OR, 6,
         4, RatingDialogueType::DayBased, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        Rt().Platform().SetCulture(engine::Culture::FromName("en-US"));
        engine::KeyValueStore& store = Rt().Store();
        if (row.storedLaunches >= 0) store.SetInt("LaunchedCount", row.storedLaunches);
        if (row.reference) {
            store.SetString("DayBasedRatingTimeStart", *row.reference);
            store.SetString("LastLaunchTime", HoursAgo(0.5));
        }
        store.SetInt("LaunchCountRemindMeLatterStarted", row.launchReminder);
        store.SetInt("DayBasedRatingRemindMeLatterStarted", row.dayReminder);
        engine::SceneObject* object = ActiveScene().CreateObject("RatingSystem");
        object->SetActive(false);
        auto* system = object->AddComponent<game::RatingSystem>();
        system->RatingDialoguePrefab = Prompt();
        system->LaunchConditionType = row.condition;
        system->OnLaunchLaunchLimit = row.launchLimit;
        system->OnLaunchDayLimit = row.dayLimit;
        object->SetActive(true);
        RunFrames(1);

        game::RatingDialogueHandler* prompt = OpenPrompt();
        EXPECT_EQ(prompt ? prompt->Type : RatingDialogueType::None, row.expected);
        EXPECT_EQ(PromptsInScene(), row.expected == RatingDialogueType::None ? 0 : 1);
        EXPECT_EQ(Stored("LaunchedCount"), row.launchesAfter);
        const bool reset = store.GetString("DayBasedRatingTimeStart", "") == kNow.ToIsoString();
        EXPECT_EQ(reset, row.referenceReset) << store.GetString("DayBasedRatingTimeStart", "");
        EXPECT_EQ(store.GetString("LastLaunchTime", ""), kNow.ToIsoString());
    }
}

// Remind me later: the counter starts again and the reminder threshold applies; not now and rate
// leave reminder mode. The prompt closes either way.
TEST_F(RatingSystemTest, AnswersMoveTheCountersAndFlags) {
    using Answer = void (game::RatingDialogueHandler::*)();
    const Answer later = &game::RatingDialogueHandler::RemindMeLatterButtonPressed;
    const Answer notNow = &game::RatingDialogueHandler::NotNowButtonPressed;
    const Answer rate = &game::RatingDialogueHandler::RateButtonPressed;
    struct Row {
        const char* what;
        int storedLaunches, launchReminderBefore;
        std::string reference;
        Answer answer;
        int launchesAfter, launchReminder, dayReminder, disabled;
        bool referenceReset;
        size_t urlsOpened;
    };
    // what, launches, reminder before, reference, answer -> launches, launch/day reminder, disabled,
    // reference reset, store pages opened
    const std::vector<Row> rows = {
        {"launch prompt, later -> launch reminder", 5, 0, HoursAgo(1), later, 0, 1, 0, -1, false, 0},
        {"time prompt, later -> time reminder from now", 0, 0, HoursAgo(7), later, 1, 0, 1, -1, true, 0},
        {"reminded launch prompt, not now -> out of reminder mode", 11, 1, HoursAgo(1), notNow, 0, 0, 0, -1, false, 0},
        {"reminded launch prompt, rate -> store page, disabled", 11, 1, HoursAgo(1), rate, 0, 0, 0, 1, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        engine::KeyValueStore& store = Rt().Store();
        store.SetInt("LaunchedCount", row.storedLaunches);
        store.SetString("DayBasedRatingTimeStart", row.reference);
        store.SetString("LastLaunchTime", HoursAgo(1));
        store.SetInt("LaunchCountRemindMeLatterStarted", row.launchReminderBefore);
        store.SetInt("DayBasedRatingRemindMeLatterStarted", 0);
        AddRatingSystem();
        RunFrames(1);
        game::RatingDialogueHandler* prompt = OpenPrompt();
        ASSERT_NE(prompt, nullptr);
        const engine::DateTime answeredAt = kNow.AddSeconds(60.0);
        Rt().Platform().SetNowOverride(answeredAt);
        (prompt->*row.answer)();
        (prompt->*row.answer)();  // a second tap in the same frame changes nothing more
        RunFrames(1);
        EXPECT_EQ(PromptsInScene(), 0);
        EXPECT_EQ(Stored("LaunchedCount"), row.launchesAfter);
        EXPECT_EQ(Stored("LaunchCountRemindMeLatterStarted"), row.launchReminder);
        EXPECT_EQ(Stored("DayBasedRatingRemindMeLatterStarted"), row.dayReminder);
        EXPECT_EQ(Stored("RatingSystemDisabled"), row.disabled);
        EXPECT_EQ(store.GetString("DayBasedRatingTimeStart", "") == answeredAt.ToIsoString(), row.referenceReset);
        ASSERT_EQ(Rt().Platform().OpenedUrls().size(), row.urlsOpened);
        if (row.urlsOpened) {
            EXPECT_EQ(Rt().Platform().OpenedUrls()[0].rfind("market://details?id=", 0), 0u);
        }
    }
}

// The facade's rating events reach the system through its hook; the third level completed brings
// the prompt up, but never a second one over it, and the event keeps its own counter.
TEST_F(RatingSystemTest, EventsThroughTheFacade) {
    Rt().Store().SetString("LastLaunchTime", HoursAgo(1));
    Rt().Store().SetString("DayBasedRatingTimeStart", HoursAgo(1));
    AddRatingSystem();
    RunFrames(1);
    ASSERT_EQ(PromptsInScene(), 0);

    game::AdInitializer::ShowGameCompleteScreenAdd();
    game::AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_EQ(Stored("GameComplete"), 2);
    EXPECT_EQ(PromptsInScene(), 0);
    game::AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_EQ(Stored("GameComplete"), 0);
    ASSERT_NE(OpenPrompt(), nullptr);
    EXPECT_EQ(OpenPrompt()->Type, RatingDialogueType::EventBaseds);
    EXPECT_TRUE(Logged().Contains("Events Occured 3 Total Events To Occor 3 Event Name is GameComplete"));

    // Three more while it is open: the counter resets again, no second prompt.
    OpenPrompt()->Type = RatingDialogueType::LaunchCountBased;
    for (int i = 0; i < 3; ++i) game::AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_EQ(PromptsInScene(), 1);
    EXPECT_EQ(OpenPrompt()->Type, RatingDialogueType::LaunchCountBased);

    // A limit of 0 is ignored; an event nobody listens for changes nothing.
    game::AdInitializer::ShowGameFaillScreenAdd();
    EXPECT_EQ(Stored("GameFail"), -1);
    game::AdInitializer::ShowStartButtonPressAdd();
    EXPECT_EQ(Stored("StartButtonPress"), -1);

    // Rated: the event no longer shows the prompt, though its counter still runs.
    OpenPrompt()->RateButtonPressed();
    RunFrames(1);
    for (int i = 0; i < 3; ++i) game::AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_EQ(PromptsInScene(), 0);
    EXPECT_EQ(Stored("GameComplete"), 0);

    // A destroyed system leaves the hook harmless.
    Rt().Destroy(&System()->GetObject());
    RunFrames(1);
    game::AdInitializer::ShowGameCompleteScreenAdd();
    EXPECT_EQ(Stored("GameComplete"), 0);
}

// Only the first system of a process lives; a later one (a later scene's) goes at once and counts
// no launch. The survivor is kept across scene loads.
TEST_F(RatingSystemTest, ASecondSystemIsDestroyedAtOnce) {
    game::RatingSystem& first = AddRatingSystem("First");
    RunFrames(1);
    EXPECT_EQ(Stored("LaunchedCount"), 1);
    AddRatingSystem("Second");
    RunFrames(2);
    EXPECT_TRUE(Logged().Contains("DestroyingSecond"));
    EXPECT_EQ(ActiveScene().Find("Second"), nullptr);
    EXPECT_EQ(System(), &first);
    EXPECT_EQ(&first.GetScene(), &Rt().Scenes().PersistentScene());
    EXPECT_EQ(Stored("LaunchedCount"), 1);
}

// While the prompt shows the game runs at no more than 0.1; when it goes it gives back what it
// found, unless something else set the clock meanwhile.
TEST_F(RatingSystemTest, ThePromptGivesBackTheTimeScaleItFound) {
    struct Row {
        const char* what;
        float found;
        std::optional<float> setWhileOpen;
        bool answer;  // else destroyed with its scene
        float whileOpen, after;
    };
    // what, found, set while open, answered -> while open, after
    const std::vector<Row> rows = {
        {"playing -> 0.1, then 1", 1.0f, std::nullopt, true, 0.1f, 1.0f},
        {"paused at 0.01 -> stays, then 0.01", 0.01f, std::nullopt, true, 0.01f, 0.01f},
        {"finished level at 0 -> stays 0", 0.0f, std::nullopt, true, 0.0f, 0.0f},
        {"paused while open -> the pause stands", 1.0f, 0.01f, true, 0.1f, 0.01f},
        {"destroyed with its scene -> 1 back", 1.0f, std::nullopt, false, 0.1f, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        AddRatingSystem();
        RunFrames(1);
        Rt().Clock().SetTimeScale(row.found);
        ASSERT_TRUE(System()->ShowRatingUnconditionaly());
        EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), row.whileOpen);
        EXPECT_FALSE(System()->ShowRatingUnconditionaly());
        if (row.setWhileOpen) Rt().Clock().SetTimeScale(*row.setWhileOpen);
        if (row.answer)
            OpenPrompt()->NotNowButtonPressed();
        else
            Rt().Destroy(System()->RatingDialogueInstance.Get());
        RunFrames(1);
        EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), row.after);
        EXPECT_TRUE(Logged().Contains("Script was destroyed"));
        EXPECT_EQ(PromptsInScene(), 0);
    }
}

}  // namespace
}  // namespace services_tests
