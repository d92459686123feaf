/*
 * Runs one character's conversation on screen, fed by replayed history, suggestion chips and typed
 * questions. Init must set the character before Show, which looks up that character's stored
 * lines. Bubbles are all placed by AddBubble at the shared position _curPosChat, which then moves
 * down, so clearing the panel and resetting that position belong together. Answers come back
 * later, from a routine or a network callback, and therefore carry the character they were asked
 * of. Receive compares that character with the open one and either shows the line or only stores
 * it.
 */
#include "phone/chat/PanelChat.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/PanelIncomingCall.h"
#include "phone/contacts/PanelMessageContact.h"
#include "phone/devices/FlashlightController.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecBannerController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rating/RateManager.h"

// The strings are registered separately from the C++ names, so renaming a member here does not
// rename its entry, and the two have to be kept in step by hand.
RINGLET_DEFINE_TYPE(PanelChat, "PanelChat") {
    type.Field("m_AvatarImage", &PanelChat::m_AvatarImage)
        .Field("m_NameText", &PanelChat::m_NameText)
        .Field("_tmpInput", &PanelChat::_tmpInput)
        .Field("_btnSubmit", &PanelChat::_btnSubmit)
        .Field("_uiChatLeft", &PanelChat::_uiChatLeft)
        .Field("_uiChatRight", &PanelChat::_uiChatRight)
        .Field("_chatPanel", &PanelChat::_chatPanel)
        .Field("_typingGo", &PanelChat::_typingGo)
        .Field("_scrollRect", &PanelChat::_scrollRect)
        .Field("_suggestionTemplate", &PanelChat::_suggestionTemplate)
        .Field("_suggestionPanel", &PanelChat::_suggestionPanel)
        .Field("_btnMoreSgt", &PanelChat::_btnMoreSgt)
        .Field("_sgtScrollRect", &PanelChat::_sgtScrollRect)
        .Field("_spacePerChat", &PanelChat::_spacePerChat)
        .Field("_spacePerLineChat", &PanelChat::_spacePerLineChat)
        .Field("_unansweredText", &PanelChat::_unansweredText);
    type.Method("CallVideoOnClick", &PanelChat::CallVideoOnClick)
        .Method("Back_OnClick", &PanelChat::Back_OnClick)
        .Method("MoreSgt_OnClick", &PanelChat::MoreSgt_OnClick);
}

namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr double kCannedAnswerSeconds = 1;
constexpr double kNameAnswerSeconds = 1;
constexpr double kReplayDelaySeconds = 0.1;
const char* const kNameQuestions[] = {"your name", "who are you", "who you are"};

// True for an empty text as well. The unsigned char parameter matters: std::isspace is undefined
// for negative values, which bytes of UTF-8 text can be where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The search resumes behind the inserted text, so a name that itself contains "@" is not replaced
// again without end. `from` must not be empty, since an empty string is found at every position
// and the loop would not stop.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

void PlaySound(TypeSound sound) {
    if (auto* sounds = SoundManager::I()) sounds->PlaySFX(sound);
}

void PlayLightHaptic() {
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(engine::HapticPreset::LightImpact);
}

void ShowInterstitial(const std::string& placement) {
    if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, placement);
}

void LogEvent(const std::string& name) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name);
}

void LogButton(const std::string& button) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent("ButtonClick", "ButtonName", button);
}

void CheckShowRate() {
    if (auto* rate = KX::Rate::RateManager::I()) rate->CheckShowRate();
}

// Null while there is no UI registry, so callers test the result before using it.
PanelMessageContact* ThreadList() {
    auto* registry = UIController::I();
    return registry ? registry->Get<PanelMessageContact>() : nullptr;
}

}  // namespace

void PanelChat::OnCreate() {
    PanelBase::OnCreate();
    // The certificate is read here and kept in _dataCert, whereas the other backend settings are
    // read anew for each question. A changed certificate file name therefore does not reach a
    // panel that already exists.
    ReadCertificate();
}

void PanelChat::Start() {
    _curPosChat.y = -100;
    _levelBot = 2;
    // The field's submit event and the send button both end in Submit_OnClick, so the blank check
    // and the clearing of the field exist once.
    if (_tmpInput) _tmpInput->OnSubmit().AddListener([this](const std::string& text) { Submit_OnClick(text); });
    if (_btnSubmit) _btnSubmit->OnClick().AddListener([this] { Submit_OnClick(_tmpInput ? _tmpInput->GetText() : ""); });
}

// Requests still on their way must not call back into a screen that is gone.
void PanelChat::OnDestroy() { _cts.Cancel(); }

