/*
 * Edits a string held as UTF-8 by decoding it to code points, changing those at the caret and
 * encoding them back, so caret positions, limits and star counts are in characters, not bytes.
 * Keyboard input enters through OnUpdateSelected, passes TypeCharacters and Validate, and each
 * accepted edit is committed by Changed; text set by code goes through Set instead, which applies
 * the character limit but not the content type. Both store the text and refresh the label before
 * the handlers run. Focus brackets an edit: activation saves the starting text for Escape,
 * deactivation raises the end-edit event.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
bool IsDigit(uint32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Letters of other scripts count as letters in names.
bool IsLetter(uint32_t c) {
    // A range test, not a table: é (0xE9) counts as a letter, but Upper and Lower shift ASCII
    // alone and leave it as typed.
    return IsAsciiLetter(c) || c >= 0xC0;
}
uint32_t Upper(uint32_t c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}
uint32_t Lower(uint32_t c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}
bool Contains(const std::vector<uint32_t>& text, uint32_t c) {
    return std::find(text.begin(), text.end(), c) != text.end();
}
}  // namespace

Text* InputField::TextComponent() const {
    return textComponent_.Get();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

Graphic* InputField::Placeholder() const {
    return placeholder_.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

// A negative limit becomes 0, no limit. Going through Set cuts text that is already too long at
// once and notifies the handlers.
void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

// Text already entered is not checked against the new type; the label is refreshed because the
// text may now need stars, or no longer need them.
void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    UpdateLabel();
}

void InputField::SetCaretPosition(int position) {
    int length = static_cast<int>(Utf8::Decode(text_).size());
    caret_ = std::clamp(position, 0, length);
    RestartBlink();
}

void InputField::Set(std::string text, bool notify) {
    std::vector<uint32_t> cps = Utf8::Decode(text);
    if (characterLimit_ > 0 && static_cast<int>(cps.size()) > characterLimit_) cps.resize(characterLimit_);
    std::string limited = Utf8::Encode(cps);
    caret_ = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    // Compared after the cut: with a limit of 3 and "abc" stored, setting "abcd" raises no event.
    // This also lets a handler set the same text again without endless recursion.
    if (limited == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(limited);
    UpdateLabel();
    if (notify) onValueChanged_.Invoke(text_);
}

// The vector is both input and output: callers keep editing it after the handlers have run, so it
// must match text_ again on return. The blink restarts so that the caret shows while typing.
void InputField::Changed(std::vector<uint32_t>& codePoints) {
    text_ = Utf8::Encode(codePoints);
    RestartBlink();
    UpdateLabel();
    onValueChanged_.Invoke(text_);
    // A handler may have set the text itself.
    codePoints = Utf8::Decode(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(codePoints.size()));
}

std::string InputField::DisplayedText() const {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
        return std::string(Utf8::Decode(text_).size(), '*');
    return text_;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) t->SetText(DisplayedText());
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::RestartBlink() {
    blinkStart_ = GetRuntime().Clock().UnscaledTimeAsDouble();
}

// A rate of zero or less gives a steady caret and keeps the division below from seeing zero. At
// the default 0.85 the period is about 1.18 s, with the caret shown for the first 0.59 s.
bool InputField::CaretVisible() const {
    if (!focused_) return false;
    if (blinkRate_ <= 0.0f) return true;
    double period = 1.0 / blinkRate_;
    double t = std::fmod(GetRuntime().Clock().UnscaledTimeAsDouble() - blinkStart_, period);
    return t < period * 0.5;
}

// Needs a position from 0 to the text's length. At either end the missing neighbour reads as 0,
// which matches none of the characters compared below.
uint32_t InputField::Validate(const std::vector<uint32_t>& text, int pos, uint32_t ch) const {
    const uint32_t before = pos > 0 ? text[pos - 1] : 0;
    const uint32_t after = pos < static_cast<int>(text.size()) ? text[pos] : 0;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return ch;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
        case ContentType::DecimalNumber: {
            if (IsDigit(ch)) return ch;
            // A minus is taken at the very start if the text does not already begin with one.
            // Decimals take one separator in total: "1.5" refuses a further comma as well as a
            // point.
            bool hasSign = !text.empty() && text[0] == '-';
            if (ch == '-' && pos == 0 && !hasSign) return ch;
            if (contentType_ == ContentType::DecimalNumber && (ch == '.' || ch == ',') &&
                !Contains(text, '.') && !Contains(text, ','))
                return ch;
            return 0;
        }
        case ContentType::Alphanumeric:
            return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
        case ContentType::Name:
            // Case follows the character before the caret: typing "mARY ann" gives "Mary Ann".
            // Spaces and apostrophes may not lead the text or follow one another.
            if (IsLetter(ch)) return pos == 0 || before == ' ' ? Upper(ch) : Lower(ch);
            if (ch == '\'') return pos > 0 && before != ' ' && before != '\'' && after != '\'' ? ch : 0;
            if (ch == ' ') return pos > 0 && before != ' ' && before != '\'' && after != ' ' ? ch : 0;
            return 0;
        case ContentType::EmailAddress: {
            static const std::string kSpecial = "!#$%&'*+-/=?^_`{|}~";
            if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
            if (ch == '@') return Contains(text, '@') ? 0 : ch;
            // The range check must precede the narrowing cast: U+0121 would otherwise be cut to
            // 0x21 and pass as '!'.
            if (ch < 0x80 && kSpecial.find(static_cast<char>(ch)) != std::string::npos) return ch;
            if (ch == '.') return before != '.' && after != '.' ? ch : 0;
            return 0;
        }
    }
    return 0;
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    Input& input = GetRuntime().Process<Input>();
    if (input.GetKeyDown(KeyCode::Escape)) {
        // Restored while still focused, so the value-changed handlers run first and the end-edit
        // handlers then receive the starting text. Returning here discards the frame's typed
        // characters.
        Set(original_, true);
        DeactivateInputField();
        return;
    }
    std::vector<uint32_t> cps = Utf8::Decode(text_);
    int length = static_cast<int>(cps.size());
    caret_ = std::clamp(caret_, 0, length);
    int moved = caret_;
    // Caret keys apply before Delete and typing, so those act at the new place. Home overrides the
    // arrows, and End overrides Home.
    if (input.GetKeyDown(KeyCode::LeftArrow) && moved > 0) --moved;
    if (input.GetKeyDown(KeyCode::RightArrow) && moved < length) ++moved;
    if (input.GetKeyDown(KeyCode::Home)) moved = 0;
    if (input.GetKeyDown(KeyCode::End)) moved = length;
    if (moved != caret_) SetCaretPosition(moved);
    // Every change is its own event, as each key press would be.
    if (input.GetKeyDown(KeyCode::Delete) && !readOnly_ && caret_ < length) {
        cps.erase(cps.begin() + caret_);
        Changed(cps);
    }
    TypeCharacters(cps, input.InputString());
}

// The typed characters at the caret, as the keyboard delivers them; stops when the edit ends.
void InputField::TypeCharacters(std::vector<uint32_t>& cps, std::string_view typed) {
    for (uint32_t ch : Utf8::Decode(typed)) {
        if (!focused_) return;  // a change handler ended the edit
        if (ch == '\b') {
            if (readOnly_ || caret_ == 0) continue;
            // With "abc" and the caret at 2, this removes index 1 and leaves "ac" with the caret
            // at 1. The caret moves before Changed so that handlers see it in step with the text.
            cps.erase(cps.begin() + caret_ - 1);
            --caret_;
            Changed(cps);
            continue;
        }
        if (ch == '\n' || ch == '\r') {
            if (lineType_ != LineType::MultiLineNewline) {
                // Ends the edit even in a read-only field; characters typed after the Return are
                // dropped.
                DeactivateInputField();
                return;
            }
            ch = '\n';
        } else if (ch < 0x20 || ch == 0x7F) {
            continue;
        }
        // Checked after backspace and Return, which therefore still work in a full field.
        if (readOnly_ || (characterLimit_ > 0 && static_cast<int>(cps.size()) >= characterLimit_)) continue;
        // A line break skips Validate, since the stricter content types would refuse it.
        uint32_t accepted = ch == '\n' ? ch : Validate(cps, caret_, ch);
        if (!accepted) continue;
        cps.insert(cps.begin() + caret_, accepted);
        ++caret_;
        Changed(cps);
    }
}

bool InputField::EnterText(std::string_view typed) {
    ActivateInputField();
    if (!focused_) return false;
    std::vector<uint32_t> cps;
    caret_ = 0;
    // Passing the empty vector clears the field, with its own value-changed event, before typing
    // begins. The text is decoded again below because this step is skipped for read-only fields.
    if (!text_.empty() && !readOnly_) Changed(cps);
    cps = Utf8::Decode(text_);
    caret_ = static_cast<int>(cps.size());
    TypeCharacters(cps, typed);
    DeactivateInputField();
    return true;
}

void InputField::ActivateInputField() {
    // Selecting and then clicking both lead here; the early return keeps original_ from being
    // overwritten with half-edited text.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    caret_ = static_cast<int>(Utf8::Decode(text_).size());
    RestartBlink();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the handlers run, so a handler that deselects or disables the field does not
    // raise a second end-edit event.
    focused_ = false;
    UpdateLabel();
    onEndEdit_.Invoke(text_);
}

bool InputField::IsTextEntryActive(Runtime& runtime) {
    SceneObject* selected = EventSystem::Of(runtime).CurrentSelectedGameObject();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->IsFocused() && field->IsActiveAndEnabled();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
