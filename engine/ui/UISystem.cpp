/*
 * Keeps the lists of canvases, running cross-fades and layout components, and does their share of
 * each frame. Registering something makes sure the frame hooks are in place and adds a reference
 * to the shared State; the hooks then run input, cross-fades and layout in their phases. List
 * entries may stop resolving when their object goes, so readers test each one, and dead entries
 * are swept out along the way.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/LazyFrameHook.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/AspectKeeper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Material.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/PixelTexture.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Graphic>> fades;
    std::vector<Ref<LifecycleComponent>> layouts;
};

// The function-local static is built on first use, so callers in other static initialisers find it
// ready. The second static exists only for its initialiser, which registers the reset callback
// exactly once.
State& S() {
    static State s;
    static const bool registered = (StaticReset::Register([] { UISystem::Reset(); }), true);
    (void)registered;
    return s;
}

// Held apart from State, so that Reset can replace the lists without destroying the hooks.
struct Hooks {
    LazyFrameHook input{FramePhase::Input, [] { UISystem::RunInputPhase(); }};
    LazyFrameHook crossFades{FramePhase::Routines, [] { UISystem::AdvanceCrossFades(); }};
    // After late updates: what the frame's code changed is laid out before end-of-frame waits.
    LazyFrameHook layout{FramePhase::Media, [] { UISystem::RunLayout(); }};
};

Hooks& H() {
    static Hooks h;
    return h;
}

// Made while the program starts, so that their boot hooks are in place before any engine boot
// (and are never added while a boot runs the hooks).
[[maybe_unused]] const bool kHooksReady = (H(), true);

}  // namespace

void UISystem::EnsureHooks() {
    H().input.Ensure();
    H().crossFades.Ensure();
    H().layout.Ensure();
}

// Input::BeginFrame runs even when the phase then ends early. With a pointer present, layout runs
// here and again in the layout hook.
void UISystem::RunInputPhase() {
    Input::BeginFrame();
    // Touches hit what is laid out now; with no pointer there is nothing to deliver.
    if (Input::TouchCount() == 0 && !Input::MousePresent()) return;
    RunLayout();
    PointerDispatcher::Process();
}

void UISystem::RunLayout() {
    // Canvas geometry comes first, because the layout components under the canvases work from it.
    RefreshCanvases();
    std::vector<LifecycleComponent*> live;
    for (auto& r : S().layouts)
        if (LifecycleComponent* b = r.Get(); b && b->IsRunning()) live.push_back(b);
    LayoutPass::Run(live);
}

void UISystem::RefreshCanvases() {
    for (Canvas* c : Canvases()) c->UpdateGeometry();
}

void UISystem::AdvanceCrossFades() {
    auto fades = S().fades;  // a fade's end may start another
    float scaled = Time::GameDelta();
    float unscaled = Time::RealDelta();
    for (auto& f : fades)
        if (Graphic* g = f.Get()) g->AdvanceCrossFade(scaled, unscaled);
    // The sweep works on the live list, not the copy. A fade started during the loop is therefore
    // kept while it is cross-fading, and gets its first step on the next call.
    std::erase_if(S().fades, [](const Ref<Graphic>& f) { return !f || !f->IsCrossFading(); });
}

// Registering twice is harmless: the canvas keeps its single entry and its place in the order.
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

// Returns a fresh list, so a caller's loop is not upset when a canvas registers or unregisters
// meanwhile. Disabled canvases are included; DrawLayers filters them itself.
std::vector<Canvas*> UISystem::Canvases() {
    std::vector<Canvas*> out;
    for (auto& c : S().canvases)
        if (Canvas* p = c.Get()) out.push_back(p);
    return out;
}

// A graphic already listed is not added again, otherwise it would advance twice per frame. Dead
// entries are left for AdvanceCrossFades to remove.
void UISystem::StartCrossFade(Graphic* graphic) {
    EnsureHooks();
    auto& list = S().fades;
    if (std::none_of(list.begin(), list.end(), [graphic](const Ref<Graphic>& g) { return g.Get() == graphic; }))
        list.push_back(graphic);
}

// Being listed is not enough to be laid out: RunLayout also passes over components that are not
// running.
void UISystem::RegisterLayout(LifecycleComponent* component) {
    EnsureHooks();
    auto& list = S().layouts;
    std::erase_if(list, [](const Ref<LifecycleComponent>& b) { return !b; });
    if (std::none_of(list.begin(), list.end(), [component](const Ref<LifecycleComponent>& b) { return b.Get() == component; }))
        list.push_back(component);
}

void UISystem::UnregisterLayout(LifecycleComponent* component) {
    std::erase_if(S().layouts, [component](const Ref<LifecycleComponent>& b) { return !b || b.Get() == component; });
}

void UISystem::RegisterTypes() {
    (void)Texture::StaticType();
    (void)PixelTexture::StaticType();
    (void)Sprite::StaticType();
    (void)Material::StaticType();
    (void)Canvas::StaticType();
    (void)CanvasGroup::StaticType();
    (void)HitTester::StaticType();
    (void)Graphic::StaticType();
    (void)Image::StaticType();
    (void)TextureImage::StaticType();
    (void)Text::StaticType();
    (void)Widget::StaticType();
    (void)Button::StaticType();
    (void)Toggle::StaticType();
    (void)Slider::StaticType();
    (void)InputField::StaticType();
    (void)ScrollView::StaticType();
    (void)FitToContent::StaticType();
    (void)GridLayout::StaticType();
    (void)AspectKeeper::StaticType();
    (void)RectClip::StaticType();
}

// Drops all three lists at once; whatever is still alive must register again to be seen.
void UISystem::Reset() { S() = State{}; }

}  // namespace engine::ui
