/*
 * Runs one ad card from Update. The first frame that finds the card placed spends its single
 * chance and may start a load, and the loader's callback only stores the ad for Update to pass on
 * to FillViews. Click areas follow a separate path: the checker's event, the panel's hide event
 * and the height check all end in SetClickStatus, which weighs the conditions and switches the
 * colliders only when the result changes.
 */
#include "services/ads/NativeAdsUI.h"

#include <array>
#include <sstream>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/object/DataAsset.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/ui/Texture.h"
#include "engine/world/ColliderBox.h"
#include "services/ads/AdsManager.h"
#include "services/ads/NativeClickChecker.h"
#include "services/remoteconfig/RemoteConfigControl.h"

RINGLET_DEFINE_TYPE(NativeAdsUI, "NativeAdsUI") {
    type.Field("_content", &NativeAdsUI::_content)
        .Field("_loading", &NativeAdsUI::_loading)
        .Field("_icon", &NativeAdsUI::_icon)
        .Field("_adChoices", &NativeAdsUI::_adChoices)
        .Field("_adHeadline", &NativeAdsUI::_adHeadline)
        .Field("_adCallToAction", &NativeAdsUI::_adCallToAction)
        .Field("_adAdvertiser", &NativeAdsUI::_adAdvertiser)
        .Field("pointCanNotClick", &NativeAdsUI::pointCanNotClick)
        .Field("isDebug", &NativeAdsUI::isDebug);
}

namespace {

// A card still at the origin has not been laid out yet.
constexpr float kPlacedSquaredDistance = 1e-10f;

std::shared_ptr<engine::ui::Texture> TextureOf(const engine::MobileAdsImage& image) {
    auto texture = engine::DataAsset::Make<engine::ui::Texture>();
    texture->SetName(image.name);
    texture->SetSize(image.width, image.height);
    return texture;
}

void SetText(engine::ui::Text* view, const std::string& text) {
    if (view) view->SetText(text);
}

// Passes a missing view on as null, so FillViews can hand its owner to the Register calls without
// a test of its own.
engine::SceneObject* OwnerOf(engine::Component* view) { return view ? view->Owner() : nullptr; }

}  // namespace

// A missing config instance and a missing value both end as an empty string, which RequestAds
// takes as "no unit".
std::string NativeAdsUI::GetID() {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return (remote ? remote->GetText(EnumRemoteVariable::NATIVE_AD_UNIT_ID) : std::nullopt).value_or("");
}

void NativeAdsUI::OnCreate() {
    // The search starts at the parent's object. Without a panel, SetClickStatus counts the panel
    // condition as met.
    if (engine::Transform* parent = GetTransform()->Parent()) _panelHolder = parent->Owner()->FindInParents<PanelBase>();
    if (_panelHolder) _panelHolder->OnHideAction += engine::Delegate<void()>::Bind(this, &NativeAdsUI::CloseClickAreas);
    // The click areas stay closed until something opens them, whatever the scene left them at.
    SetColliders(false);
}

void NativeAdsUI::OnDestroy() {
    if (_panelHolder) _panelHolder->OnHideAction -= engine::Delegate<void()>::Bind(this, &NativeAdsUI::CloseClickAreas);
    _adLoader.reset();
}

void NativeAdsUI::Start() {
    if (_content) _content->SetActive(false);
    if (_loading) _loading->SetActive(true);
}

void NativeAdsUI::OnEnable() {
    // The event reports changes only while subscribed, so the current verdict is read afresh on
    // each enabling.
    isCanClick = NativeClickChecker::IsCanClickNative();
    SetClickStatus(isCanClick);
    NativeClickChecker::OnChangeNativeClick += engine::Delegate<void(bool)>::Bind(this, &NativeAdsUI::OnChangeNativeClick);
}

void NativeAdsUI::OnDisable() {
    NativeClickChecker::OnChangeNativeClick -= engine::Delegate<void(bool)>::Bind(this, &NativeAdsUI::OnChangeNativeClick);
}

void NativeAdsUI::OnChangeNativeClick(bool value) {
    // Must be stored before the call below, which reads isCanClick as well as its argument. Height
    // is left to CheckPosition in the next Update.
    isCanClick = value;
    SetClickStatus(value);
}

