/*
 * Keeps a character's authored data apart from what changes as the app runs: the unlock flag is in
 * the save store and the chat history in DataManager, both found by the character's id. Two
 * characters with the same id would therefore share both. The clip names are handed out in turn by
 * a counter held in memory, while clip assets are drawn at random.
 */
#include "phone/characters/CharacterInfoSO.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/store/SaveStore.h"
#include "foundation/persistence/DataManager.h"

RINGLET_DEFINE_TYPE(CharacterInfoSO, "CharacterInfoSO") {
    type.Field("_id", &CharacterInfoSO::_id)
        .Field("_sortingOrderMsg", &CharacterInfoSO::_sortingOrderMsg)
        .Field("_name", &CharacterInfoSO::_name)
        .Field("_isDefault", &CharacterInfoSO::_isDefault)
        .Field("_sprAvatar", &CharacterInfoSO::_sprAvatar)
        .Field("_sprBG", &CharacterInfoSO::_sprBG)
        .Field("_videoLinks", &CharacterInfoSO::_videoLinks)
        .Field("_messageSgt", &CharacterInfoSO::_messageSgt)
        .Field("_videoClips", &CharacterInfoSO::_videoClips);
    type.Method("Gen_VideoLink", &CharacterInfoSO::Gen_VideoLink).Method("Gen_Name", &CharacterInfoSO::Gen_Name);
}

engine::Event<void(CharacterInfoSO*)> CharacterInfoSO::OnUnlocked;

namespace {
// The comma expression makes Register run during static initialisation and gives the constant its
// value, true.
[[maybe_unused]] const bool kOnUnlockedReset =
    (engine::StaticReset::Register([] { CharacterInfoSO::OnUnlocked.Clear(); }), true);
}  // namespace

std::string CharacterInfoSO::UnlockKey() const { return kUnlockKeyPrefix + std::to_string(_id); }

bool CharacterInfoSO::IsUnlocked() const {
    return _isDefault || engine::SaveStore::Current().Load<bool>(UnlockKey(), false);
}

// The flag is saved before the event, so a listener that asks IsUnlocked already gets true.
// Unlocking again raises the event again.
void CharacterInfoSO::Unlock() {
    engine::SaveStore::Current().Save(UnlockKey(), true);
    OnUnlocked.Invoke(this);
}

engine::DateTime CharacterInfoSO::GetLastTimeChat() const {
    if (DataManager* data = DataManager::I()) {
        auto& chats = data->SaveData().ChatDataDict;
        if (auto it = chats.find(_id); it != chats.end()) return it->second.LastTimeChat;
    }
    // Reached without a DataManager as well as without a history. Rank 0 gives one day ago and
    // rank 4 five days ago, so a lower rank reads as more recent.
    return engine::Clock::Get().UtcNow().AddDays(-(_sortingOrderMsg + 1));
}

engine::VideoClip* CharacterInfoSO::GetRandomVideo() const {
    if (_videoClips.empty()) return nullptr;
    return _videoClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_videoClips.size())))].Get();
}

std::string CharacterInfoSO::GetRandomVideoLink() {
    if (_videoLinks.empty()) return {};
    // With three links, counts 0 to 4 pick links 0, 1, 2, 0, 1.
    const auto& link = _videoLinks[static_cast<std::size_t>(_countRandomVideoLink) % _videoLinks.size()];
    ++_countRandomVideoLink;
    return link;
}

void CharacterInfoSO::Gen_VideoLink() {
    std::vector<std::string> links;
    links.reserve(_videoClips.size());
    // An empty clip entry gives just ".mp4", so the links keep the length and order of the clips.
    for (const auto& clip : _videoClips) links.push_back((clip ? clip->GetName() : std::string()) + ".mp4");
    _videoLinks = std::move(links);
}

// The guard looks at the links, not the clips, so Gen_VideoLink has to run first on a new asset.
void CharacterInfoSO::Gen_Name() {
    if (!_videoLinks.empty()) _name = GetName();
}
