/*
 * Drives the update, privacy and information dialogues from flag to closing button. A test fills
 * in the facade's texts, adds objects carrying the watchers, raises the flags and runs frames; the
 * dialogues then turn up in the active scene as clones of small templates built here. Facade,
 * scene, clock and platform all come from the shared fixture, so texts and time scale have to be
 * set before the frame that makes a dialogue. Results are read back from the scene, the flags, the
 * list of opened links and the clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameClock.h"
#include "engine/ui/Text.h"
#include "game/ads/services/DialogueWatchers.h"
#include "game/ads/services/PublisherDialogues.h"
#include "game/ads/settings/KIROSettings.h"
#include "tests/game/ads/services/ServicesFixture.h"

namespace services_tests {
namespace {

class PublisherDialoguesTest : public ServicesFixture {
  protected:
    // A dialogue template as the scenes make them: the handler on the root, its texts on children.
    template <typename Handler>
    static engine::Template DialogueOf(const std::string& name) {
        // The lambda fills in the root when the template is built. The handlers name their text
        // fields differently, so each assignment sits behind `if constexpr`: a plain `if` would
        // not compile for a handler lacking that field.
        return engine::Template(name, [](engine::SceneObject& root) {
            auto* handler = root.AddComponent<Handler>();
            auto text = [&root](const char* child) {
                return root.GetScene().CreateObject(child, &root.GetTransform())->AddComponent<engine::Text>();
            };
            if constexpr (std::is_same_v<Handler, game::UpdateDialogueHandler>) handler->UpdateText = text("Body");
            if constexpr (std::is_same_v<Handler, game::PrivacyPolicyHandler>) handler->Text = text("Body");
            if constexpr (std::is_same_v<Handler, game::InformationDialogueHandler>) {
                handler->Text = text("Body");
                handler->Heading = text("Heading");
            }
        });
    }
    // One object carries all three watchers, each with its own template, so calling this twice
    // gives every flag two possible takers.
    void AddWatchers(const std::string& name) {
        engine::SceneObject* o = ActiveScene().CreateObject(name);
        o->AddComponent<game::UpdateDialogueShowTest>()->UpdateDialogue = DialogueOf<game::UpdateDialogueHandler>("Update");
        o->AddComponent<game::PrivacyPolicyCheck>()->PrivacyDialogue = DialogueOf<game::PrivacyPolicyHandler>("Privacy");
        o->AddComponent<game::InformationDialogueCheck>()->InformationDialogue =
            DialogueOf<game::InformationDialogueHandler>("Information");
    }
    // Null means no such dialogue is in the scene; the tests use that both for "not made yet" and
    // for "closed".
    engine::SceneObject* Dialogue(const std::string& name) { return ActiveScene().Find(name + "(Clone)"); }
    std::string TextOf(const std::string& dialogue, const char* child) {
        engine::SceneObject* d = Dialogue(dialogue);
        engine::Transform* c = d ? d->GetTransform().Find(child) : nullptr;
        return c ? c->GetObject().GetComponent<engine::Text>()->GetText() : "<none>";
    }
};

// Each raised flag makes its dialogue once, in the first scene object that watches for it; the
// dialogue takes its texts from the facade.
TEST_F(PublisherDialoguesTest, AFlagMakesItsDialogueOnceWithTheFilesTexts) {
    Facade().UpdateDialogueText = "Version 1.3 has new trucks";
    Facade().PrivacyDialogueText = "We keep your data safe";
    Facade().InformationDialogueText = "Holiday depots are open";
    Facade().InformationDialogueHeading = "News";
    AddWatchers("FirstWatchers");
    AddWatchers("SecondWatchers");
    // Watchers run here with no flag raised, which must make nothing.
    RunFrames(2);
    EXPECT_EQ(Dialogue("Update"), nullptr);

    Facade().WillShowUpdateDialogueOnMainMenu = true;
    Facade().WillShowPrivacyDialogue = true;
    Facade().WillShowInformationDialogue = true;
    // More than one frame, so a flag left standing, or taken by the second object as well, would
    // show up as an extra clone.
    RunFrames(3);
    EXPECT_FALSE(Facade().WillShowUpdateDialogueOnMainMenu);
    EXPECT_FALSE(Facade().WillShowPrivacyDialogue);
    EXPECT_FALSE(Facade().WillShowInformationDialogue);
    for (const char* name : {"Update", "Privacy", "Information"}) {
        int made = 0;
        // Counts by exact name, each match adding 1, because a lookup by name returns a single
        // object and would hide a duplicate.
        for (engine::SceneObject* o : ActiveScene().Roots()) made += o->Name() == std::string(name) + "(Clone)";
        EXPECT_EQ(made, 1) << name;
    }
    EXPECT_EQ(TextOf("Update", "Body"), "Version 1.3 has new trucks");
    EXPECT_EQ(TextOf("Privacy", "Body"), "We keep your data safe");
    EXPECT_EQ(TextOf("Information", "Body"), "Holiday depots are open");
    EXPECT_EQ(TextOf("Information", "Heading"), "News");
}

// Every button closes its dialogue; update and privacy open their links first. The time scale the
// dialogue found comes back, also when it was not 1.
TEST_F(PublisherDialoguesTest, ButtonsActAndCloseGivingBackTheTimeScale) {
    struct Row {
        const char* what;
        const char* dialogue;
        // Binds the button to the dialogue made.
        std::function<std::function<void()>(engine::SceneObject&)> bind;
        // Time scale set before the dialogue is made and expected again after it closes.
        float found;
        std::vector<std::string> opened;
    };
    // Held as a string of its own, so it stays usable across the restarts in the loop below.
    const std::string store = "market://details?id=" + game::KIROSettings::Instance(Rt()).ANDROID_PACKAGE;
    // what, dialogue, button, time scale found -> links opened
    const std::vector<Row> rows = {
        {"update -> store page", "Update",
         [](engine::SceneObject& d) -> std::function<void()> {
             auto* h = d.GetComponent<game::UpdateDialogueHandler>();
             return [h] { h->UpdateButtonPress(); };
         }, 1.0f,
         {store}},
        {"update, not now over a paused level -> nothing opened, still paused", "Update",
         [](engine::SceneObject& d) -> std::function<void()> {
             auto* h = d.GetComponent<game::UpdateDialogueHandler>();
             return [h] { h->NotNowButtonPressed(); };
         }, 0.01f,
         {}},
        {"privacy -> the policy's address", "Privacy",
         [](engine::SceneObject& d) -> std::function<void()> {
             auto* h = d.GetComponent<game::PrivacyPolicyHandler>();
             return [h] { h->PrivacyButtonPress(); };
         }, 0.01f,
         {"https://privacy.example/policy"}},
        {"information -> closes", "Information",
         [](engine::SceneObject& d) -> std::function<void()> {
             auto* h = d.GetComponent<game::InformationDialogueHandler>();
             return [h] { h->DoneInformation(); };
         }, 0.0f,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row needs an empty link list: the first row opens the store page, and the second
        // expects no links at all.
        Restart();
        Facade().PrivacyDialogueURL = "https://privacy.example/policy";
        AddWatchers("Watchers");
        Rt().Clock().SetTimeScale(row.found);
        // All three dialogues come up together, though the row presses a button on just one. In
        // the second row the clock is at 0.01 when they appear and must read 0.01, not 1, once
        // that one has closed.
        Facade().WillShowUpdateDialogueOnMainMenu = Facade().WillShowPrivacyDialogue =
            Facade().WillShowInformationDialogue = true;
        RunFrames(1);
        engine::SceneObject* dialogue = Dialogue(row.dialogue);
        ASSERT_NE(dialogue, nullptr);
        // The handler is looked up once and kept as a raw pointer, so both presses must come
        // before the next frame, after which the dialogue is gone.
        const std::function<void()> press = row.bind(*dialogue);
        press();
        press();  // twice in a frame: one link, one close
        RunFrames(1);
        EXPECT_EQ(Dialogue(row.dialogue), nullptr);
        // Compares the whole list, so a second press that opened the store page again would give
        // two entries and fail.
        EXPECT_EQ(Rt().Platform().OpenedUrls(), row.opened);
        EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), row.found);
    }
}

}  // namespace
}  // namespace services_tests
