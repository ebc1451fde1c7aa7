/*
 * Animates scene objects with Tween components. The free functions at the end go through Start,
 * which attaches a tween, configures it from its arguments and advances it by zero seconds so it
 * can begin at once. After that Update feeds frame time to Advance, which alternates between
 * waiting and running and calls BeginRun, ApplyAt and EndRun. The endpoints are captured once, on
 * the first run, and reused by later loops. Messages and callbacks go out in the middle of these
 * steps and may kill the tween, so phase_ is set before they are sent.
 */
#include "packages/tween/Tween.h"

#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

namespace tween {

namespace {

using engine::Color;
using engine::Vector3;
using engine::Vector4;

// Endpoints of every kind are kept as Vector4 so one Lerp and one Length serve them all. Vectors
// get w = 0, which adds nothing to the length.
Vector4 V4(const Vector3& v) { return Vector4(v.x, v.y, v.z, 0.0f); }
Vector4 V4(const Color& c) { return Vector4(c.r, c.g, c.b, c.a); }
Vector3 V3(const Vector4& v) { return Vector3(v.x, v.y, v.z); }
Color C(const Vector4& v) { return Color(v.x, v.y, v.z, v.w); }
// Not clamped: e below 0 or above 1 goes past the endpoints, which the overshooting curves rely
// on.
Vector4 Lerp(const Vector4& a, const Vector4& b, float e) {
    return Vector4(a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.z + (b.z - a.z) * e, a.w + (b.w - a.w) * e);
}
float Length(const Vector4& a, const Vector4& b) {
    float x = b.x - a.x, y = b.y - a.y, z = b.z - a.z, w = b.w - a.w;
    return std::sqrt(x * x + y * y + z * z + w * w);
}

// Enough for any sane loop; a loop of zero-length runs gives one run per frame instead of hanging.
constexpr int kMaxRunsPerAdvance = 1000;

// Accepts a number from 0 to 2 or a name. A missing key quietly means none; an unusable value also
// means none, but with a warning. Fractions are cut off, so 1.9 reads as 1.
LoopType ReadLoop(const Args& args, engine::Log& log, const std::string& who) {
    const Value* v = args.Find("looptype");
    if (!v) return LoopType::none;
    if (auto n = v->Number()) {
        int i = static_cast<int>(*n);
        if (i >= 0 && i <= 2) return static_cast<LoopType>(i);
    } else if (auto s = v->Text()) {
        std::string k = Args::Key(*s);
        if (k == "none") return LoopType::none;
        if (k == "loop") return LoopType::loop;
        if (k == "pingpong") return LoopType::pingPong;
    }
    log.Warning("Tween on '" + who + "': unknown loop type; playing once");
    return LoopType::none;
}

// Works like ReadLoop, with numbers indexing EaseType directly. Renumbering that enum would change
// what numeric arguments select.
EaseType ReadEase(const Args& args, engine::Log& log, const std::string& who) {
    const Value* v = args.Find("easetype");
    if (!v) return EaseType::easeOutExpo;
    if (auto n = v->Number()) {
        int i = static_cast<int>(*n);
        if (i >= 0 && i < kEaseTypeCount) return static_cast<EaseType>(i);
    } else if (auto s = v->Text()) {
        if (auto e = ParseEase(*s)) return *e;
    }
    log.Warning("Tween on '" + who + "': unknown ease type; using easeOutExpo");
    return EaseType::easeOutExpo;
}

// Numbers, text and objects are passed on; a missing value or any other kind becomes a
// default-constructed argument.
engine::MessageArg ToMessageArg(const Value* v) {
    if (!v) return {};
    if (auto n = v->Number()) return *n;
    if (auto s = v->Text()) return *s;
    if (auto o = v->Object()) return o;
    return {};
}

}  // namespace

// Has to run before the first Advance, which depends on the fields set here. Endpoints are not
// read yet; Capture does that when the first run begins.
void Tween::Configure(Kind kind, Args args) {
    kind_ = kind;
    args_ = std::move(args);
    engine::Log& log = GetRuntime().GetLog();
    const std::string& who = GetObject().Name();
    // Negative delays and times become 0, so Advance never has to deal with a negative wait or
    // duration.
    wait_ = std::fmax(0.0f, static_cast<float>(args_.Number("startdelay", 0.0)));
    loopDelay_ = std::fmax(0.0f, static_cast<float>(args_.Number("loopdelay", 0.0)));
    loopEndDelay_ = args_.Flag("enableloopenddelay", false);
    loop_ = ReadLoop(args_, log, who);
    ease_ = ReadEase(args_, log, who);
    local_ = args_.Flag("islocal", false);
    unscaled_ = args_.Flag("ignoretimescale", false);
    // One second unless "time" is given; Capture may replace it when "speed" is given instead.
    duration_ = std::fmax(0.0f, static_cast<float>(args_.Number("time", 1.0)));
    // The seed depends on Sequence() alone, so the same sequence number gives the same shake.
    random_.seed(static_cast<unsigned>(Sequence() * 2654435761u + 1u));
}

// Reads the property this kind animates, in the space chosen by "islocal". Scale is read as local
// scale either way. The default branch serves the rotation kinds.
Vector3 Tween::ReadVector() const {
    const engine::Transform& t = GetObject().GetTransform();
    switch (kind_) {
        case Kind::MoveTo:
        case Kind::MoveFrom:
        case Kind::PunchPosition:
        case Kind::ShakePosition: return local_ ? t.LocalPosition() : t.Position();
        case Kind::ScaleTo:
        case Kind::ScaleFrom:
        case Kind::PunchScale:
        case Kind::ShakeScale: return t.LocalScale();
        default: return local_ ? t.LocalEulerAngles() : t.EulerAngles();
    }
}

// The grouping of kinds must match ReadVector; otherwise a value captured in one space or property
// would be written to another.
void Tween::WriteVector(const Vector3& v) {
    engine::Transform& t = GetObject().GetTransform();
    switch (kind_) {
        case Kind::MoveTo:
        case Kind::MoveFrom:
        case Kind::PunchPosition:
        case Kind::ShakePosition:
            if (local_)
                t.SetLocalPosition(v);
            else
                t.SetPosition(v);
            break;
        case Kind::ScaleTo:
        case Kind::ScaleFrom:
        case Kind::PunchScale:
        case Kind::ShakeScale: t.SetLocalScale(v); break;
        default:
            if (local_)
                t.SetLocalEulerAngles(v);
            else
                t.SetEulerAngles(v);
            break;
    }
}

// Searched afresh on each call, so a graphic added under the object during a fade or colour tween
// is painted from the next step on.
std::vector<engine::Graphic*> Tween::Graphics() const {
    return GetObject().GetComponentsInChildren<engine::Graphic>(true);
}

// Runs when the first run begins, after any start delay, so the current value is the one at that
// moment rather than when the tween was created. Later loops skip it and replay the same
// endpoints.
void Tween::Capture() {
    captured_ = true;
    const engine::Transform& tr = GetObject().GetTransform();
    // Falls back to the current value when the argument does not read as a vector, which makes
    // both ends equal and leaves the object in place.
    auto given = [&](const char* key) { return args_.Vector(key).value_or(ReadVector()); };
    float distance = 0.0f;
    switch (kind_) {
        case Kind::MoveTo:
        case Kind::ScaleTo:
            from_ = V4(ReadVector());
            to_ = V4(given(kind_ == Kind::MoveTo ? "position" : "scale"));
            break;
        case Kind::MoveFrom:
        case Kind::ScaleFrom:
            // The From kinds end at the current value and start at the given one, so the object
            // jumps when the run begins.
            to_ = V4(ReadVector());
            from_ = V4(given(kind_ == Kind::MoveFrom ? "position" : "scale"));
            break;
        case Kind::RotateTo:
        case Kind::RotateFrom: {
            Vector3 now = ReadVector(), other = given("rotation");
            Vector3 a = kind_ == Kind::RotateTo ? now : other, b = kind_ == Kind::RotateTo ? other : now;
            // The shorter way round on each axis.
            b = Vector3(a.x + engine::Mathf::DeltaAngle(a.x, b.x), a.y + engine::Mathf::DeltaAngle(a.y, b.y),
                        a.z + engine::Mathf::DeltaAngle(a.z, b.z));
            // From 350 to 10 degrees, the difference is 20 and the end is stored as 370, so the
            // lerp turns forward by 20 instead of back by 340.
            from_ = V4(a);
            to_ = V4(b);
            break;
        }
        case Kind::LookTo:
        case Kind::LookFrom: {
            engine::Quaternion now = tr.Rotation(), look = now;
            Vector3 dir = args_.Vector("looktarget").value_or(tr.Position()) - tr.Position();
            // A target at the object's own position gives no direction to look in, so the rotation
            // stays as it is.
            if (dir.SqrMagnitude() > 1e-10f) look = engine::Quaternion::LookRotation(dir);
            fromRotation_ = kind_ == Kind::LookTo ? now : look;
            toRotation_ = kind_ == Kind::LookTo ? look : now;
            // The rotations live in their own quaternion fields, so the distance is the angle
            // between them and "speed" means angle per second.
            distance = engine::Quaternion::Angle(fromRotation_, toRotation_);
            break;
        }
        case Kind::FadeTo:
        case Kind::FadeFrom: {
            auto graphics = Graphics();
            // The first graphic's alpha stands for the whole group. ApplyAt writes one shared
            // alpha, so graphics that began with different alphas end up equal.
            float now = graphics.empty() ? 1.0f : graphics.front()->GetColor().a;
            float other = static_cast<float>(args_.Number("alpha", now));
            from_ = Vector4(kind_ == Kind::FadeTo ? now : other, 0, 0, 0);
            to_ = Vector4(kind_ == Kind::FadeTo ? other : now, 0, 0, 0);
            break;
        }
        case Kind::ColorTo:
        case Kind::ColorFrom: {
            auto graphics = Graphics();
            Color now = graphics.empty() ? Color::White() : graphics.front()->GetColor();
            Color other = args_.Colour("color").value_or(now);
            from_ = V4(kind_ == Kind::ColorTo ? now : other);
            to_ = V4(kind_ == Kind::ColorTo ? other : now);
            break;
        }
        case Kind::PunchPosition:
        case Kind::PunchScale:
        case Kind::PunchRotation:
        case Kind::ShakePosition:
        case Kind::ShakeScale:
        case Kind::ShakeRotation:
            // Here from_ is the rest value and to_ is an offset from it, not an end value.
            from_ = V4(ReadVector());
            to_ = V4(args_.Vector("amount").value_or(Vector3::Zero()));
            distance = -1.0f;  // "speed" means nothing for these
            break;
        case Kind::Value: {
            const Value* a = args_.Find("from");
            const Value* b = args_.Find("to");
            // Both ends must read as the same kind for the endpoints to be set. Colours are tried
            // first, then numbers, then vectors.
            if (a && b && a->Colour() && b->Colour()) {
                valueKind_ = ValueKind::Color;
                from_ = V4(*a->Colour());
                to_ = V4(*b->Colour());
            } else if (a && b && a->Number() && b->Number()) {
                valueKind_ = ValueKind::Float;
                from_ = Vector4(static_cast<float>(*a->Number()), 0, 0, 0);
                to_ = Vector4(static_cast<float>(*b->Number()), 0, 0, 0);
            } else if (a && b && a->Vector() && b->Vector()) {
                // A pair of one Vector2 and one Vector3 is treated as Vector3.
                valueKind_ = a->IsVector2() && b->IsVector2() ? ValueKind::Vector2 : ValueKind::Vector3;
                from_ = V4(*a->Vector());
                to_ = V4(*b->Vector());
            }
            break;
        }
    }
    // The look kinds already have their angle, and the negative marker of the punch and shake
    // kinds is kept so the speed step below skips them.
    if (kind_ != Kind::LookTo && kind_ != Kind::LookFrom && distance >= 0.0f) distance = Length(from_, to_);
    // An explicit "time" wins over "speed". Moving by (3, 4, 0) at speed 2 covers 5 units and
    // takes 2.5 seconds. A speed of zero or less leaves the duration from Configure.
    if (const Value* speed = args_.Find("speed"); speed && !args_.Has("time") && distance >= 0.0f) {
        float s = static_cast<float>(speed->Number().value_or(0.0));
        if (s > 0.0f) duration_ = distance / s;
    }
}

void Tween::Update() {
    Advance(unscaled_ ? Clock().UnscaledDeltaTime() : Clock().DeltaTime());
}

// Spends the given time across waits and runs, carrying the remainder on. With a duration of 1, a
// loop delay of 0.5 and 1.75 seconds from the start of a run, that run ends with 0.75 left, the
// wait takes 0.5, and the next run stands at 0.25.
void Tween::Advance(float seconds) {
    float dt = std::fmax(0.0f, seconds);
    for (int runs = 0; phase_ != Phase::Done && runs < kMaxRunsPerAdvance;) {
        if (phase_ == Phase::Waiting) {
            // The strict comparison lets a wait of 0 end even when dt is 0, which is how Start
            // begins a tween with no delay.
            if (wait_ > dt) {
                wait_ -= dt;
                return;
            }
            dt -= wait_;
            wait_ = 0.0f;
            BeginRun();
            // Without time left, the run stays at its start until the next call. This keeps a
            // zero-length tween from completing inside Start.
            if (dt <= 0.0f) return;
            continue;
        }
        elapsed_ += dt;
        dt = 0.0f;
        // elapsed_ is never negative, so passing this test means duration_ is above 0 and the
        // division is valid.
        if (elapsed_ < duration_) {
            ApplyAt(elapsed_ / duration_);
            return;
        }
        dt = elapsed_ - duration_;
        // Lands on the exact end before completion is reported, however far the frame went past
        // it.
        ApplyAt(1.0f);
        ++runs;
        EndRun();
        // A zero-length run uses up no time, so a loop of them would otherwise spin here until the
        // run limit.
        if (duration_ <= 0.0f) return;
    }
}

void Tween::BeginRun() {
    if (!captured_) Capture();
    // Set before ApplyAt and Send, since either can reach code that kills the tween; the Done set
    // by Kill then stays, and the loop in Advance stops.
    phase_ = Phase::Running;
    elapsed_ = 0.0f;
    ++runs_;
    ApplyAt(0.0f);
    Send("onstart", "onstarttarget", "onstartparams");
}

// Either ends the tween or sets up the wait before its next run. "oncomplete" goes out after every
// run, including each single leg of a ping-pong.
void Tween::EndRun() {
    // The update sent by the final ApplyAt may have killed the tween; it then reports no
    // completion.
    if (phase_ == Phase::Done) return;
    if (loop_ == LoopType::none) {
        phase_ = Phase::Done;
        Send("oncomplete", "oncompletetarget", "oncompleteparams");
        // The receiver of "oncomplete" may already have destroyed this tween through Stop or Kill.
        if (!IsDestroyed()) GetRuntime().Destroy(this);
        return;
    }
    // Phase and wait are set before the message below, so a Kill made by its receiver is not
    // overwritten by Waiting.
    phase_ = Phase::Waiting;
    if (loop_ == LoopType::loop) {
        wait_ = loopDelay_;
    } else {
        reverse_ = !reverse_;
        // reverse_ has just been flipped, so true means the outward leg ended. That turn waits
        // only with "enableloopenddelay"; the return to the start always uses the loop delay.
        wait_ = reverse_ ? (loopEndDelay_ ? loopDelay_ : 0.0f) : loopDelay_;
    }
    Send("oncomplete", "oncompletetarget", "oncompleteparams");
}

void Tween::ApplyAt(float t) {
    if (phase_ == Phase::Done && t < 1.0f) return;
    // A backward leg retraces the same curve: t = 0.25 evaluates the ease at 0.75.
    const float p = reverse_ ? 1.0f - t : t;
    const float e = Ease(ease_, p);
    switch (kind_) {
        case Kind::MoveTo:
        case Kind::MoveFrom:
        case Kind::ScaleTo:
        case Kind::ScaleFrom:
        case Kind::RotateTo:
        case Kind::RotateFrom: WriteVector(V3(Lerp(from_, to_, e))); break;
        case Kind::LookTo:
        case Kind::LookFrom:
            // Unclamped so that back and elastic curves can turn past the target and return.
            GetObject().GetTransform().SetRotation(engine::Quaternion::SlerpUnclamped(fromRotation_, toRotation_, e));
            break;
        case Kind::FadeTo:
        case Kind::FadeFrom: {
            float a = from_.x + (to_.x - from_.x) * e;
            for (engine::Graphic* g : Graphics()) {
                // Only alpha is replaced; each graphic keeps its own red, green and blue. The
                // colour kinds below overwrite all four channels.
                Color c = g->GetColor();
                c.a = a;
                g->SetColor(c);
            }
            break;
        }
        case Kind::ColorTo:
        case Kind::ColorFrom: {
            Color c = C(Lerp(from_, to_, e));
            for (engine::Graphic* g : Graphics()) g->SetColor(c);
            break;
        }
        case Kind::PunchPosition:
        case Kind::PunchScale:
        case Kind::PunchRotation: {
            // Uses the punch curve whatever "easetype" says. It is 0 at both ends, so the object
            // starts and finishes at its rest value.
            float s = Ease(EaseType::punch, p);
            WriteVector(V3(from_) + V3(to_) * s);
            break;
        }
        case Kind::ShakePosition:
        case Kind::ShakeScale:
        case Kind::ShakeRotation: {
            // Restores the captured value exactly, so repeated shakes do not drift.
            if (t >= 1.0f) {
                WriteVector(V3(from_));
                break;
            }
            std::uniform_real_distribution<float> r(-1.0f, 1.0f);
            // The jitter fades with t rather than p, so it dies down on backward legs too. An
            // amount of 2 at t = 0.75 gives offsets within 0.5 either way.
            float fall = 1.0f - t;
            Vector3 amount = V3(to_);
            WriteVector(V3(from_) + Vector3(amount.x * r(random_), amount.y * r(random_), amount.z * r(random_)) * fall);
            break;
        }
        case Kind::Value: {
            Vector4 v = Lerp(from_, to_, e);
            switch (valueKind_) {
                case ValueKind::Float: SendUpdate(Value(v.x)); break;
                case ValueKind::Vector2: SendUpdate(Value(engine::Vector2(v.x, v.y))); break;
                case ValueKind::Vector3: SendUpdate(Value(V3(v))); break;
                case ValueKind::Color: SendUpdate(Value(C(v))); break;
            }
            break;
        }
    }
}

// Sends nothing without a method name. The target defaults to the tween's own object, but a target
// key that is present and holds no object suppresses the message instead of falling back.
void Tween::Send(const char* nameKey, const char* targetKey, const char* paramsKey) {
    auto name = args_.Text(nameKey);
    if (!name || name->empty()) return;
    engine::Ref<engine::SceneObject> target = &GetObject();
    if (const Value* t = args_.Find(targetKey)) target = t->Object();
    if (!target) return;
    target->SendMessage(*name, ToMessageArg(args_.Find(paramsKey)), engine::SendMessageOptions::RequireReceiver);
}

void Tween::SendUpdate(const Value& value) {
    const Value* receiver = args_.Find("onupdate");
    if (!receiver) return;
    // A function receives the value itself and takes the place of the message, so "onupdatetarget"
    // is not consulted.
    if (const Value::Callback* fn = receiver->Function()) {
        (*fn)(value);
        return;
    }
    auto name = receiver->Text();
    if (!name || name->empty()) return;
    engine::Ref<engine::SceneObject> target = &GetObject();
    if (const Value* t = args_.Find("onupdatetarget")) target = t->Object();
    if (!target) return;
    engine::MessageArg arg;
    // The message carries the value when it reads as a number; otherwise the receiver gets the
    // default argument.
    if (auto n = value.Number()) arg = *n;
    target->SendMessage(*name, arg, engine::SendMessageOptions::RequireReceiver);
}

// Stops without jumping to the end and without sending "oncomplete". Setting Done makes a running
// Advance leave its loop, so this can be called from the tween's own callbacks.
void Tween::Kill() {
    phase_ = Phase::Done;
    if (!IsDestroyed()) GetRuntime().Destroy(this);
}

namespace {

// Checks the required key before adding the component, so a rejected call leaves the object
// untouched and returns null. Only the key's presence is tested, not its type.
Tween* Start(engine::SceneObject& target, Tween::Kind kind, Args args, const char* required) {
    if (required && !args.Has(required)) {
        target.GetRuntime().GetLog().Warning("Tween on '" + target.Name() + "' needs \"" + required +
                                             "\"; not started");
        return nullptr;
    }
    auto* tween = target.AddComponent<Tween>();
    tween->Configure(kind, std::move(args));
    // Without a start delay the first run starts now, so "From" jumps and "onstart" runs at once.
    tween->Advance(0.0f);
    return tween;
}

}  // namespace

// These wrappers differ only in the kind and in the key Start insists on; other arguments are
// optional and get defaults in Configure or Capture.
Tween* MoveTo(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::MoveTo, std::move(a), "position"); }
Tween* MoveFrom(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::MoveFrom, std::move(a), "position"); }
Tween* ScaleTo(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::ScaleTo, std::move(a), "scale"); }
Tween* ScaleFrom(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::ScaleFrom, std::move(a), "scale"); }
Tween* RotateTo(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::RotateTo, std::move(a), "rotation"); }
Tween* RotateFrom(engine::SceneObject& t, Args a) {
    return Start(t, Tween::Kind::RotateFrom, std::move(a), "rotation");
}
Tween* LookTo(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::LookTo, std::move(a), "looktarget"); }
Tween* LookFrom(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::LookFrom, std::move(a), "looktarget"); }
Tween* FadeTo(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::FadeTo, std::move(a), "alpha"); }
Tween* FadeFrom(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::FadeFrom, std::move(a), "alpha"); }
Tween* ColorTo(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::ColorTo, std::move(a), "color"); }
Tween* ColorFrom(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::ColorFrom, std::move(a), "color"); }
Tween* PunchPosition(engine::SceneObject& t, Args a) {
    return Start(t, Tween::Kind::PunchPosition, std::move(a), "amount");
}
Tween* PunchScale(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::PunchScale, std::move(a), "amount"); }
Tween* PunchRotation(engine::SceneObject& t, Args a) {
    return Start(t, Tween::Kind::PunchRotation, std::move(a), "amount");
}
Tween* ShakePosition(engine::SceneObject& t, Args a) {
    return Start(t, Tween::Kind::ShakePosition, std::move(a), "amount");
}
Tween* ShakeScale(engine::SceneObject& t, Args a) { return Start(t, Tween::Kind::ShakeScale, std::move(a), "amount"); }
Tween* ShakeRotation(engine::SceneObject& t, Args a) {
    return Start(t, Tween::Kind::ShakeRotation, std::move(a), "amount");
}
Tween* ValueTo(engine::SceneObject& t, Args a) {
    // Worked out before a is moved from. Start takes one required key, so the first absent one is
    // passed for its warning, and null when both are there.
    const char* missing = !a.Has("from") ? "from" : (!a.Has("to") ? "to" : nullptr);
    return Start(t, Tween::Kind::Value, std::move(a), missing);
}

// Stopped tweens leave the object wherever they had brought it. The list is gathered before the
// first Kill, so destroying tweens does not disturb the search.
void Stop(engine::SceneObject& target, bool includeChildren) {
    std::vector<Tween*> tweens =
        includeChildren ? target.GetComponentsInChildren<Tween>(true) : target.GetComponents<Tween>();
    for (Tween* t : tweens) t->Kill();
}

// Skips tweens that are already destroyed but still listed on the object, so one that was just
// stopped is not counted.
int Count(const engine::SceneObject& target) {
    int n = 0;
    for (Tween* t : target.GetComponents<Tween>())
        if (!t->IsDestroyed()) ++n;
    return n;
}

}  // namespace tween
