/*
 * Keeps the inbox rows in step with the stored chats. SetupUI pairs message characters with scene
 * rows by index and records the pairs by name in _chatBoxDict, which the search, the sort and the
 * preview updates rely on, so it has to run before them. Sorting moves rows within the container
 * while m_ChatBoxs keeps its order, so index i still means the same row on a later SetupUI. Ad
 * rows are placed last, on top of the finished row order.
 */
#include "phone/contacts/PanelMessageContact.h"

#include <algorithm>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Haptics.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "phone/characters/CharacterConfig.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

RINGLET_DEFINE_TYPE(PanelMessageContact, "PanelMessageContact") {
    type.Field("m_SearchInputField", &PanelMessageContact::m_SearchInputField)
        .Field("m_ChatBoxs", &PanelMessageContact::m_ChatBoxs)
        .Field("_nativeUIs", &PanelMessageContact::_nativeUIs);
    type.Method("SetupUI", &PanelMessageContact::SetupUI)
        .Method("SortByTimeChat", &PanelMessageContact::SortByTimeChat)
        .Method("ResetDisplay", &PanelMessageContact::ResetDisplay)
        .Method("Back_OnClick", &PanelMessageContact::Back_OnClick);
}

namespace {

// Without a CharacterConfig this gives a static empty list, so the reference stays valid and
// callers loop zero times.
const CharacterConfig::Characters& MessageCharacters() {
    static const CharacterConfig::Characters none;
    const CharacterConfig* config = CharacterConfig::I();
    return config ? config->CharacterInfoMsgs() : none;
}

}  // namespace

void PanelMessageContact::Start() {
    if (m_SearchInputField)
        m_SearchInputField->OnValueChanged().AddListener([this](const std::string& text) { Search(text); });
    // Filled once at start, so that a list laid out as the shown screen never stands empty.
    SetupUI();
}

// Previews are not reloaded here: they come from UpdateChatBox or the last SetupUI, and showing
// refreshes just the filter and the order.
void PanelMessageContact::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    ResetDisplay();
    SortByTimeChat();
    // The chat's back button returns here.
    if (auto* registry = UIController::I()) registry->SetPrePanel();
}

void PanelMessageContact::SetupUI() {
    _chatBoxDict.clear();
    const auto& characters = MessageCharacters();
    DataManager* data = DataManager::I();
    std::size_t i = 0;
    for (; i < characters.size(); ++i) {
        CharacterInfoSO* character = characters[i].Get();
        if (!character) continue;
        if (i >= m_ChatBoxs.size() || !m_ChatBoxs[i]) {
            engine::Log::Warning("PanelMessageContact: " + character->Name() + " has no row; it is not listed", this);
            continue;
        }
        UIMessageContact* row = m_ChatBoxs[i].Get();
        row->Setup(character);
        // Names must be unique: a second character with the same name would replace this entry,
        // and the first row could no longer be searched, sorted or updated.
        _chatBoxDict[character->Name()] = row;
        std::vector<MessageData>* lines = nullptr;
        if (data && data->GetDataChat(character->Id(), lines) && !lines->empty()) row->UpdateMessage(lines->back().message);
    }
    // A row with no character would show a stranger: it stays out of sight.
    for (std::size_t extra = characters.size(); extra < m_ChatBoxs.size(); ++extra) {
        // Skipping rows that are already hidden keeps the warning from coming again on later
        // rebuilds.
        if (!m_ChatBoxs[extra] || !m_ChatBoxs[extra]->Owner()->IsActiveSelf()) continue;
        engine::Log::Warning("PanelMessageContact: row " + std::to_string(extra) + " has no character; it is hidden", this);
        m_ChatBoxs[extra]->Owner()->SetActive(false);
    }
    // The rebuilt rows show as the search field asks.
    Search(m_SearchInputField ? m_SearchInputField->GetText() : "");
    SortByTimeChat();
}

// Changes the text without sorting, so the row keeps its place until the next Show, SetupUI or
// SortByTimeChat.
void PanelMessageContact::UpdateChatBox(const std::string& name, const std::string& msg) {
    if (UIMessageContact* row = RowOf(name)) row->UpdateMessage(msg);
}

UIMessageContact* PanelMessageContact::RowOf(const std::string& name) const {
    auto it = _chatBoxDict.find(name);
    return it == _chatBoxDict.end() ? nullptr : it->second.Get();
}

void PanelMessageContact::SortByTimeChat() {
    // Each time is read once, so the order cannot shift while it is being made.
    std::vector<std::pair<engine::DateTime, CharacterInfoSO*>> byTime;
    for (const auto& ref : MessageCharacters())
        if (CharacterInfoSO* character = ref.Get()) byTime.emplace_back(character->GetLastTimeChat(), character);
    std::stable_sort(byTime.begin(), byTime.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    // Rows are placed from index 0 upward, so each move leaves the ones already placed alone. The
    // index grows only when a row exists, so a character without one leaves no gap.
    int index = 0;
    for (const auto& [time, character] : byTime)
        if (UIMessageContact* row = RowOf(character->Name())) row->GetTransform()->SetChildIndex(index++);
    SortNativeAds();
}

// Runs after the rows are in place, since each ad pushes the rows behind it down by one. Two ads
// land at 2 + 4 * 0 = 2 and 2 + 4 * 1 = 6, with three rows between them. A null entry still counts
// in k, so later ads keep their places.
void PanelMessageContact::SortNativeAds() {
    for (std::size_t k = 0; k < _nativeUIs.size(); ++k)
        if (_nativeUIs[k]) _nativeUIs[k]->SetChildIndex(kFirstAdIndex + kAdStride * static_cast<int>(k));
}

void PanelMessageContact::Search(const std::string& keyWord) {
    const std::string wanted = engine::Text::ToLowerInvariant(keyWord);
    // Rows hidden by SetupUI for want of a character are not in the map, so no search brings them
    // back.
    for (const auto& [name, row] : _chatBoxDict)
        if (row) row->Owner()->SetActive(wanted.empty() || engine::Text::Contains(engine::Text::ToLowerInvariant(name), wanted));
}

void PanelMessageContact::ResetDisplay() {
    // The silent change does not reach Search through the listener, so the filter is cleared by
    // the call that follows.
    if (m_SearchInputField) m_SearchInputField->SetTextSilently("");
    Search("");
}

void PanelMessageContact::Back_OnClick() {
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(engine::HapticPreset::LightImpact);
    if (auto* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
    // By name: the list needs nothing of the home screen but its place in the registry.
    if (auto* registry = UIController::I()) registry->ShowByKey("PanelHome", {});
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->LogEvent("ButtonClick", "ButtonName", "PanelMessageContact_Back");
    if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, "PanelMessageContact_Back");
}
