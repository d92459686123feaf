#pragma once
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/media/VideoClip.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"
#include "phone/characters/MessageSgtInfoSO.h"

// One character of the phone: its id (the key of its unlock flag and of its chat history), its
// rank in the message list, display name, pictures, clip file names on the footage server and
// canned suggestions. Whether the user unlocked it lives in the save-file store.
class CharacterInfoSO : public engine::DataAsset {
    RINGLET_TYPE(CharacterInfoSO, engine::DataAsset)
public:
    static constexpr const char* kUnlockKeyPrefix = "CharacterInfoSO_IsUnlocked_";

    int Id() const { return _id; }
    void Id(int value) { _id = value; }
    int SortingOrderMsg() const { return _sortingOrderMsg; }
    void SortingOrderMsg(int value) { _sortingOrderMsg = value; }
    const std::string& Name() const { return _name; }
    engine::ui::Sprite* SprAvatar() const { return _sprAvatar.Get(); }
    engine::ui::Sprite* SprBG() const { return _sprBG.Get(); }
    const std::vector<std::string>& VideoLinks() const { return _videoLinks; }
    MessageSgtInfoSO* MessageSgt() const { return _messageSgt.Get(); }

    // Default characters are always unlocked; the others by their stored flag.
    bool IsUnlocked() const;
    // Stores the flag at once, then raises OnUnlocked.
    void Unlock();
    // The last line's time of the character's chat history (UTC); without a history, now minus
    // (rank + 1) days, so never-chatted characters keep their list order.
    engine::DateTime GetLastTimeChat() const;
    // A clip asset drawn uniformly; none when there are none.
    engine::VideoClip* GetRandomVideo() const;
    // The clip names in turn, from the first at every run; empty when there are none.
    std::string GetRandomVideoLink();

    // Authoring: the clip names from the clip assets ("<asset name>.mp4").
    void Gen_VideoLink();
    // Authoring: the display name from the asset's own name, once it has clips.
    void Gen_Name();

    // Raised after any character is unlocked.
    static engine::Event<void(CharacterInfoSO*)> OnUnlocked;

private:
    std::string UnlockKey() const;

    int _id = 0;
    int _sortingOrderMsg = 0;
    std::string _name;
    bool _isDefault = false;
    engine::Ref<engine::ui::Sprite> _sprAvatar;
    engine::Ref<engine::ui::Sprite> _sprBG;
    std::vector<std::string> _videoLinks;
    engine::Ref<MessageSgtInfoSO> _messageSgt;
    std::vector<engine::Ref<engine::VideoClip>> _videoClips;
    // Not stored with the asset.
    int _countRandomVideoLink = 0;
};
