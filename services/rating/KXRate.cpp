/*
 * Makes a rating pop-up from the template under the canvas on each call and shows it; when either
 * reference is unset it logs a warning and creates nothing.
 */
#include "services/rating/KXRate.h"

#include "engine/core/Log.h"
#include "engine/object/Documents.h"

RINGLET_DEFINE_TYPE(KXRate, "KXRate") {
    type.Field("_ratePopupTemplate", &KXRate::_ratePopupTemplate);
    type.Field("_canvas", &KXRate::_canvas);
    type.Method("CallRatePopup", &KXRate::CallRatePopup);
}

void KXRate::CallRatePopup() {
    if (!_ratePopupTemplate || !_canvas) {
        engine::Log::Warning("KXRate: the rating pop-up's template or its canvas is not set", this);
        return;
    }
    KX::Rate::RateManager* popup = engine::Documents::Instantiate(*_ratePopupTemplate, _canvas->GetTransform());
    if (popup) popup->ShowPopup();
}
