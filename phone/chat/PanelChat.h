#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Vector.h"
#include "engine/loop/Routine.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/persistence/MessageData.h"
#include "foundation/ui/PanelBase.h"
#include "phone/characters/CharacterInfoSO.h"
#include "phone/chat/SuggestionUI.h"
#include "phone/chat/UIChatMessageGPT.h"

// The messenger conversation with one character: the stored history as bubbles, canned
// suggestion chips that the character answers from its own replies, a text field whose questions
// the chat backend answers over HTTPS with the packed client certificate, a typing indicator, and
// the call and back buttons. Every new line is added to the character's history in the save
// record. An answer belongs to the character that was asked: it is stored for it even when the
// user has left or opened another chat meanwhile, and only shows (bubble, receive sound, haptic,
// flashlight blink) while that character's chat is the open one.
class PanelChat : public PanelBase {
    RINGLET_TYPE(PanelChat, PanelBase)
public:
    using SuccessCallback = std::function<void(const std::string&)>;
    using ErrorCallback = std::function<void()>;
    // A question whose request fails is sent again at most this often.
    static constexpr int kMaxResends = 2;

    void Init(CharacterInfoSO* characterInfoSO, PanelBase* panelBase);
    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;

    // Rebuilds the bubbles of the lines given, one per frame after 0.1 s, without sounds or
    // storing. It walks its own copy, so lines added meanwhile cannot disturb it.
    engine::Routine SpawnChat(std::vector<MessageData> chatDatas);
    void CreateMyMessage(const std::string& msg, bool isCreated);
    void CreateReceiverMessage(const std::string& msg, bool isCreated);
    void CreateMyMessageBySuggestion(const std::string& msg);
    // The canned answer to `question` for `asked`, after 1 s.
    engine::Routine AnswerBySuggestion(std::string question, engine::Ref<CharacterInfoSO> asked);
    // The free-question path for the open character.
    void CallAPI(const std::string& text);
    // The name answer for `asked`: "I am <name>." or "My name is <name>.".
    void FakeAnswer(const engine::Ref<CharacterInfoSO>& asked);
    void CalculatorNewChatPos(int numLine);

    void Submit_OnClick(const std::string& content);
    void CallVideoOnClick();
    void Back_OnClick();
    void MoreSgt_OnClick();

    // ---- The chat backend client (PanelChatClient.cpp) ----
    // Asks with the device's identifier as user and the answer level; returns at once. Exactly
    // one callback runs, on the main thread, unless the request ends in a fault (a certificate
    // that does not open, an answer that is no JSON object), which is logged and calls neither.
    void CallAPI(const std::string& prompt, SuccessCallback callBackSuccess, ErrorCallback callBackError);
    void CallAPI(const std::string& prompt, const std::string& level, const std::string& user,
                 SuccessCallback callBackSuccess, ErrorCallback callBackError);
    static std::string ReplaceSlashWithBackslash(const std::string& input);

    bool IsPreShow() const { return _isPreShow; }
    void IsPreShow(bool value) { _isPreShow = value; }
    engine::ui::Button* BtnMoreSgt() const { return _btnMoreSgt.Get(); }
    CharacterInfoSO* Character() const { return _characterInfoSO.Get(); }
    bool IsTyping() const;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The free-question path with the resends already spent on this question.
    void Ask(const std::string& text, const engine::Ref<CharacterInfoSO>& asked, int resends);
    // The question could not be answered after its resends.
    void GiveUp(const engine::Ref<CharacterInfoSO>& asked);
    engine::Routine FakeAnswerLater(engine::Ref<CharacterInfoSO> asked);
    engine::Routine ScrollChipsToTop(double seconds);
    // Shows a received line when `asked` is the open chat, else only stores it for `asked`.
    void Receive(const engine::Ref<CharacterInfoSO>& asked, const std::string& msg);
    bool IsOpen(const CharacterInfoSO* character) const;
    // Adds one bubble from the template at the next position; none for an empty text.
    UIChatMessageGPT* AddBubble(UIChatMessageGPT* bubbleTemplate, const std::string& msg);
    void Store(const CharacterInfoSO& character, const std::string& msg, bool isMine);
    void SetTyping(bool on);
    void Blink();
    void ReadCertificate();
    static void DestroyChildren(engine::AnchoredTransform* parent);

    // (scene)
    engine::Ref<engine::ui::Image> m_AvatarImage;
    engine::Ref<engine::ui::Text> m_NameText;
    engine::Ref<engine::ui::InputField> _tmpInput;
    engine::Ref<engine::ui::Button> _btnSubmit;
    engine::Ref<UIChatMessageGPT> _uiChatLeft;
    engine::Ref<UIChatMessageGPT> _uiChatRight;
    engine::Ref<engine::AnchoredTransform> _chatPanel;
    engine::Ref<engine::SceneObject> _typingGo;
    engine::Ref<engine::ui::ScrollView> _scrollRect;
    engine::Ref<SuggestionUI> _suggestionTemplate;
    engine::Ref<engine::AnchoredTransform> _suggestionPanel;
    engine::Ref<engine::ui::Button> _btnMoreSgt;
    engine::Ref<engine::ui::ScrollView> _sgtScrollRect;
    float _spacePerChat = 200;
    float _spacePerLineChat = 25;
    // What the character says when a question stays unanswered; "@" stands for its name.
    std::string _unansweredText = "@ cannot answer right now.";

    engine::Vector3 _curPosChat{0, -100, 0};
    int _levelBot = 2;
    engine::CancellationSource _cts;
    std::vector<std::uint8_t> _dataCert;
    std::map<std::string, std::string> _chatDict;
    bool _isAnswer = false;
    engine::Ref<CharacterInfoSO> _characterInfoSO;
    bool _isPreShow = false;
    engine::RoutineHandle _replay;
};
