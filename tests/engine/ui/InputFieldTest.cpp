/*
 * Checks a text field from the keystroke to its label, its change and end-of-edit callbacks, and
 * the UTF-8 conversion. The fixture builds one field with a label and placeholder, and collects
 * both kinds of callback in lists. Typing goes through Input and takes effect when a frame runs,
 * and only while a click has given the field focus. EnterText runs the whole edit in one call
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

class InputFieldTest : public ui_test::UiFixture {
  protected:
    void SetUp() override {
        SceneObject* canvas = MakeCanvas();
        SceneObject* o = Element(canvas, "Name", Rect(100, 100, 300, 40));
        o->AddComponent<Image>();
        field_ = o->AddComponent<InputField>();
        label_ = Element(o, "Text", Rect(0, 0, 300, 40))->AddComponent<Text>();
        placeholder_ = Element(o, "Placeholder", Rect(0, 0, 300, 40))->AddComponent<Text>();
        placeholder_->SetText("Your name");
        field_->SetTextComponent(label_);
        field_->SetPlaceholder(placeholder_);
        // Both listeners capture this and append to the fixture's lists, so tests can compare the
        // full history and not just the last value.
        field_->OnValueChanged().AddListener([this](const std::string& t) { changes_.push_back(t); });
        field_->OnEndEdit().AddListener([this](const std::string& t) { ends_.push_back(t); });
        Events();
    }

    // Typed between two frames, as the SDL feeder hands it over.
    void Type(const std::string& utf8) {
        // AppendText only hands the text over; the field takes it in during the frame that
        // follows, so callers can check results straight away.
        Rt().Process<Input>().AppendText(utf8);
        RunFrames(1);
    }

    InputField* field_ = nullptr;
    Text* label_ = nullptr;
    Text* placeholder_ = nullptr;
    std::vector<std::string> changes_, ends_;
};

TEST_F(InputFieldTest, TypingEditsTheTextAndReturnEndsTheEdit) {
    // Text typed without focus is dropped and not held back: the first recorded change below is
    // "J".
    Type("ignored");  // not focused yet
    EXPECT_EQ(field_->GetText(), "");
    Events().Click(CentreOf(&field_->GetObject()));
    ASSERT_TRUE(field_->IsFocused());
    EXPECT_TRUE(InputField::IsTextEntryActive(Rt()));

    Type("Jos\xC3\xA9 ");
    // The backspace arrives inside the typed text and removes the X, yet both steps are recorded
    // as changes.
    Type("X\b");
    EXPECT_EQ(field_->GetText(), "Jos\xC3\xA9 ");
    EXPECT_EQ(label_->GetText(), "Jos\xC3\xA9 ");
    EXPECT_FALSE(placeholder_->Enabled());
    // The caret counts characters, not bytes: the accented letter takes two bytes, so the text is
    // six bytes long but the caret stands at 5.
    EXPECT_EQ(field_->CaretPosition(), 5);
    // The newline ends the edit at once, so the rest of the same batch, "more", is discarded.
    Type("R\nmore");
    EXPECT_EQ(field_->GetText(), "Jos\xC3\xA9 R");
    EXPECT_EQ(ends_, std::vector<std::string>{"Jos\xC3\xA9 R"});
    EXPECT_FALSE(field_->IsFocused());
    // One change per key, as the player typed them.
    EXPECT_EQ(changes_, (std::vector<std::string>{"J", "Jo", "Jos", "Jos\xC3\xA9", "Jos\xC3\xA9 ",
                                                  "Jos\xC3\xA9 X", "Jos\xC3\xA9 ", "Jos\xC3\xA9 R"}));

    // Clicking elsewhere after another edit ends that one too, once.
    Events().Click(CentreOf(&field_->GetObject()));
    Type("!");
    Events().Click(Vector2(700, 500));
    EXPECT_EQ(ends_, (std::vector<std::string>{"Jos\xC3\xA9 R", "Jos\xC3\xA9 R!"}));
    // Focus went with the click outside, so this character changes nothing.
    Type("?");
    EXPECT_EQ(field_->GetText(), "Jos\xC3\xA9 R!");
}

TEST_F(InputFieldTest, TheContentTypeAndLimitFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
        const char* shown;
    };
    // A limit of 0 means no limit. Numbers accept a minus only in front and one decimal point;
    // names gain capitals and lose leading or doubled spaces; the address drops a second @ and a
    // doubled dot. Masked types keep the real text and show one star per character, so the seven
    // bytes of the password case give six stars.
    const Case cases[] = {
        // type                                 limit typed            expected        shown
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4,1", "3.141", "3.141"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 9!", "abc9", "abc9"},
        {InputField::ContentType::Name, 0, "  john  o'neil", "John O'neil", "John O'neil"},
        {InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d", "a@bc.d"},
        {InputField::ContentType::Pin, 4, "12345", "1234", "****"},
        {InputField::ContentType::Password, 0, "s3cr\xC3\xA9t", "s3cr\xC3\xA9t", "******"},
        {InputField::ContentType::Standard, 3, "abcdef", "abc", "abc"},
    };
    for (const Case& c : cases) {
        field_->SetText("");
        field_->SetContentType(c.type);
        field_->SetCharacterLimit(c.limit);
        Events().Click(CentreOf(&field_->GetObject()));
        Type(c.typed);
        EXPECT_EQ(field_->GetText(), c.expected) << c.typed;
        EXPECT_EQ(label_->GetText(), c.shown) << c.typed;
        // Clicking outside ends the edit, so each case starts on an unfocused field.
        Events().Click(Vector2(700, 500));
    }
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndKeysMoveTheCaret) {
    field_->SetText("Truck");
    Events().Click(CentreOf(&field_->GetObject()));
    Input& input = Rt().Process<Input>();
    // Home and the text are handled in the same frame, with the key first; otherwise the result
    // would be "TruckBig ".
    input.PressKey(KeyCode::Home);
    Type("Big ");
    EXPECT_EQ(field_->GetText(), "Big Truck");
    input.ReleaseKey(KeyCode::Home);
    // The caret stands at 4, after "Big ", so Delete removes the T that follows it.
    input.PressKey(KeyCode::Delete);
    RunFrames(1);
    EXPECT_EQ(field_->GetText(), "Big ruck");
    input.ReleaseKey(KeyCode::Delete);
    // Escape goes back to the text the field had when it gained focus, undoing both edits, and
    // still reports the end with that restored text.
    input.PressKey(KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(field_->GetText(), "Truck");
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(ends_, std::vector<std::string>{"Truck"});

    // Lowering the limit shortens the text already in the field, without waiting for the next key.
    field_->SetCharacterLimit(3);
    EXPECT_EQ(field_->GetText(), "Tru");
    field_->SetInteractable(false);
    Events().Click(CentreOf(&field_->GetObject()));
    EXPECT_FALSE(field_->IsFocused());
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<uint32_t> codePoints;
    };
    // Each byte that cannot be part of a valid sequence yields its own 0xFFFD, so a three-byte
    // surrogate gives three. The stray byte's literal is split in two because the hex escape would
    // otherwise swallow the "b".
    const Case cases[] = {
        // what                 bytes                         code points
        {"ascii", "ab", {'a', 'b'}},
        {"two and four bytes", "\xC3\xA9\xF0\x9F\x9A\x9A", {0xE9, 0x1F69A}},
        {"stray continuation",
         "a\x80"
         "b",
         {'a', 0xFFFD, 'b'}},
        {"cut short", "\xE2\x82", {0xFFFD, 0xFFFD}},
        {"overlong", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.codePoints) << c.what;
        // The round trip compares code points, not bytes: a malformed byte comes back as the
        // encoding of 0xFFFD and never as itself.
        std::vector<uint32_t> again = Utf8::Decode(Utf8::Encode(c.codePoints));
        EXPECT_EQ(again, c.codePoints) << c.what;
    }
}

TEST_F(InputFieldTest, EnteringTextReplacesItThroughTheFieldsRulesAndEndsTheEdit) {
    field_->SetText("old");
    // Forgets whatever setting up the old text recorded, so that the list holds only the changes
    // made by EnterText.
    changes_.clear();
    field_->SetContentType(InputField::ContentType::IntegerNumber);
    field_->SetCharacterLimit(4);
    // The letter is refused and the minus counts towards the limit of 4, so "-123" is full before
    // the 4 and 5 arrive.
    EXPECT_TRUE(field_->EnterText("-12a345"));
    EXPECT_EQ(field_->GetText(), "-123");
    EXPECT_EQ(label_->GetText(), "-123");
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(ends_, std::vector<std::string>{"-123"});
    // Cleared first, then one change per accepted character, as typing would give.
    EXPECT_EQ(changes_, (std::vector<std::string>{"", "-", "-1", "-12", "-123"}));

    // A read-only field keeps its text; a field that is not interactable takes nothing.
    field_->SetReadOnly(true);
    EXPECT_TRUE(field_->EnterText("9"));
    EXPECT_EQ(field_->GetText(), "-123");
    field_->SetReadOnly(false);
    field_->SetInteractable(false);
    EXPECT_FALSE(field_->EnterText("9"));
    EXPECT_EQ(field_->GetText(), "-123");
    // The read-only call still ran and ended an edit, which is the second entry; the refused call
    // added none.
    EXPECT_EQ(ends_.size(), 2u);
}
