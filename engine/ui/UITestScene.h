/*
 * Builds small canvas trees for tests: a canvas first, then boxes, images, buttons and texts under
 * a parent transform. The image, button and text builders all place their object through MakeBox,
 * so a Rect means the same in each.
 */
#pragma once
// Small builders for the user-interface tests of this folder.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui::testing {

// Gives null when the object's transform is not a RectTransform; MakeBox and MakeFull use the
// result unchecked, relying on CreateUI to supply one.
inline RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
inline RectTransform* RectOf(Component* c) { return RectOf(c->gameObject()); }

// A screen-space canvas that takes touches.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0, bool raycaster = true) {
    GameObject* go = GameObject::CreateUI(name).Get();
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder(order);
    if (raycaster) go->AddComponent<GraphicRaycaster>();
    return c;
}

// A rectangle placed by its lower-left corner in its parent's rectangle.
inline GameObject* MakeBox(Transform* parent, const std::string& name, Rect r) {
    GameObject* go = GameObject::CreateUI(name, parent).Get();
    RectTransform* rt = RectOf(go);
    // With both anchors and the pivot at the lower-left, position and size can be set directly:
    // {10, 20, 100, 40} covers x 10 to 110 and y 20 to 60 in the parent.
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->pivot({0, 0});
    rt->anchoredPosition({r.x, r.y});
    rt->sizeDelta({r.width, r.height});
    return go;
}

// A rectangle that fills its parent.
inline GameObject* MakeFull(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::CreateUI(name, parent).Get();
    RectTransform* rt = RectOf(go);
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
    return go;
}

inline Image* MakeImage(Transform* parent, const std::string& name, Rect r) {
    return MakeBox(parent, name, r)->AddComponent<Image>();
}

inline Button* MakeButton(Transform* parent, const std::string& name, Rect r) {
    GameObject* go = MakeBox(parent, name, r);
    // Added before the Button, so a graphic is already on the object when the button is created.
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
}

inline Text* MakeText(Transform* parent, const std::string& name, Rect r, const std::string& text, float size = 20) {
    auto* t = MakeBox(parent, name, r)->AddComponent<Text>();
    t->fontSize(size);
    t->text(text);
    return t;
}

}  // namespace engine::ui::testing
