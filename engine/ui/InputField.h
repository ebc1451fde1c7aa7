#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Runtime;
class Text;

// A one-line (or multi-line) text entry. Selecting it (a press) focuses it; while focused it takes
// the frame's typed text from Input::InputString() ("\b" deletes before the caret, "\n" is Return),
// the arrow keys, Home, End and Delete. Return ends the edit of a single-line field (and of a
// MultiLineSubmit one); Escape ends it and restores the text it started with; losing the selection
// ends it too. Each change runs the value-changed handlers; each end of an edit the end-edit ones.
// The text component shows the text (stars for passwords and pins); the placeholder shows while
// the text is empty. Typed characters the content type does not allow are dropped.
class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
  public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    // Settings for a phone's on-screen keyboard, kept with the field; the desktop keyboard ignores them.
    enum class InputType { Standard, AutoCorrect, Password };
    enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad,
                              EmailAddress, NintendoNetworkAccount, Social, Search, DecimalPad, OneTimeCode };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; the change handlers run when it changes.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // In characters (code points); 0: no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    // In characters from the start of the text.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    float CaretBlinkRate() const { return blinkRate_; }
    void SetCaretBlinkRate(float blinksPerSecond) { blinkRate_ = blinksPerSecond; }
    const Color& CaretColor() const { return caretColor_; }
    void SetCaretColor(const Color& color) { caretColor_ = color; }
    float CaretWidth() const { return caretWidth_; }
    void SetCaretWidth(float width) { caretWidth_ = width; }
    bool CustomCaretColor() const { return customCaretColor_; }
    void SetCustomCaretColor(bool custom) { customCaretColor_ = custom; }
    const Color& SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(const Color& color) { selectionColor_ = color; }
    InputType GetInputType() const { return inputType_; }
    void SetInputType(InputType type) { inputType_ = type; }
    KeyboardType GetKeyboardType() const { return keyboardType_; }
    void SetKeyboardType(KeyboardType type) { keyboardType_ = type; }
    CharacterValidation GetCharacterValidation() const { return characterValidation_; }
    void SetCharacterValidation(CharacterValidation validation) { characterValidation_ = validation; }
    // Hides the on-screen keyboard's own input line.
    bool ShouldHideMobileInput() const { return hideMobileInput_; }
    void SetShouldHideMobileInput(bool hide) { hideMobileInput_ = hide; }
    // Focused and in the visible half of the blink.
    bool CaretVisible() const;
    // What the text component shows: the text, or stars for passwords and pins.
    std::string DisplayedText() const;

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether a focused field is waiting for typed text (the on-screen keyboard should show).
    static bool IsTextEntryActive(Runtime& runtime);
    // What a player does to fill the field in one go (scenarios, tests): focuses it, clears it,
    // types `typed` through the same checks as the keyboard (content type, character limit) and
    // ends the edit, so the value-changed and end-edit handlers run as they would. False when the
    // field is not interactable. A read-only field keeps its text.
    bool EnterText(std::string_view typed);

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(std::string text, bool notify);
    // Takes the edited text, tells the handlers, and hands back the text as they left it.
    void Changed(std::vector<uint32_t>& codePoints);
    void TypeCharacters(std::vector<uint32_t>& codePoints, std::string_view typed);
    // The character to insert at `position`, or 0 when the content type refuses it.
    uint32_t Validate(const std::vector<uint32_t>& text, int position, uint32_t ch) const;
    void UpdateLabel();
    void RestartBlink();

    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool customCaretColor_ = false;
    Color selectionColor_{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
    InputType inputType_ = InputType::Standard;
    KeyboardType keyboardType_ = KeyboardType::Default;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    bool hideMobileInput_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int caret_ = 0;
    float blinkRate_ = 0.85f;
    Color caretColor_{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    float caretWidth_ = 1.0f;
    double blinkStart_ = 0.0;
    bool focused_ = false;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
