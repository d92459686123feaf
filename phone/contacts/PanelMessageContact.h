#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"
#include "foundation/ui/PanelBase.h"
#include "phone/contacts/UIMessageContact.h"

// The messenger's inbox: one row per character of the message list, the most recent
// conversation first, native-ad rows at fixed places between them, and a search field that
// filters the rows by name. Rows and ad rows are children of one list container.
class PanelMessageContact : public PanelBase {
    RINGLET_TYPE(PanelMessageContact, PanelBase)
public:
    // Native-ad row k stands at child kFirstAdIndex + kAdStride * k of the container.
    static constexpr int kFirstAdIndex = 2;
    static constexpr int kAdStride = 4;

    void Show(Callback callBack = {}) override;

    // Fills row i with message character i and its last stored line, then sorts.
    void SetupUI();
    // The preview of the row of the character named `name`; a name without a row is ignored.
    void UpdateChatBox(const std::string& name, const std::string& msg);
    // Newest conversation first (the message list's order among equal times), then the ad rows.
    void SortByTimeChat();
    void SortNativeAds();
    // Shows the rows whose name contains `keyWord` in any letter case; all for an empty one.
    void Search(const std::string& keyWord);
    void ResetDisplay();
    void Back_OnClick();

    UIMessageContact* RowOf(const std::string& name) const;

protected:
    void Start() override;

private:
    // (scene)
    engine::Ref<engine::ui::InputField> m_SearchInputField;
    std::vector<engine::Ref<UIMessageContact>> m_ChatBoxs;
    std::vector<engine::Ref<engine::AnchoredTransform>> _nativeUIs;

    std::map<std::string, engine::Ref<UIMessageContact>> _chatBoxDict;
};