// Rebuilds the chips and the question-to-answer table for the new character. The old chips go even
// when the character has no suggestions. With a null character it stops early: the old chips and
// table stay, and later code has to cope with _characterInfoSO being null.
void PanelChat::Init(CharacterInfoSO* characterInfoSO, PanelBase* /*panelBase*/) {
    _characterInfoSO = characterInfoSO;
    _isPreShow = true;
    if (!characterInfoSO) {
        engine::Log::Warning("PanelChat: Init without a character", this);
        return;
    }
    if (m_NameText) m_NameText->SetText(characterInfoSO->Name());
    if (m_AvatarImage) m_AvatarImage->SetSprite(characterInfoSO->SprAvatar());
    DestroyChildren(_suggestionPanel);
    _chatDict.clear();
    MessageSgtInfoSO* suggestions = characterInfoSO->MessageSgt();
    if (suggestions && _suggestionTemplate && _suggestionPanel) {
        for (const auto& conversation : suggestions->chatConfigs) {
            // emplace leaves an existing entry alone and reports false, so a repeated question
            // keeps its first answer and gets no second chip.
            if (!_chatDict.emplace(conversation.question, conversation.anwser).second) {
                engine::Log::Warning("PanelChat: " + characterInfoSO->Name() + " has the suggestion \"" +
                                         conversation.question + "\" more than once; its first answer is kept",
                                     this);
                continue;
            }
            auto* chip = engine::Documents::Instantiate(*_suggestionTemplate, _suggestionPanel.Get());
            chip->Owner()->SetActive(true);
            chip->Init(conversation.question, [this](const std::string& question) {
                CreateMyMessageBySuggestion(question);
                LogEvent("Chat_By_SGT");
            });
        }
    }
    StartRoutine(ScrollChipsToTop(engine::Time::RealDelta()));
}

// After the chips had a frame to take their sizes.
engine::Routine PanelChat::ScrollChipsToTop(double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    if (_sgtScrollRect) _sgtScrollRect->SetVerticalNormalizedPosition(1);
}

// Starts from an empty panel and replays the stored lines each time, so the bubbles on screen are
// rebuilt from the save record rather than kept from the last visit.
void PanelChat::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    if (MrecBannerController* bottom = MrecBannerController::I()) bottom->ShowBanner();
    if (_chatPanel) _chatPanel->SetAnchorOffset({0, 0});
    SetTyping(false);
    // Matches the panel that is emptied below: without this the first bubble would start where the
    // previous conversation ended.
    _curPosChat.y = -100;
    if (_btnMoreSgt) _btnMoreSgt->Owner()->SetActive(false);
    DestroyChildren(_chatPanel);
    // A replay of an earlier show would put its bubbles among the new ones.
    StopRoutine(_replay);
    _replay = {};
    std::vector<MessageData>* lines = nullptr;
    DataManager* data = DataManager::I();
    // `lines` points into data held elsewhere. SpawnChat takes its vector by value, so the routine
    // owns a copy before its first wait.
    if (_characterInfoSO && data && data->GetDataChat(_characterInfoSO->Id(), lines) && !lines->empty())
        _replay = StartRoutine(SpawnChat(*lines));
}

void PanelChat::Hide(Callback callBack) { PanelBase::Hide(std::move(callBack)); }

engine::Routine PanelChat::SpawnChat(std::vector<MessageData> chatDatas) {
    co_await engine::WaitGameSeconds(kReplayDelaySeconds);
    for (const auto& line : chatDatas) {
        // Passing false draws the bubble only. With true, each replay would store the whole
        // history a second time and play a sound for every line.
        if (line.isMine) CreateMyMessage(line.message, false);
        else CreateReceiverMessage(line.message, false);
        co_await engine::WaitFrameEnd();
    }
}

void PanelChat::CreateMyMessage(const std::string& msg, bool isCreated) {
    // A null bubble means nothing was shown, and then nothing is stored either. isCreated
    // separates a new line from a replayed one.
    if (!AddBubble(_uiChatRight.Get(), msg) || !isCreated) return;
    PlayLightHaptic();
    PlaySound(TypeSound::SFX_SendMessage);
    if (_characterInfoSO) Store(*_characterInfoSO, msg, true);
}

void PanelChat::CreateReceiverMessage(const std::string& msg, bool isCreated) {
    if (!AddBubble(_uiChatLeft.Get(), msg) || !isCreated) return;
    PlayLightHaptic();
    PlaySound(TypeSound::SFX_ReceiveMessage);
    Blink();
    if (_characterInfoSO) Store(*_characterInfoSO, msg, false);
}

// The user's own line is shown and stored even while an earlier canned answer is pending; just the
// answer is skipped.
void PanelChat::CreateMyMessageBySuggestion(const std::string& msg) {
    CreateMyMessage(msg, true);
    if (_isAnswer) return;  // one canned answer at a time: this question gets none of its own
    _isAnswer = true;
    SetTyping(true);
    // The character is handed over now, because _characterInfoSO may name someone else by the time
    // the answer is due.
    StartRoutine(AnswerBySuggestion(msg, _characterInfoSO));
}

