/*
 * Fills a KIROUIStyle from the parsed JSON of one style asset. ReadStyle hands each list of the
 * asset to ReadList, which builds one record per array item, wraps the item in a Fields reader and
 * passes both to a function for that record type; ReadBase, ReadGraphic and ReadSelectable hold
 * the parts that several types share. An absent field silently keeps the value the record was
 * built with, and a field of the wrong kind keeps it too but logs a warning, so one bad entry does
 * not stop the rest. Records are appended, so reading twice into the same style would double them.
 */
#include "game/ui/style/KIROUIStyleReader.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/ui/style/KIROUIStyle.h"

namespace game {

namespace {

using nlohmann::json;

// Reads fields of one record, warning about the ones of the wrong kind.
class Fields {
  public:
    // Keeps references to the JSON object and the log, so a reader must not outlive the asset it
    // was made from; the location text is its own copy.
    Fields(const json& object, engine::Log& log, std::string where) : o_(object), log_(log), where_(std::move(where)) {}

    // The overload, and with it the accepted JSON kind, is picked by the declared type of the
    // target, so changing a record field's type also changes what an asset may write there. The
    // comma expression makes the result true after the assignment; without it, reading a valid
    // `false` would count as a failure and give a warning.
    void operator()(const char* key, bool& out) { Read(key, out, [](const json& v, bool& o) { return v.is_boolean() && (o = v.get<bool>(), true); }); }
    // Whole numbers only: 2 is accepted, while 2.0 is a floating-point value to the JSON library
    // and is refused.
    void operator()(const char* key, int& out) {
        Read(key, out, [](const json& v, int& o) { return v.is_number_integer() && (o = v.get<int>(), true); });
    }
    // Any JSON number will do, so an asset can write 1 as well as 1.0.
    void operator()(const char* key, float& out) {
        Read(key, out, [](const json& v, float& o) { return v.is_number() && (o = v.get<float>(), true); });
    }
    void operator()(const char* key, std::string& out) {
        Read(key, out, [](const json& v, std::string& o) { return v.is_string() && (o = v.get<std::string>(), true); });
    }
    // Takes an array of exactly two numbers, such as [1, -1]. The length is tested before the
    // elements are, so v[0] and v[1] exist when they are looked at.
    void operator()(const char* key, engine::Vector2& out) {
        Read(key, out, [](const json& v, engine::Vector2& o) {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
            o = engine::Vector2(v[0].get<float>(), v[1].get<float>());
            return true;
        });
    }
    // Same rule as for two components: [0, 0, 90] is accepted, but [0, 0] is refused as a whole
    // rather than filled up with a zero.
    void operator()(const char* key, engine::Vector3& out) {
        Read(key, out, [](const json& v, engine::Vector3& o) {
            if (!v.is_array() || v.size() != 3) return false;
            for (const json& c : v)
                if (!c.is_number()) return false;
            o = engine::Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
            return true;
        });
    }
    void operator()(const char* key, engine::Color& out) {
        Read(key, out, [](const json& v, engine::Color& o) { return ReadColor(v, o); });
    }
    // Goes through the int overload, since a scoped enum does not convert by itself. `i` starts
    // from the current value, so when the key is absent or of the wrong kind the same value is
    // written back.
    template <class E>
    void Enum(const char* key, E& out) {
        int i = static_cast<int>(out);
        (*this)(key, i);
        out = static_cast<E>(i);
    }
    // A nested record, read by `fn` from its own object.
    template <class Fn>
    void Object(const char* key, Fn fn) {
        // An absent record is normal and leaves the target untouched without calling `fn`.
        auto it = o_.find(key);
        if (it == o_.end()) return;
        if (!it->is_object()) {
            Warn(key);
            return;
        }
        // The key is added to the location, so a warning from inside reads like 'Dark'
        // ImageStyles[0].OutlineEffect. The reader lives only for the call below, so `fn` must not
        // keep a reference to it.
        Fields inner(*it, log_, where_ + "." + key);
        fn(inner);
    }
    const json& Raw() const { return o_; }
    engine::Log& GetLog() const { return log_; }
    const std::string& Where() const { return where_; }

