/*
 * Runs a pop-up's life on its scene object: it records its layout at creation, restores it on
 * opening, and on closing raises its hide event, runs the close callbacks and switches its object
 * off after a delay. The close button takes the same path as a direct call to Close. A separate
 * pair of methods puts a fading backdrop behind the pop-up and fades it out again.
 */
#include "foundation/ui/MyLibPopup.h"

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "foundation/audio/MyLibAudioManager.h"
#include "foundation/scenes/SolidColorImage.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(Popup, "MyLib.Popup") {
    type.Field("_onShow", &Popup::_onShow)
        .Field("_onHide", &Popup::_onHide)
        .Field("_canvasGroup", &Popup::_canvasGroup)
        .Field("_closeButton", &Popup::_closeButton)
        .Field("IsOverride", &Popup::IsOverride)
        .Field("BackgroundColor", &Popup::BackgroundColor)
        .Field("DestroyTime", &Popup::DestroyTime)
        .Field("WasCreated", &Popup::WasCreated);
    type.Method("Open", &Popup::Open)
        .Method("Close", &Popup::Close)
        .Method("AddBackground", &Popup::AddBackground)
        .Method("RemoveBackground", &Popup::RemoveBackground);
}

// The rectangle and scale recorded here are what Open applies later, so this must run before
// anything changes the scale, such as an opener setting it to zero.
void Popup::OnCreate() {
    MyBehaviour::OnCreate();
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    auto* rect = dynamic_cast<engine::AnchoredTransform*>(GetTransform());
    if (rect) _rect = rect->GetRect();
    _localScale = GetTransform()->LocalScale();
    SetOnClick_CloseButton();
}

void Popup::SetOnClick_CloseButton() {
    if (!_closeButton) return;
    // The listener holds a reference it can test rather than a bare pointer, so a click that
    // arrives after the pop-up is gone does nothing.
    _closeButton->OnClick().AddListener(engine::Delegate<void()>([self = engine::Ref<Popup>(this)] {
        if (!self) return;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(EnumSoundType::SFX_Click);
        self->Close();
    }));
}

void Popup::Open() {
    _onShow.Invoke();
    // This follows the show event, so an alpha that the event sets at once is overwritten. Only a
    // change that carries on after Open returns can make the pop-up visible.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (auto* rect = dynamic_cast<engine::AnchoredTransform*>(GetTransform())) rect->SetAnchorOffset({_rect.x, _rect.y});
    GetTransform()->SetLocalScale(_localScale);
}

void Popup::Close() {
    _onHide.Invoke();
    StartRoutine(CloseRoutine());
}

engine::Routine Popup::CloseRoutine() {
    // Taken before they run, so that a callback that opens the pop-up again keeps what it adds.
    engine::Event<void()> callbacks = OnClose;
    OnClose.Clear();
    callbacks.Invoke();
    co_await engine::WaitGameSeconds(DestroyTime);
    Owner()->SetActive(false);
}

void Popup::AddBackground() {
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) {
        engine::Log::Warning("No scene object named Canvas to put the pop-up's background on", this);
        return;
    }
    // The image starts as a child of the pop-up and moves to the canvas below, once its size is
    // set.
    auto made = SolidColorImage::Create("PopupBackground", GetTransform(), BackgroundColor);
    engine::ui::Image* image = made.image;
    image->GetMaterial()->SetMainTexture(made.texture);
    image->GetDrawState().SetAlpha(0);
    image->FadeAlphaTo(1, 0.4f, false);
    engine::AnchoredTransform* rect = image->Anchored();
    rect->SetLocalScale({1, 1, 1});
    if (auto* canvasRect = dynamic_cast<engine::AnchoredTransform*>(canvas->GetTransform()))
        rect->SetSize(canvasRect->GetRect().Size());
    rect->SetParent(canvas->GetTransform(), false);
    // Taking the pop-up's own index pushes the pop-up one place on: from index 1, the backdrop
    // gets 1 and the pop-up 2, which draws later. This relies on both sharing the canvas as
    // parent.
    rect->SetChildIndex(GetTransform()->ChildIndex());
    image->Owner()->AddComponent<engine::ui::HitTester>();
    _background = image->Owner();
}

void Popup::RemoveBackground() {
    if (!_background) return;
    if (auto* image = _background->GetComponent<engine::ui::Image>()) image->FadeAlphaTo(0, 0.2f, false);
}

}  // namespace MyLib
