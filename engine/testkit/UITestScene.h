/*
 * Builds the objects a user-interface test needs: a canvas first, then boxes under its transform,
 * and on such boxes an image, a button or a text. The helpers return plain pointers into the
 * scene, which the caller does not delete.
 */
#pragma once
// Small builders for user-interface tests.
#include <string>

#include "engine/object/AnchoredTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui::testing {

// Null when the object's transform is not an AnchoredTransform; the builders below use the result
// unchecked because they create their objects with CreateUI.
inline AnchoredTransform* RectOf(SceneObject* go) { return dynamic_cast<AnchoredTransform*>(go->GetTransform()); }
inline AnchoredTransform* RectOf(Component* c) { return RectOf(c->Owner()); }

// A screen-space canvas that takes touches.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0, bool raycaster = true) {
    SceneObject* go = SceneObject::CreateUI(name).Get();
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    // Without the hit tester the canvas is there but takes no touches.
    if (raycaster) go->AddComponent<HitTester>();
    return c;
}

// A rectangle placed by its lower-left corner in its parent's rectangle.
inline SceneObject* MakeBox(Transform* parent, const std::string& name, Rect r) {
    SceneObject* go = SceneObject::CreateUI(name, parent).Get();
    AnchoredTransform* rt = RectOf(go);
    // With both anchors on the parent's lower-left corner, the size does not depend on the
    // parent's. A Rect of 10, 20, 100, 50 covers x from 10 to 110 and y from 20 to 70.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchorOffset({r.x, r.y});
    rt->SetSize({r.width, r.height});
    return go;
}

// A rectangle that fills its parent.
inline SceneObject* MakeFull(Transform* parent, const std::string& name) {
    SceneObject* go = SceneObject::CreateUI(name, parent).Get();
    AnchoredTransform* rt = RectOf(go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // Size counts on top of the span between the anchors, so zero means exactly as large as the
    // parent.
    rt->SetSize({0, 0});
    return go;
}

inline Image* MakeImage(Transform* parent, const std::string& name, Rect r) {
    return MakeBox(parent, name, r)->AddComponent<Image>();
}

inline Button* MakeButton(Transform* parent, const std::string& name, Rect r) {
    SceneObject* go = MakeBox(parent, name, r);
    // The image goes on first, so it is already there when the button is added.
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
}

inline Text* MakeText(Transform* parent, const std::string& name, Rect r, const std::string& text, float size = 20) {
    auto* t = MakeBox(parent, name, r)->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetText(text);
    return t;
}

}  // namespace engine::ui::testing
