#pragma once
#include <string>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIMove.h"
#include "phone/characters/CharacterInfoSO.h"

// The banner of an invented incoming message: the sender's portrait and the text slide in for
// 3.5 s of game time; a tap opens the chat with the sender. A new message while it shows takes
// its place and starts the 3.5 s again.
class UINotificationBoard : public engine::Script {
    RINGLET_TYPE(UINotificationBoard, engine::Script)
public:
    static constexpr double kShowSeconds = 3.5;

    void Setup(CharacterInfoSO* characterInfoSO, const std::string& msg);
    // Slides in and slides out again after 3.5 s; an earlier slide-out schedule is dropped.
    void Show();
    // Drops the slide-out schedule and moves to the hidden position at once (a move of no length).
    void Hide();
    // Drops the slide-out schedule and sets the hidden position at once.
    void HideImmediate();
    void Select_OnClick();

    CharacterInfoSO* Sender() const { return _characterInfoSO.Get(); }
    bool IsShow() const { return _uiMove && _uiMove->IsShow(); }
    const std::string& Message() const;

private:
    engine::Routine IE_HideLater();

    // (scene)
    engine::Ref<UIMove> _uiMove;
    engine::Ref<engine::ui::Image> _imgAvatar;
    engine::Ref<engine::ui::Text> _tmpMsg;

    engine::Ref<CharacterInfoSO> _characterInfoSO;
};
