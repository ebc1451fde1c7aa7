#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "game/shell/UserData.h"

namespace game {

// Developer panel: Save and Load buttons that write the position and name of _Player to
// _FileLocation/_FileName (UTF-8 with a byte-order mark) and read them back. Drawn every frame
// through the runtime's immediate-mode GUI. A file that cannot be read or written is logged and
// changes nothing: the player stays put and an existing save is kept.
class _GameSaveLoad : public engine::Behaviour {
public:
    engine::Rect _Save, _Load, _SaveMSG, _LoadMSG;
    // Not used.
    bool _ShouldSave = false, _ShouldLoad = false, _SwitchSave = false, _SwitchLoad = false;
    // Set on the first frame to the application's data folder.
    std::string _FileLocation;
    std::string _FileName = "SaveData.xml";
    engine::Ref<engine::SceneObject> _Player;
    UserData myData;
    std::string _PlayerName;
    // The XML text last written or read.
    std::string _data;
    engine::Vector3 VPosition;

    void Start() override;
    void OnGUI() override;

    // What the Save and Load buttons do.
    void Save();
    void Load();

    // _FileLocation joined with _FileName by the platform's separator.
    std::string SavePath() const;

private:
    bool started_ = false;
    std::string saveMessage_;
    std::string loadMessage_;
};

}  // namespace game