    // Accepts two notations: an array of three or four numbers, used as they are, or a hex string
    // whose bytes are scaled to 0..1. Alpha is 1 when it is left out. It returns false before
    // touching `o` if anything does not fit.
    static bool ReadColor(const json& v, engine::Color& o) {
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            for (const json& c : v)
                if (!c.is_number()) return false;
            // No scaling happens here, so [1, 0.5, 0] is orange while [255, 128, 0] would be
            // stored with those large components.
            o = engine::Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                              v.size() == 4 ? v[3].get<float>() : 1.0f);
            return true;
        }
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            // Seven characters are "#RRGGBB" and nine are "#RRGGBBAA"; the short "#RGB" form is
            // refused.
            if (s.size() != 7 && s.size() != 9) return false;
            if (s[0] != '#') return false;
            // Each digit is checked because strtol would not complain: it stops at the first
            // character it cannot use and returns what it has, so "#GG0000" would turn into black.
            // The cast is needed since isxdigit is undefined for negative char values.
            for (size_t i = 1; i < s.size(); ++i)
                if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
            // Reads the two digits starting at `at`. For "#FF8000", byte(1) is 255 / 255 = 1,
            // byte(3) is 128 / 255, about 0.502, and byte(5) is 0.
            auto byte = [&s](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
            // The size test matters for the alpha: in a seven-character string, byte(7) would see
            // an empty piece and give 0, a fully transparent color.
            o = engine::Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
            return true;
        }
        return false;
    }

  private:
    template <class T, class Fn>
    void Read(const char* key, T& out, Fn fn) {
        // An absent key is no error: assets need to name only what differs from the defaults.
        auto it = o_.find(key);
        if (it == o_.end()) return;
        // The converter works on a copy, so `out` changes only once the whole value has been
        // accepted.
        T value = out;
        if (fn(*it, value))
            out = value;
        else
            Warn(key);
    }
    void Warn(const char* key) { log_.Warning("UI style " + where_ + ": field \"" + key + "\" is of the wrong kind; default kept"); }

    const json& o_;
    engine::Log& log_;
    std::string where_;
};

// Shared by the sound of selectable controls, onEndEdit of input fields and onValueChange of
// scroll rects. The keys must match the assets letter for letter, "BypassLinstenerEffects"
// included. What an absent field means depends on how the record set up its source: one made by
// Embedded() has PlayOnAwake false, a plain one has it true.
void ReadAudio(Fields& f, KIROUISoundEffectAudioSource& s) {
    f("enabled", s.enabled);
    f("Clip", s.Clip);
    f("Mixer", s.Mixer);
    f("Mute", s.Mute);
    f("BypassEffects", s.BypassEffects);
    f("BypassLinstenerEffects", s.BypassLinstenerEffects);
    f("BypassReverbZones", s.BypassReverbZones);
    f("PlayOnAwake", s.PlayOnAwake);
    f("Loop", s.Loop);
    f("Priority", s.Priority);
    f("Volume", s.Volume);
    f("Pitch", s.Pitch);
    f("StereoPan", s.StereoPan);
    f("SpatialBlend", s.SpatialBlend);
    f("ReverbZoneMix", s.ReverbZoneMix);
}

// ReadList has already passed a name to the record's constructor and fell back to "New Style"
// without a word if it was not a string. Reading the field again here is what produces the warning
// for such a name.
void ReadBase(Fields& f, KIROUIStyleComponent& r) {
    f("stylename", r.stylename);
}