void NativeAdsUI::Update() {
    const engine::Vector3 position = GetTransform()->Position();
    // Squared lengths are compared, so 1e-10 means a distance of 1e-5: a card at (0, 0, 0.0001)
    // gives 1e-8 and counts as placed.
    if (!isRequestAds && position.SqrMagnitude() >= kPlacedSquaredDistance && position.y >= kRequestHeight) {
        // One chance per card: a switch that is off now keeps it empty for good.
        isRequestAds = true;
        const AdsManager* ads = AdsManager::Instance();
        const RemoteConfigControl* remote = RemoteConfigControl::Instance();
        // The two singletons are treated differently when absent: no AdsManager does not block the
        // request, no RemoteConfigControl does.
        if (!(ads && ads->IsRemoveAds()) && remote && remote->GetBool(EnumRemoteVariable::native_ad_on_off)) RequestAds();
    }
    if (nativeAdLoaded) {
        nativeAdLoaded = false;
        FillViews();
    }
    if (isDebug) {
        std::ostringstream line;
        line << GetName() << " " << position;
        engine::Log::Info(line.str(), this);
    }
    if (isCanClick) CheckPosition(position.y);
}

void NativeAdsUI::RequestAds() {
    adUnitRequest = GetID();
    if (adUnitRequest.empty()) {
        engine::Log::Warning("NativeAdsUI: there is no native ad unit; the card stays empty", this);
        return;
    }
    _adLoader = engine::MobileAdsSdk::Current().CreateNativeAdLoader(adUnitRequest);
    // Subscribed before LoadAd so that no answer can come ahead of the handler. Only the loaded
    // event is followed, so after a failure the loading view stays.
    _adLoader->OnNativeAdLoaded +=
        engine::Delegate<void(const std::shared_ptr<engine::MobileAdsNativeAd>&)>::Bind(this, &NativeAdsUI::OnAdLoaded);
    _adLoader->LoadAd({});
}

// Only kept here: the views are filled in the next update.
void NativeAdsUI::OnAdLoaded(const std::shared_ptr<engine::MobileAdsNativeAd>& ad) {
    nativeAd = ad;
    nativeAdLoaded = true;
}

void NativeAdsUI::FillViews() {
    if (!nativeAd) return;
    if (_content) _content->SetActive(true);
    if (_loading) _loading->SetActive(false);
    if (_icon) _icon->SetTexture(TextureOf(nativeAd->GetIconTexture()));
    if (_adChoices) _adChoices->SetTexture(TextureOf(nativeAd->GetAdChoicesLogoTexture()));
    SetText(_adCallToAction.Get(), nativeAd->GetCallToActionText());
    SetText(_adHeadline.Get(), nativeAd->GetHeadlineText());
    SetText(_adAdvertiser.Get(), nativeAd->GetAdvertiserText());
    nativeAd->RegisterIconImage(OwnerOf(_icon.Get()));
    nativeAd->RegisterAdChoicesLogo(OwnerOf(_adChoices.Get()));
    nativeAd->RegisterHeadlineText(OwnerOf(_adHeadline.Get()));
    nativeAd->RegisterCallToAction(OwnerOf(_adCallToAction.Get()));
    nativeAd->RegisterAdvertiserText(OwnerOf(_adAdvertiser.Get()));
}

void NativeAdsUI::SetClickStatus(bool value) {
    // A true value is a request, not an order: with the panel hidden or clicks forbidden the
    // target is still false.
    const bool target = isCanClick && value && (!_panelHolder || _panelHolder->IsShow());
    if (target == clickStatus) return;
    clickStatus = target;
    SetColliders(target);
}

// With pointCanNotClick at 3, a height of 3 closes open areas and the last test (3 < 3) keeps them
// closed, while 2.9 asks to open them. A refused opening is asked for again on the next Update.
void NativeAdsUI::CheckPosition(float height) {
    if (clickStatus && height >= pointCanNotClick) SetClickStatus(false);
    if (clickStatus) return;
    if (height < pointCanNotClick) SetClickStatus(true);
}

// Leaves clickStatus alone, so a caller must keep the two in step. Every box collider on a view's
// object is switched.
void NativeAdsUI::SetColliders(bool enabled) {
    const std::array<engine::Component*, 5> views{_icon.Get(), _adChoices.Get(), _adHeadline.Get(),
                                                  _adCallToAction.Get(), _adAdvertiser.Get()};
    for (engine::Component* view : views)
        if (view)
            for (auto* collider : view->GetComponents<engine::ColliderBox>()) collider->SetEnabled(enabled);
}
