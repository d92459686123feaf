#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Canvas.h"
#include "services/rating/RateManager.h"

// Makes a rating pop-up from its template under a canvas of the scene and shows it.
class KXRate : public engine::Script {
    RINGLET_TYPE(KXRate, engine::Script)
public:
    void CallRatePopup();

private:
    engine::Ref<KX::Rate::RateManager> _ratePopupTemplate;
    engine::Ref<engine::ui::Canvas> _canvas;
};
