#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/ui/IUIPanelShowHide.h"
#include "foundation/ui/PanelBase.h"

// The one registry of the game scene's screens: it collects every panel below it when it is
// created and keys each by the full name of its type. Screens reach each other only through
// it. Showing a screen hides every other one but the override panels, which stay as they are.
class UIController : public Singleton<UIController>, public IUIPanelShowHide {
    RINGLET_TYPE(UIController, Singleton<UIController>)
public:
    using IUIPanelShowHide::Hide;
    using IUIPanelShowHide::Show;

    void ShowByKey(const std::string& key, Callback callBack) override;
    void HideByKey(const std::string& key, Callback callBack) override;

    // The registered panel of type T, or none (with the warning of an unregistered show).
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(Find(T::StaticType().fullName));
    }

    // The registered panel whose type has this full name, or none (with the same warning), for
    // callers that may not include the panel's own header.
    PanelBase* GetByKey(const std::string& key) const { return Find(key); }

    // Hides every collected panel but `thisPanel` and the override panels, hidden ones again.
    void HidePanels(PanelBase* thisPanel);
    // Remembers the shown panel that comes last in the hierarchy; none shown: keeps the last.
    void SetPrePanel();
    // Shows the remembered panel on top of what is shown; it hides nothing.
    void ShowPrePanel(Callback callBack = {});
    PanelBase* PrePanel() const { return _prePanel.Get(); }

protected:
    void OnCreate() override;

private:
    PanelBase* Find(const std::string& key) const;
    bool IsOverride(const PanelBase* panel) const;

    std::vector<engine::Ref<PanelBase>> _panelOverides;
    std::vector<engine::Ref<PanelBase>> _panelBases;
    std::map<std::string, engine::Ref<PanelBase>> _mapper;
    engine::Ref<PanelBase> _prePanel;
};
