#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "foundation/core/Singleton.h"
#include "phone/characters/CharacterInfoSO.h"

// The game scene's one holder of the characters the app offers: the call list and the message
// list in display order, and a weighted pool of each from which the invented incoming calls and
// messages draw. In a pool the first seven characters of a list come three times, the next six
// twice and the rest once, so the top of a list turns up more often.
class CharacterConfig : public Singleton<CharacterConfig> {
    RINGLET_TYPE(CharacterConfig, Singleton<CharacterConfig>)
public:
    using Characters = std::vector<engine::Ref<CharacterInfoSO>>;

    const Characters& CharacterInfoCalls() const { return _characterInfoCalls; }
    void CharacterInfoCalls(Characters value) { _characterInfoCalls = std::move(value); }
    const Characters& CharacterInfoMsgs() const { return _characterInfoMsgs; }
    void CharacterInfoMsgs(Characters value) { _characterInfoMsgs = std::move(value); }

    // A character drawn uniformly from the pool; none (with a warning) while the pool is empty.
    CharacterInfoSO* GetRandomCall();
    CharacterInfoSO* GetRandomChat();

    // The pools as built at start.
    const Characters& CallPool() const { return _lstCall; }
    const Characters& ChatPool() const { return _lstChat; }

    // How often the character at `position` of a list goes into its pool.
    static int TimesInPool(int position);

    // Authoring: message-list rank i for entry i; call-list id i for entry i.
    void SetSortingOrderMsg();
    void SetID();

protected:
    void Start() override;

private:
    static Characters BuildPool(const Characters& list);
    CharacterInfoSO* Draw(const Characters& pool, const char* name);

    Characters _characterInfoCalls;
    Characters _characterInfoMsgs;
    Characters _lstCall;
    Characters _lstChat;
};
