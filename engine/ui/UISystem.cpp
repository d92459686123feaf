#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/FrameHooks.h"
#include "engine/object/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

struct State {
    bool hooked = false;
    std::vector<int> hookIds;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Graphic>> fades;
    std::vector<Ref<Behaviour>> layouts;
};

State& S() {
    static State s;
    static const bool registered = (StaticReset::Register([] { UISystem::Reset(); }), true);
    (void)registered;
    return s;
}

}  // namespace

void UISystem::EnsureHooks() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    s.hookIds.push_back(FrameHooks::Add(FramePhase::Input, [] { RunInputPhase(); }));
    s.hookIds.push_back(FrameHooks::Add(FramePhase::Routines, [] { AdvanceCrossFades(); }));
    // After late updates: what the frame's code changed is laid out before end-of-frame waits.
    s.hookIds.push_back(FrameHooks::Add(FramePhase::Media, [] { RunLayout(); }));
}

void UISystem::RunInputPhase() {
    Input::BeginFrame();
    // Touches hit what is laid out now; with no pointer there is nothing to deliver.
    if (Input::touchCount() == 0 && !Input::mousePresent()) return;
    RunLayout();
    EventSystem::Process();
}

void UISystem::RunLayout() {
    RefreshCanvases();
    std::vector<Behaviour*> live;
    for (auto& r : S().layouts)
        if (Behaviour* b = r.Get(); b && b->isActiveAndEnabled()) live.push_back(b);
    LayoutRebuilder::Run(live);
}

void UISystem::RefreshCanvases() {
    for (Canvas* c : Canvases()) c->UpdateGeometry();
}

void UISystem::AdvanceCrossFades() {
    auto fades = S().fades;  // a fade's end may start another
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    for (auto& f : fades)
        if (Graphic* g = f.Get()) g->AdvanceCrossFade(scaled, unscaled);
    std::erase_if(S().fades, [](const Ref<Graphic>& f) { return !f || !f->isCrossFading(); });
}

void UISystem::RegisterCanvas(Canvas* canvas) {
    EnsureHooks();
    auto& list = S().canvases;
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    if (std::none_of(list.begin(), list.end(), [canvas](const Ref<Canvas>& c) { return c.Get() == canvas; }))
        list.push_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(S().canvases, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UISystem::Canvases() {
    std::vector<Canvas*> out;
    for (auto& c : S().canvases)
        if (Canvas* p = c.Get()) out.push_back(p);
    return out;
}

void UISystem::StartCrossFade(Graphic* graphic) {
    EnsureHooks();
    auto& list = S().fades;
    if (std::none_of(list.begin(), list.end(), [graphic](const Ref<Graphic>& g) { return g.Get() == graphic; }))
        list.push_back(graphic);
}

void UISystem::RegisterLayout(Behaviour* component) {
    EnsureHooks();
    auto& list = S().layouts;
    std::erase_if(list, [](const Ref<Behaviour>& b) { return !b; });
    if (std::none_of(list.begin(), list.end(), [component](const Ref<Behaviour>& b) { return b.Get() == component; }))
        list.push_back(component);
}

void UISystem::UnregisterLayout(Behaviour* component) {
    std::erase_if(S().layouts, [component](const Ref<Behaviour>& b) { return !b || b.Get() == component; });
}

void UISystem::RegisterTypes() {
    (void)Texture::StaticType();
    (void)Texture2D::StaticType();
    (void)Sprite::StaticType();
    (void)Material::StaticType();
    (void)Canvas::StaticType();
    (void)CanvasGroup::StaticType();
    (void)GraphicRaycaster::StaticType();
    (void)Graphic::StaticType();
    (void)Image::StaticType();
    (void)RawImage::StaticType();
    (void)Text::StaticType();
    (void)Selectable::StaticType();
    (void)Button::StaticType();
    (void)Toggle::StaticType();
    (void)Slider::StaticType();
    (void)InputField::StaticType();
    (void)ScrollRect::StaticType();
    (void)ContentSizeFitter::StaticType();
    (void)GridLayoutGroup::StaticType();
    (void)AspectRatioFitter::StaticType();
    (void)RectMask2D::StaticType();
}

void UISystem::Reset() {
    auto& s = S();
    for (int id : s.hookIds) FrameHooks::Remove(id);
    s = State{};
}

}  // namespace engine::ui