// The common part of image and text records. Each effect is a nested object read on its own, so an
// asset can give just one of them, or only some fields of one, and the others keep their defaults.
void ReadGraphic(Fields& f, KIROUIStyleComponentGraphic& r) {
    ReadBase(f, r);
    f("color_sync", r.color_sync);
    f("color", r.color);
    f("RayCastTarget_sync", r.RayCastTarget_sync);
    f("RayCastTarget", r.RayCastTarget);
    f("material", r.material);
    f("material_sync", r.material_sync);
    f.Object("OutlineEffect", [&r](Fields& e) {
        e("enabled", r.OutlineEffect.enabled);
        e("EffectColor", r.OutlineEffect.EffectColor);
        e("EffectDistance", r.OutlineEffect.EffectDistance);
        e("UseGraphicAlpha", r.OutlineEffect.UseGraphicAlpha);
    });
    f.Object("ShadowEffect", [&r](Fields& e) {
        e("enabled", r.ShadowEffect.enabled);
        e("EffectColor", r.ShadowEffect.EffectColor);
        e("EffectDistance", r.ShadowEffect.EffectDistance);
        e("UseGraphicAlpha", r.ShadowEffect.UseGraphicAlpha);
    });
    // `g` has to be a reference: with a copy, the values read would be lost when the lambda ends.
    f.Object("GradientEffect", [&r](Fields& e) {
        auto& g = r.GradientEffect;
        e("enabled", g.enabled);
        e("m_Direction", g.m_Direction);
        e("m_Color1", g.m_Color1);
        e("m_Color2", g.m_Color2);
        e("m_Color3", g.m_Color3);
        e("m_Color4", g.m_Color4);
        e("m_Rotation", g.m_Rotation);
        e("m_Offset", g.m_Offset);
        e("m_Offset2", g.m_Offset2);
        e("m_GradientStyle", g.m_GradientStyle);
        // The default of -1 means not set, so leaving the key out and writing -1 come to the same.
        e("m_ColorSpace", g.m_ColorSpace);
        e("m_IgnoreAspectRatio", g.m_IgnoreAspectRatio);
    });
    f.Object("ShinyEffect", [&r](Fields& e) {
        auto& s = r.ShinyEffect;
        e("enabled", s.enabled);
        e("m_EffectFactor", s.m_EffectFactor);
        e("m_Width", s.m_Width);
        e("m_Rotation", s.m_Rotation);
        e("m_Softness", s.m_Softness);
        e("m_Brightness", s.m_Brightness);
        e("m_Gloss", s.m_Gloss);
        e("m_EffectArea", s.m_EffectArea);
        e("m_Play", s.m_Play);
        e("m_Loop", s.m_Loop);
        e("m_Duration", s.m_Duration);
        e("m_LoopDelay", s.m_LoopDelay);
        e("m_UpdateMode", s.m_UpdateMode);
    });
    // The fold-out flags of the effects serve editing tools only, and none of them is read from
    // the asset.
    f.Object("TrueShadow", [&r](Fields& e) {
        auto& t = r.TrueShadow;
        e("enabled", t.enabled);
        // The one effect field held as a scoped enum, hence Enum; 0 gives OuterShadow and 1
        // InnerShadow. The other modes are plain ints and use the int overload.
        e.Enum("ShadowType", t.ShadowType);
        e("Size", t.Size);
        e("spread", t.spread);
        e("offsetAngle", t.offsetAngle);
        e("offsetDistance", t.offsetDistance);
        e("color", t.color);
        e("blendMode", t.blendMode);
        e("useCasterAlpha", t.useCasterAlpha);
        e("ignoreCasterColor", t.ignoreCasterColor);
        e("bleedMode", t.bleedMode);
    });
}

// The common part of buttons, toggles, sliders, scroll bars, drop-downs and input fields. Each of
// those calls it first and then reads its own fields; as fields are found by key, the order in the
// asset does not matter.
void ReadSelectable(Fields& f, KIROUIStyleComponentSelectable& r) {
    ReadBase(f, r);
    f("transition", r.transition);
    f("transition_sync", r.transition_sync);
    // The colors are read one by one, so a block with only "pressedColor" changes that color and
    // leaves the other states alone.
    f.Object("colorBlock", [&r](Fields& c) {
        auto& b = r.colorBlock;
        c("normalColor", b.normalColor);
        c("highlightedColor", b.highlightedColor);
        c("pressedColor", b.pressedColor);
        c("selectedColor", b.selectedColor);
        c("disabledColor", b.disabledColor);
        c("colorMultiplier", b.colorMultiplier);
        c("fadeDuration", b.fadeDuration);
    });
    f("HighlitedSprite", r.HighlitedSprite);
    f("PressedSprite", r.PressedSprite);
    f("DisabledSprite", r.DisabledSprite);
    f("NormalTrigger", r.NormalTrigger);
    f("HighlitedTrigger", r.HighlitedTrigger);
    f("PressedTrigger", r.PressedTrigger);
    f("DisabledTrigger", r.DisabledTrigger);
    // The key is spelled "Animtor" in the assets as well, so renaming it here would make existing
    // entries be passed over silently. KIROUIStyleEffectAnimator switches itself on in its
    // constructor, unlike the other effects, so "enabled": false is what turns it off.
    f.Object("Animtor", [&r](Fields& a) {
        a("enabled", r.Animtor.enabled);
        a("controller", r.Animtor.controller);
        a("avatar", r.Animtor.avatar);
        a("ApplyRootMotion", r.Animtor.ApplyRootMotion);
        a("UpdateMode", r.Animtor.UpdateMode);
        a("CullingMode", r.Animtor.CullingMode);
    });
    // The source sits two levels deep, so a warning about it names the path
    // Sound.eventSoundSource.
    f.Object("Sound", [&r](Fields& s) { s.Object("eventSoundSource", [&r](Fields& a) { ReadAudio(a, r.Sound.eventSoundSource); }); });
}

