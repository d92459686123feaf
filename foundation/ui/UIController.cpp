/*
 * Gathers the panels below the controller into a list in hierarchy order and a map from type name
 * to panel. A show looks its panel up first, hides the others and then shows it, so an unknown key
 * changes nothing on screen. The list drives hiding and the choice of the remembered panel; the
 * map serves the lookups by key.
 */
#include "foundation/ui/UIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(UIController, "UIController") {
    type.Field("_panelOverides", &UIController::_panelOverides);
}

void UIController::OnCreate() {
    Singleton<UIController>::OnCreate();
    _panelBases.clear();
    _mapper.clear();
    // The true argument takes in panels on inactive objects as well.
    for (auto* panel : FindAllInChildren<PanelBase>(true)) {
        _panelBases.emplace_back(panel);
        const std::string& key = panel->GetType().fullName;
        // A duplicate keeps its place in _panelBases: shows still hide it.
        if (_mapper.count(key)) {
            engine::Log::Warning(key + "has been register !", panel);
            continue;
        }
        _mapper.emplace(key, panel);
    }
}

PanelBase* UIController::Find(const std::string& key) const {
    auto it = _mapper.find(key);
    PanelBase* panel = it == _mapper.end() ? nullptr : it->second.Get();
    if (!panel) engine::Log::Warning(key + " not register", this);
    return panel;
}

// Compares by identity, not by type. An empty entry would match a null panel, so both callers rule
// out null first.
bool UIController::IsOverride(const PanelBase* panel) const {
    return std::any_of(_panelOverides.begin(), _panelOverides.end(),
                       [panel](const engine::Ref<PanelBase>& o) { return o.Get() == panel; });
}

void UIController::ShowByKey(const std::string& key, Callback callBack) {
    PanelBase* panel = Find(key);
    if (!panel) return;
    HidePanels(panel);
    panel->Show(std::move(callBack));
}

void UIController::HideByKey(const std::string& key, Callback callBack) {
    auto it = _mapper.find(key);
    PanelBase* panel = it == _mapper.end() ? nullptr : it->second.Get();
    if (!panel) {
        engine::Log::Warning(key + "not register", this);
        return;
    }
    panel->Hide(std::move(callBack));
}

void UIController::HidePanels(PanelBase* thisPanel) {
    for (auto& ref : _panelBases) {
        PanelBase* panel = ref.Get();
        if (!panel || panel == thisPanel || IsOverride(panel)) continue;
        panel->Hide();
    }
}

void UIController::SetPrePanel() {
    for (auto& ref : _panelBases) {
        PanelBase* panel = ref.Get();
        // There is no break, so a later match overwrites an earlier one: with Home and Chat both
        // shown, in that order, Chat is kept.
        if (panel && !IsOverride(panel) && panel->IsShow()) _prePanel = panel;
    }
}

void UIController::ShowPrePanel(Callback callBack) {
    // With nothing remembered the callback is dropped uncalled.
    if (PanelBase* panel = _prePanel.Get()) panel->Show(std::move(callBack));
}
