/*
 * Ties the parts of a native ad to scene objects and turns a simulated tap on one of them into a
 * click event. Register fills one slot per part, and Click reads that slot, checks the object and
 * passes the tap to the loader that made the ad. The ad has no click event of its own and holds
 * the loader weakly, so clicks work only while someone else keeps the loader.
 */
#include "engine/sdk/MobileAdsNativeAd.h"

#include "engine/core/EnumNames.h"
#include "engine/sdk/MobileAdsNativeLoader.h"
#include "engine/world/ColliderBox.h"

namespace engine {
namespace {

// The call each view is registered by, as the call log shows it.
struct RegisterCalls {
    static constexpr EnumName<MobileAdsNativeView> entries[] = {
        {MobileAdsNativeView::Icon, "RegisterIconImage"},
        {MobileAdsNativeView::AdChoicesLogo, "RegisterAdChoicesLogo"},
        {MobileAdsNativeView::Headline, "RegisterHeadlineText"},
        {MobileAdsNativeView::CallToAction, "RegisterCallToAction"},
        {MobileAdsNativeView::Advertiser, "RegisterAdvertiserText"}};
};

// A tap reaches a view through its click area: an enabled box collider on an active object.
bool IsClickable(const SceneObject& view) {
    // One enabled box is enough; disabled ones beside it are passed over.
    if (!view.IsActiveInTree()) return false;
    for (auto* collider : view.GetComponents<ColliderBox>())
        if (collider->Enabled()) return true;
    return false;
}

}  // namespace

MobileAdsNativeAd::MobileAdsNativeAd(std::string adUnitId, MobileAdsNativeAssets assets,
                                     std::optional<MobileAdsResponseInfo> info,
                                     std::weak_ptr<MobileAdsNativeLoader> loader, std::shared_ptr<SdkCallLog> log)
    : _adUnitId(std::move(adUnitId)), _assets(std::move(assets)), _info(std::move(info)), _loader(std::move(loader)),
      _log(std::move(log)) {}

bool MobileAdsNativeAd::Register(MobileAdsNativeView part, SceneObject* view) {
    _log->Call(NameOf<MobileAdsNativeView, RegisterCalls>(part), {_adUnitId, view ? view->GetName() : "none"});
    // A null view is logged as "none" but leaves an earlier registration untouched, while a real
    // view replaces it.
    if (!view) return false;
    _views[static_cast<int>(part)] = view;
    return true;
}

bool MobileAdsNativeAd::Click(MobileAdsNativeView part) {
    SceneObject* view = RegisteredView(part);
    if (!view || !IsClickable(*view)) return false;
    auto loader = _loader.lock();
    if (!loader) return false;
    loader->RaiseClicked();
    return true;
}

}  // namespace engine
