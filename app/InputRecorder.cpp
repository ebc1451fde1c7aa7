/*
 * Turns the input handed to the game into the lines of a scenario script, timed in frames. Observe
 * gathers a frame's events in pending_ and folds repeated moves together. Flush then writes the
 * frames passed since the last write as one wait, followed by a line per event. Finish writes what
 * is left and closes the file. Without a successful Open, Observe and Flush do nothing.
 */
#include "app/InputRecorder.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"

namespace app {

namespace {

using Fed = engine::SdlInputFeeder::Fed;

// Default stream formatting keeps six significant digits, so 1234.567 is written as 1234.57.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The scenario's text command reads \n, \b and \\ as escapes; the text is quoted so outer spaces stay.
std::string Escaped(const std::string& text) {
    // Other control characters are dropped, so a tab between two letters vanishes. The unsigned
    // cast below keeps UTF-8 bytes from 0x80 up, which are negative where char is signed.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\b')
            out += "\\b";
        else if (c == '\\')
            out += "\\\\";
        else if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

// Moves that a later move in the same frame makes pointless.
bool Replaces(const Fed& later, const Fed& earlier) {
    if (later.kind != earlier.kind) return false;
    switch (later.kind) {
        case Fed::Kind::MouseMove:
        case Fed::Kind::Acceleration:
            return true;
        case Fed::Kind::TouchMove:
            return later.finger == earlier.finger;
        default:
            return false;
    }
}

}  // namespace

InputRecorder::InputRecorder(engine::Runtime& runtime, std::filesystem::path file,
                             std::vector<std::string> header)
    : runtime_(runtime), file_(std::move(file)), header_(std::move(header)) {}

InputRecorder::~InputRecorder() {
    // Pending input is not written here; that is Finish's job, and it nulls out_ so the file is
    // not closed twice.
    if (out_) std::fclose(out_);
}

bool InputRecorder::Open(std::string& error) {
    out_ = std::fopen(file_.c_str(), "w");
    if (!out_) {
        error = "cannot write " + file_.string() + ": " + std::strerror(errno);
        return false;
    }
    // The first wait is counted from this frame.
    lastFrame_ = runtime_.Clock().FrameCount();
    for (const std::string& line : header_) WriteLine("# " + line);
    std::fflush(out_);
    return true;
}

std::string InputRecorder::LineFor(const Fed& fed) {
    const std::string x = Number(fed.vector.x), y = Number(fed.vector.y);
    const std::string finger = std::to_string(fed.finger);
    switch (fed.kind) {
        case Fed::Kind::KeyDown:
            return "press " + std::string(engine::KeyName(fed.key));
        case Fed::Kind::KeyUp:
            return "release " + std::string(engine::KeyName(fed.key));
        case Fed::Kind::MouseMove:
            return "mouse " + x + " " + y;
        case Fed::Kind::Scroll:
            return "scroll " + x + " " + y;
        case Fed::Kind::TouchBegin:
            return "touch " + finger + " " + x + " " + y + " begin";
        case Fed::Kind::TouchMove:
            return "touch " + finger + " " + x + " " + y + " move";
        case Fed::Kind::TouchEnd:
            return "touch " + finger + " " + x + " " + y + " end";
        case Fed::Kind::TouchCancel:
            // The system took the screen; a lift where the finger was is what the game can replay.
            return "touch " + finger + " " + x + " " + y + " end";
        case Fed::Kind::Acceleration:
            return "tilt " + x + " " + y + " " + Number(fed.vector.z);
        case Fed::Kind::Text:
            return "text " + Escaped(fed.text);
    }
    return "";
}

void InputRecorder::Observe(const Fed& fed) {
    if (!out_) return;
    // Text the feeder cannot spell (control characters alone) would be an empty command.
    if (fed.kind == Fed::Kind::Text && Escaped(fed.text) == "\"\"") return;
    if (fed.kind == Fed::Kind::KeyDown || fed.kind == Fed::Kind::KeyUp) {
        if (fed.key == engine::KeyCode::None) return;
    }
    // Searches backwards for a move to overwrite in place. With a mouse move and then a finger
    // move pending, a new mouse move replaces the first; with a key press after the old move, the
    // search stops there and the new one is appended, so the press keeps its place.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        if (Replaces(fed, *it)) {
            *it = fed;
            return;
        }
        // Only moves with nothing else after them in this frame can be merged.
        if (it->kind != Fed::Kind::MouseMove && it->kind != Fed::Kind::TouchMove &&
            it->kind != Fed::Kind::Acceleration)
            break;
    }
    pending_.push_back(fed);
}

void InputRecorder::WaitUntilNow() {
    const int64_t now = runtime_.Clock().FrameCount();
    // Last write at frame 10 and now 13 gives "wait-frames 3"; within the same frame no line is
    // needed.
    if (now > lastFrame_) WriteLine("wait-frames " + std::to_string(now - lastFrame_));
    lastFrame_ = now;
}

void InputRecorder::Flush() {
    // Returning early leaves lastFrame_ alone, so idle frames add up into the next wait.
    if (!out_ || pending_.empty()) return;
    WaitUntilNow();
    for (const Fed& fed : pending_) WriteLine(LineFor(fed));
    pending_.clear();
    std::fflush(out_);
}

bool InputRecorder::Finish() {
    if (!out_) return !failed_;
    Flush();
    // Flush writes no wait when nothing is pending, so the trailing idle frames are added here.
    WaitUntilNow();
    // Closing writes out the last buffered data, so its failure counts as a failed write too.
    if (std::fclose(out_) != 0) failed_ = true;
    out_ = nullptr;
    if (failed_)
        runtime_.GetLog().Error("Could not write the recording " + file_.string() + " in full");
    else
        runtime_.GetLog().Info("Recorded the player's input to " + file_.string());
    return !failed_;
}

void InputRecorder::WriteLine(const std::string& line) {
    if (std::fputs(line.c_str(), out_) < 0 || std::fputc('\n', out_) == EOF) failed_ = true;
}

}  // namespace app
