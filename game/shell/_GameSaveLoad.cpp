/*
 * Draws the two buttons with their status lines and carries the player's position between the
 * scene and the save file. Save copies the transform into myData, turns that into XML in _data and
 * writes it; Load runs the same path backwards, and moves the player only after the whole document
 * has been parsed. Failures end in the log, not in an exception to the caller.
 */
#include "game/shell/_GameSaveLoad.h"

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/ui/ImmediateGui.h"
#include "game/shell/DataFileError.h"
#include "game/shell/XmlData.h"

namespace game {

// Overwrites the file location, file name and player name, so values set on these fields earlier
// do not survive the first frame.
void _GameSaveLoad::Start() {
    _Save = engine::Rect(10, 80, 100, 20);
    _Load = engine::Rect(10, 100, 100, 20);
    _SaveMSG = engine::Rect(10, 120, 400, 40);
    _LoadMSG = engine::Rect(10, 140, 400, 40);
    _FileLocation = GetRuntime().Paths().DataFolder().string();
    _FileName = "SaveData.xml";
    _PlayerName = "Player One";
    myData = UserData();
    started_ = true;
}

void _GameSaveLoad::OnGUI() {
    if (!started_) return;  // the rectangles are set on the first frame
    auto& gui = GetRuntime().Process<engine::ImmediateGui>();
    if (gui.Button(_Load, "Load")) Load();
    if (gui.Button(_Save, "Save")) Save();
    gui.Label(_SaveMSG, saveMessage_);
    gui.Label(_LoadMSG, loadMessage_);
}

std::string _GameSaveLoad::SavePath() const {
    return (std::filesystem::path(_FileLocation) / _FileName).string();
}

void _GameSaveLoad::Save() {
    saveMessage_ = "Saving to: " + _FileLocation;
    // Checked before myData is touched, so a missing player leaves both the data and the old file
    // alone.
    if (!_Player) {
        GetLog().Warning("Save: no player object is set; nothing saved");
        return;
    }
    const engine::Vector3 p = _Player->GetTransform().Position();
    myData._iUser.x = p.x;
    myData._iUser.y = p.y;
    myData._iUser.z = p.z;
    myData._iUser.name = _PlayerName;
    _data = myData.ToXml();

    // Through a fresh temporary file renamed over the old save, so a failed write keeps the old one.
    try {
        // _data is kept without the byte-order mark; the mark is added only to the bytes on disk,
        // and Load strips it again.
        xmldata::WriteFile(SavePath(), std::string(xmldata::kUtf8Bom) + _data);
    } catch (const DataFileError& e) {
        GetLog().Error(std::string("Save failed: ") + e.what());
        return;
    }
    GetLog().Info("File written.");
    GetLog().Info(_data);
}

void _GameSaveLoad::Load() {
    loadMessage_ = "Loading from: " + _FileLocation;
    const std::string path = SavePath();
    std::string text;
    try {
        text = xmldata::ReadFile(path, xmldata::kMaxSaveFileBytes);
    } catch (const DataFileError& e) {
        GetLog().Warning(std::string("Load stopped: ") + e.what());
        return;
    }
    if (text.starts_with(xmldata::kUtf8Bom)) text.erase(0, xmldata::kUtf8Bom.size());
    _data = text;
    GetLog().Info("File Read");
    // An empty file, or one holding only the mark, stops here quietly instead of being reported as
    // malformed XML.
    if (_data.empty()) return;

    std::optional<UserData> read;
    try {
        read = UserData::FromXml(_data);
    } catch (const DataFileError& e) {
        GetLog().Error("Load stopped: '" + path + "': " + e.what());
        return;
    }
    if (!read) {
        GetLog().Error("Load stopped: '" + path + "' does not hold a UserData document");
        return;
    }
    // Reached only with a complete UserData, so a bad file cannot leave myData half filled. _data
    // already holds the new text even when parsing failed.
    myData = *read;
    VPosition = engine::Vector3(myData._iUser.x, myData._iUser.y, myData._iUser.z);
    if (_Player)
        _Player->GetTransform().SetPosition(VPosition);
    else
        GetLog().Warning("Load: no player object is set; nothing moved");
    GetLog().Info(myData._iUser.name);
}

}  // namespace game