engine::Routine PanelChat::AnswerBySuggestion(std::string question, engine::Ref<CharacterInfoSO> asked) {
    // The table of the chat open now: the one the chip belonged to.
    if (auto it = _chatDict.find(question); it != _chatDict.end() && asked) {
        // Copied before the wait: Init clears _chatDict when another chat is opened, which would
        // leave the iterator dangling.
        const std::string answer = it->second;
        co_await engine::WaitGameSeconds(kCannedAnswerSeconds);
        if (asked) Receive(asked, ReplaceAll(answer, "@", asked->Name()));
    }
    // Reached for a question without a table entry too. If the flag stayed set, no later chip
    // would get an answer.
    _isAnswer = false;
    // The typing indicator is shared by all chats, so an answer for a character in the background
    // must leave it alone.
    if (IsOpen(asked.Get())) SetTyping(false);
}

void PanelChat::Submit_OnClick(const std::string& content) {
    // Copied: emptying the field below may change the text the reference points at.
    const std::string question = content;
    if (!IsBlank(question)) {
        if (_characterInfoSO) {
            CreateMyMessage(question, true);
            SetTyping(true);
            CallAPI(question);
            LogEvent("Chat_By_GPT");
            LogButton("PanelChat_SubmitGPT");
        } else {
            engine::Log::Warning("PanelChat: a question was sent before a character was set", this);
        }
    }
    // Also clears a field that held nothing but spaces.
    if (_tmpInput) _tmpInput->SetText("");
}

void PanelChat::CallAPI(const std::string& text) { Ask(text, _characterInfoSO, 0); }

// Questions about the name are answered locally and never reach the network. The match is a
// case-insensitive substring search, so "Tell me YOUR NAME please" qualifies. Other texts go to
// the backend, and its error callback calls this method again with a higher count.
void PanelChat::Ask(const std::string& text, const engine::Ref<CharacterInfoSO>& asked, int resends) {
    const std::string lower = Lower(text);
    for (const char* phrase : kNameQuestions) {
        if (lower.find(phrase) != std::string::npos) {
            StartRoutine(FakeAnswerLater(asked));
            return;
        }
    }
    CallAPI(
        text, [this, asked](const std::string& answer) { Receive(asked, answer); },
        [this, text, asked, resends] {
            // With kMaxResends at 2, the calls run with resends 0, 1 and 2, so a failing question
            // is sent three times in all before GiveUp.
            if (resends < kMaxResends) Ask(text, asked, resends + 1);
            else GiveUp(asked);
        });
}

// Logs the failure whichever chat is open, but shows the apology only in the chat of the character
// that was asked. Elsewhere the indicator and the bubbles belong to another conversation.
void PanelChat::GiveUp(const engine::Ref<CharacterInfoSO>& asked) {
    if (!asked) return;
    engine::Log::Warning("PanelChat: the chat backend gave " + asked->Name() + " no answer after " +
                             std::to_string(kMaxResends) + " more tries",
                         this);
    if (!IsOpen(asked.Get())) return;
    SetTyping(false);
    // Said, not stored: it is no line of the character's.
    CreateReceiverMessage(ReplaceAll(_unansweredText, "@", asked->Name()), false);
}

engine::Routine PanelChat::FakeAnswerLater(engine::Ref<CharacterInfoSO> asked) {
    co_await engine::WaitGameSeconds(kNameAnswerSeconds);
    FakeAnswer(asked);
}

void PanelChat::FakeAnswer(const engine::Ref<CharacterInfoSO>& asked) {
    if (!asked) return;
    const std::string& name = asked->Name();
    Receive(asked, engine::Random::Range(0, 2) == 1 ? "I am " + name + "." : "My name is " + name + ".");
}

// The common end of canned, name and backend answers. In the open chat, CreateReceiverMessage does
// the storing, so the two branches do not store the same line twice.
void PanelChat::Receive(const engine::Ref<CharacterInfoSO>& asked, const std::string& msg) {
    if (!asked) return;
    if (IsOpen(asked.Get())) {
        CreateReceiverMessage(msg, true);
        SetTyping(false);
        return;
    }
    // An empty answer is left out of the history here, as it is in the open chat, where it yields
    // no bubble.
    if (!msg.empty()) Store(*asked, msg, false);
}

// False for a null character, so an answer whose character is gone never counts as belonging to
// the open chat.
bool PanelChat::IsOpen(const CharacterInfoSO* character) const {
    return character && IsShow() && _characterInfoSO.Get() == character;
}