// `read` receives the Fields reader and the new record, and fills the record in place. Items that
// are not objects are dropped, so positions in `out` can differ from those in the asset: if item 1
// of three is a plain number, item 2 ends up as record 1. The warnings count by the asset's
// positions.
template <class Record, class Fn>
void ReadList(const json& asset, const char* list, std::vector<Record>& out, const std::string& style,
              engine::Log& log, Fn read) {
    // A missing list is allowed and adds nothing. The JSON library also returns end() here when
    // the asset itself is not an object.
    auto it = asset.find(list);
    if (it == asset.end()) return;
    if (!it->is_array()) {
        log.Warning("UI style '" + style + "': \"" + list + "\" is not a list; skipped");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& item = (*it)[i];
        const std::string where = "'" + style + "' " + list + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            log.Warning("UI style " + where + " is not a record; skipped");
            continue;
        }
        const auto name = item.find("stylename");
        // The record takes its name at construction, so the name is looked up before any other
        // field. The end() test must come first, as the iterator may be dereferenced only when the
        // key was found.
        Record record(name != item.end() && name->is_string() ? name->get<std::string>() : std::string("New Style"));
        Fields f(item, log, where);
        read(f, record);
        // Stored only after `read` has finished, since the record is moved from here and must not
        // be filled afterwards.
        out.push_back(std::move(record));
    }
}

}  // namespace

