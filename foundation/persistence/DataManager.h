#pragma once
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/persistence/SaveData.h"

// Holds the save record for the whole run. Every subsystem reads and writes its members in
// place; the record reaches the save-file store only at pause, focus loss, quit and the first
// start, so lines added between two of those are lost if the app dies in between (the store's
// atomic write keeps whatever was written before).
class DataManager : public Singleton<DataManager> {
    RINGLET_TYPE(DataManager, Singleton<DataManager>)
public:
    static constexpr const char* KEYDATA = "KEY_DATA_101";

    // The live record. Replacing it invalidates the lists GetDataChat gave out.
    ::SaveData& SaveData() { return _saveData; }
    void SaveData(::SaveData value) { _saveData = std::move(value); }

    // Loads the stored record, or makes a new one and writes it at once. A stored record that
    // cannot be read is left to the store, which keeps it aside before anything replaces it.
    void Init();
    // Answers whether the store now holds the record (a process killed after it keeps it); the
    // device has it by the end of the frame.
    bool Save();
    // Appends a line to the character's history (made on first use); nothing is written here.
    void SaveChat(int id, const std::string& message, bool isMine);
    // The character's live line list, or none and false when it has no history.
    bool GetDataChat(int id, std::vector<MessageData>*& chatDatas);
    // Removes the stored record; the record in memory stays and the next write stores it again.
    void DeleteData();

protected:
    void OnRegisterInstance() override { Init(); }
    void OnAppPause(bool pause) override;
    void OnAppFocus(bool focus) override;
    void OnAppQuit() override;

private:
    void SaveToDevice();

    ::SaveData _saveData;
};