UIChatMessageGPT* PanelChat::AddBubble(UIChatMessageGPT* bubbleTemplate, const std::string& msg) {
    if (!bubbleTemplate || !_chatPanel) {
        engine::Log::Warning("PanelChat: no bubble template or bubble area is set; the line is not shown", this);
        return nullptr;
    }
    auto* bubble = engine::Documents::Instantiate(*bubbleTemplate, _chatPanel.Get());
    bubble->Owner()->SetActive(true);
    if (auto* rect = dynamic_cast<engine::AnchoredTransform*>(bubble->GetTransform()))
        rect->SetAnchorOffset({_curPosChat.x, _curPosChat.y});
    // The text has to be set before IsNoMessage and GetNumLine are asked about it.
    bubble->Init(msg);
    // The position moves only after this check, so a bubble without text leaves no gap.
    if (bubble->IsNoMessage()) {
        bubble->Hide();
        return nullptr;
    }
    CalculatorNewChatPos(bubble->GetNumLine());
    return bubble;
}

// Moves the next position down and grows the panel to match. With the default spacings of 200 and
// 25, a two-line bubble takes y from -100 to -350, and the panel becomes 350 + 50 = 400 high.
void PanelChat::CalculatorNewChatPos(int numLine) {
    _curPosChat.y -= _spacePerChat + _spacePerLineChat * static_cast<float>(numLine);
    if (_chatPanel) _chatPanel->SetSize({_chatPanel->Size().x, std::abs(_curPosChat.y) + 50});
    // Position 1 is the top, as in ScrollChipsToTop, so gliding to 0 brings the newest bubble into
    // view.
    if (auto* scroll = _scrollRect.Get())
        engine::Tween::To(scroll, [scroll] { return scroll->VerticalNormalizedPosition(); },
                          [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, 0.0f, kScrollSeconds);
}

// The thread list gets its preview first, and gets it even when there is no save record to keep
// the line in.
void PanelChat::Store(const CharacterInfoSO& character, const std::string& msg, bool isMine) {
    if (auto* threads = ThreadList()) threads->UpdateChatBox(character.Name(), msg);
    if (DataManager* data = DataManager::I()) {
        data->SaveChat(character.Id(), msg, isMine);
        return;
    }
    engine::Log::Warning("PanelChat: there is no save record; the line is not kept", this);
}

bool PanelChat::IsTyping() const { return _typingGo && _typingGo->IsActiveSelf(); }

void PanelChat::SetTyping(bool on) {
    if (_typingGo) _typingGo->SetActive(on);
}

void PanelChat::Blink() {
    // The routine is started on the flashlight's controller, not on this panel, so it is not one
    // of the panel's own routines.
    if (auto* flash = FlashlightController::I()) flash->StartRoutine(flash->IE_ShowFlashLightMsg());
}

void PanelChat::DestroyChildren(engine::AnchoredTransform* parent) {
    if (!parent) return;
    // The children are gathered before any is touched, so the index loop does not depend on what
    // switching off or destroying does to the parent's list.
    std::vector<engine::SceneObject*> children;
    for (int i = 0; i < parent->ChildCount(); ++i) children.push_back(parent->GetChild(i)->Owner());
    // Destroyed at the end of the frame: switched off now, so nothing counts them meanwhile.
    for (auto* child : children) {
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

void PanelChat::CallVideoOnClick() {
    PlaySound(TypeSound::SFX_Click);
    PlayLightHaptic();
    if (auto* registry = UIController::I()) {
        // The incoming-call panel is told who is calling before it is shown.
        if (auto* ringing = registry->Get<PanelIncomingCall>()) ringing->Setup(_characterInfoSO.Get());
        registry->Show<PanelIncomingCall>();
    }
    ShowInterstitial("PanelChat_Call");
    LogButton("PanelChat_Call");
}

void PanelChat::Back_OnClick() {
    // Undoes the mark that Init set.
    _isPreShow = false;
    PlayLightHaptic();
    PlaySound(TypeSound::SFX_Click);
    CheckShowRate();
    // The threads are sorted before the previous panel appears, so the new order is in place by
    // then.
    if (auto* threads = ThreadList()) threads->SortByTimeChat();
    if (auto* registry = UIController::I()) registry->ShowPrePanel();
    Hide();
    ShowInterstitial("PanelChat_Back");
    LogButton("PanelChat_Back");
}

void PanelChat::MoreSgt_OnClick() {
    PlayLightHaptic();
    PlaySound(TypeSound::SFX_Click);
    if (_btnMoreSgt) _btnMoreSgt->Owner()->SetActive(false);
    // Switches on every child of the chip panel, including chips that were hidden before.
    if (_suggestionPanel)
        for (int i = 0; i < _suggestionPanel->ChildCount(); ++i) _suggestionPanel->GetChild(i)->Owner()->SetActive(true);
    CheckShowRate();
    ShowInterstitial("PanelChat_MoreSgt");
    LogButton("PanelChat_MoreSgt");
}