void ReadStyle(const json& asset, KIROUIStyle& style, engine::Log& log) {
    const std::string& name = style.Name();
    // A value that is not an integer is ignored without a warning, unlike the fields read through
    // Fields.
    if (auto it = asset.find("selectedUIControls"); it != asset.end() && it->is_number_integer())
        style.selectedUIControls = static_cast<UIComponentType>(it->get<int>());
    // Here and in the lists below, a value and its "_sync" flag are two separate fields: giving
    // one does not set the other, so an asset has to write both to change both.
    ReadList(asset, "RectTransformStyles", style.RectTransformStyles, name, log,
             [](Fields& f, KIROUIStyleComponentRectTransform& r) {
                 ReadBase(f, r);
                 f("localPosition", r.localPosition);
                 f("localPosition_sync", r.localPosition_sync);
                 f("size", r.size);
                 f("size_sync", r.size_sync);
                 f("pivot", r.pivot);
                 f("pivot_sync", r.pivot_sync);
                 f("localRotation", r.localRotation);
                 f("localRotation_sync", r.localRotation_sync);
                 f("localScale", r.localScale);
                 f("localScale_sync", r.localScale_sync);
             });
    // Of the fields read after ReadGraphic, only sourceImage and type have a "_sync" flag.
    ReadList(asset, "ImageStyles", style.ImageStyles, name, log, [](Fields& f, KIROUIStyleComponentImage& r) {
        ReadGraphic(f, r);
        f("sourceImage", r.sourceImage);
        f("sourceImage_sync", r.sourceImage_sync);
        f("type_sync", r.type_sync);
        f("type", r.type);
        f("UseSpriteMesh", r.UseSpriteMesh);
        f("PreserveAspect", r.PreserveAspect);
        f("FillCenter", r.FillCenter);
        f("fillMethod", r.fillMethod);
        f("fillOrigin", r.fillOrigin);
        f("fillAmount", r.fillAmount);
        f("clockWise", r.clockWise);
    });
    // MinSize and MaxSize have no "_sync" flag of their own, unlike the other fields read after
    // ReadGraphic.
    ReadList(asset, "TextStyles", style.TextStyles, name, log, [](Fields& f, KIROUIStyleComponentText& r) {
        ReadGraphic(f, r);
        f("font", r.font);
        f("font_sync", r.font_sync);
        f("fontStyle", r.fontStyle);
        f("fontStyle_sync", r.fontStyle_sync);
        f("FontSize", r.FontSize);
        f("FontSize_sync", r.FontSize_sync);
        f("lineSpacing", r.lineSpacing);
        f("lineSpacing_sync", r.lineSpacing_sync);
        f("RichText", r.RichText);
        f("RichText_sync", r.RichText_sync);
        f("Alignment", r.Alignment);
        f("Alignment_sync", r.Alignment_sync);
        f("alignByGeometry", r.alignByGeometry);
        f("alignByGeometry_sync", r.alignByGeometry_sync);
        f("HorizontalOverflow", r.HorizontalOverflow);
        f("HorizontalOverflow_sync", r.HorizontalOverflow_sync);
        f("VerticalOverflow", r.VerticalOverflow);
        f("VerticalOverflow_sync", r.VerticalOverflow_sync);
        f("BestFit", r.BestFit);
        f("BestFit_sync", r.BestFit_sync);
        f("MinSize", r.MinSize);
        f("MaxSize", r.MaxSize);
    });
    // A button has nothing beyond the shared selectable part.
    ReadList(asset, "ButtonStyles", style.ButtonStyles, name, log,
             [](Fields& f, KIROUIStyleComponentButton& r) { ReadSelectable(f, r); });
    ReadList(asset, "ToggleStyles", style.ToggleStyles, name, log, [](Fields& f, KIROUIStyleComponentToggle& r) {
        ReadSelectable(f, r);
        f("toggleTransition", r.toggleTransition);
        f("toggleTransition_sync", r.toggleTransition_sync);
    });
    // MinValue, MaxValue and value are stored as given; they are not compared with each other at
    // this point.
    ReadList(asset, "SliderStyles", style.SliderStyles, name, log, [](Fields& f, KIROUIStyleComponentSlider& r) {
        ReadSelectable(f, r);
        f("direction_sync", r.direction_sync);
        f("MinValue_sync", r.MinValue_sync);
        f("MinValue", r.MinValue);
        f("MaxValue_sync", r.MaxValue_sync);
        f("MaxValue", r.MaxValue);
        f("WholeNumbers_sync", r.WholeNumbers_sync);
        f("WholeNumbers", r.WholeNumbers);
        f("value_sync", r.value_sync);
        f("value", r.value);
        f("direction", r.direction);
    });
    ReadList(asset, "ScrollBarStyles", style.ScrollBarStyles, name, log,
             [](Fields& f, KIROUIStyleComponentScrollBar& r) {
                 ReadSelectable(f, r);
                 f("direction_sync", r.direction_sync);
                 f("direction", r.direction);
                 f("value_sync", r.value_sync);
                 f("value", r.value);
                 f("Size_sync", r.Size_sync);
                 f("Size", r.Size);
                 f("NoofSteps_sync", r.NoofSteps_sync);
                 f("NoofSteps", r.NoofSteps);
             });
    ReadList(asset, "DropDownStyles", style.DropDownStyles, name, log,
             [](Fields& f, KIROUIStyleComponentDropDown& r) {
                 ReadSelectable(f, r);
                 // Keys are case-sensitive: the flag is "Value_sync" with a capital, while the
                 // number below is "value".
                 f("Value_sync", r.Value_sync);
                 f("optionsList_sync", r.optionsList_sync);
                 f("value", r.value);
                 // Fields has no overload for lists, so this one is read from the raw object with
                 // the same rules: absent is silent, wrong kind warns, and both keep the default.
                 auto it = f.Raw().find("optionsList");
                 // This leaves the whole lambda, so the options have to stay the last thing read;
                 // a field added after them would be skipped whenever the list is absent.
                 if (it == f.Raw().end()) return;
                 if (!it->is_array()) {
                     f.GetLog().Warning("UI style " + f.Where() + ": \"optionsList\" is not a list; default kept");
                     return;
                 }
                 // Cleared only once a real list is there. The asset's options replace the default
                 // ones instead of joining them, and an empty list gives a drop-down without
                 // options.
                 r.optionsList.clear();
                 for (const json& o : *it) {
                     // "Easy" becomes the text "Easy" with an empty image name; the object form
                     // can name an image too. is_object() is tested before value(), which throws
                     // on other kinds, and a missing "text" yields null, which is not a string.
                     // The image is indexed only after contains(), because [] on a const object
                     // requires the key to exist.
                     if (o.is_string()) {
                         r.optionsList.push_back({o.get<std::string>(), ""});
                     } else if (o.is_object() && o.value("text", json()).is_string() &&
                                (!o.contains("image") || o["image"].is_string())) {
                         r.optionsList.push_back({o["text"].get<std::string>(),
                                                  o.contains("image") ? o["image"].get<std::string>() : ""});
                     } else {
                         // Only the faulty option is dropped; the ones around it are kept in
                         // order.
                         f.GetLog().Warning("UI style " + f.Where() + ": an option is neither a text nor {text, image}; skipped");
                     }
                 }
             });
    ReadList(asset, "InputFieldStyles", style.InputFieldStyles, name, log,
             [](Fields& f, KIROUIStyleComponentInputField& r) {
                 ReadSelectable(f, r);
                 f("Text_sync", r.Text_sync);
                 f("Text", r.Text);
                 f("characterLimit_sync", r.characterLimit_sync);
                 f("characterLimit", r.characterLimit);
                 f("contentType_sync", r.contentType_sync);
                 f("contentType", r.contentType);
                 f("lineType_sync", r.lineType_sync);
                 f("lineType", r.lineType);
                 f("inputType_sync", r.inputType_sync);
                 f("inputType", r.inputType);
                 f("keyBoardType_sync", r.keyBoardType_sync);
                 f("keyBoardType", r.keyBoardType);
                 f("CharacterValidation_sync", r.CharacterValidation_sync);
                 f("CharacterValidation", r.CharacterValidation);
                 f("CaretBlinkRate_sync", r.CaretBlinkRate_sync);
                 f("CaretBlinkRate", r.CaretBlinkRate);
                 f("CaretWidth_sync", r.CaretWidth_sync);
                 f("CaretWidth", r.CaretWidth);
                 f("CustomCaretColor_sync", r.CustomCaretColor_sync);
                 f("CustomCaretColor", r.CustomCaretColor);
                 f("CaretColor_sync", r.CaretColor_sync);
                 f("CaretColor", r.CaretColor);
                 f("SelectionColor_sync", r.SelectionColor_sync);
                 f("SelectionColor", r.SelectionColor);
                 f("HideMobileInput_sync", r.HideMobileInput_sync);
                 f("HideMobileInput", r.HideMobileInput);
                 f("Readonly_sync", r.Readonly_sync);
                 f("Readonly", r.Readonly);
                 // The sound is nested directly under "onEndEdit", without the extra level that
                 // "Sound" has.
                 f.Object("onEndEdit", [&r](Fields& a) { ReadAudio(a, r.onEndEdit); });
             });
    ReadList(asset, "ScrollRectFieldStyles", style.ScrollRectFieldStyles, name, log,
             [](Fields& f, KIROUIStyleComponentScrollRect& r) {
                 // A scroll rect takes only the name from the shared parts: it has neither the
                 // graphic nor the selectable fields, so keys such as "color" or "transition" in
                 // its entries go unread, and without a warning.
                 ReadBase(f, r);
                 f("Horizontal", r.Horizontal);
                 f("Horizontal_sync", r.Horizontal_sync);
                 f("Vertical", r.Vertical);
                 f("Vertical_sync", r.Vertical_sync);
                 f("movementType", r.movementType);
                 f("movementType_sync", r.movementType_sync);
                 // elasticity, DecelerationRate and the two scrollbar spacings are read without a
                 // "_sync" flag of their own.
                 f("elasticity", r.elasticity);
                 f("Inertia", r.Inertia);
                 f("Inertia_sync", r.Inertia_sync);
                 f("DecelerationRate", r.DecelerationRate);
                 f("ScrollSensativity", r.ScrollSensativity);
                 f("ScrollSensativity_sync", r.ScrollSensativity_sync);
                 f("HorizontalScrollbarVisibility", r.HorizontalScrollbarVisibility);
                 f("HorizontalScrollbarVisibility_sync", r.HorizontalScrollbarVisibility_sync);
                 f("HorizontalScrollbarSpacing", r.HorizontalScrollbarSpacing);
                 f("VerticalScrollbarVisibility", r.VerticalScrollbarVisibility);
                 f("VerticalScrollbarVisibility_sync", r.VerticalScrollbarVisibility_sync);
                 f("VerticalScrollbarSpacing", r.VerticalScrollbarSpacing);
                 f.Object("onValueChange", [&r](Fields& a) { ReadAudio(a, r.onValueChange); });
             });
}

}  // namespace game
