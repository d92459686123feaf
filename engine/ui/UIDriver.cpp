/*
 * Turns object paths, visible texts and screen points into injected finger taps, and writes the
 * visible interface as text. Clicks by path and by text end in the click on an object, which first
 * asks WhyNotTappable for an objection and a point and then puts a finger down and up there,
 * running an input phase after each. Typing and submitting go through the same click when the
 * field has no focus yet. Failures come back as a result with a message, and the dump relies on
 * the same hierarchy queries as the tap checks.
 */
#include "engine/ui/UIDriver.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/InputEcho.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/HandlerDispatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// Prints three decimals, then strips trailing zeros and a bare point: 0.25 becomes "0.250" and
// then "0.25", 250 becomes "250.000" and then "250". The printed point stops the stripping, so
// zeros of the whole part stay.
std::string Number(float v) {
    float r = std::round(v * 1000.0f) / 1000.0f;
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(r));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Point(Vector2 p) { return "(" + Number(p.x) + ", " + Number(p.y) + ")"; }

// Each channel is clamped to 0..1 before scaling, so 0.5 gives 127.5, which rounds to 128 and
// prints as 80. The clamp also keeps every channel at two digits, which with the terminator
// exactly fill the three-byte buffer. A NaN channel becomes 0, because fmax returns its other
// argument.
std::string Hex(Color c) {
    auto channel = [](float v) {
        int i = static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f));
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02X", i);
        return std::string(buf);
    };
    return "#" + channel(c.r) + channel(c.g) + channel(c.b) + channel(c.a);
}

// Escaped line breaks keep a dump item on one line, and escaped quotes and backslashes leave no
// doubt where the text ends.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A component is named by the path of its owner, any other object by its own name, and null gives
// an empty string.
std::string PathOf(const Object* o) {
    if (auto* go = dynamic_cast<const SceneObject*>(o)) return UIHierarchy::PathOf(go);
    if (auto* c = dynamic_cast<const Component*>(o)) return UIHierarchy::PathOf(c->Owner());
    return o ? o->GetName() : std::string();
}

// A click receiver wins over a press receiver. The object to tap and the objects under the point
// are both resolved this way, so a button and the label on it compare as the same control.
SceneObject* TapHandler(SceneObject* go) {
    if (SceneObject* h = HandlerDispatch::GetEventHandler<IClickReceiver>(go)) return h;
    return HandlerDispatch::GetEventHandler<IPressReceiver>(go);
}

UIResult Fail(std::string message) { return {false, std::move(message)}; }

// The graphic's own alpha and the alpha of its path are multiplied, so either one at 0 hides it.
bool Shown(const Graphic* g, const PathInfo& info) { return g->Enabled() && g->DrawnColor().a * info.alpha > 0; }

std::string Disabled(const Widget* s) { return s->IsInteractable() ? "" : " disabled"; }

}  // namespace

UIDriver::UIDriver(Delivery delivery, float frameDelta) : _delivery(delivery), _frameDelta(frameDelta) {
    UISystem::EnsureHooks();
}

void UIDriver::RunPhase() {
    if (_delivery == Delivery::Frames) Engine::StepBy(_frameDelta);
    else UISystem::RunInputPhase();
}

// The phase between down and up lets the press be handled before the release arrives. Asking for a
// free finger id keeps this tap apart from touches already in progress.
void UIDriver::Deliver(Vector2 screen) {
    int finger = Input::FreeFingerId();
    Input::TouchDown(finger, screen);
    RunPhase();
    Input::TouchUp(finger);
    RunPhase();
}

UIResult UIDriver::Tap(Vector2 screen) {
    // Looked up before the delivery, because the handlers it runs may move or hide what was there.
    // The finger is delivered even when nothing was hit, and the result is then still a failure.
    TouchHit top = PointerDispatcher::HitTest(screen);
    Deliver(screen);
    if (!top.IsValid()) return Fail("Nothing takes a touch at " + Point(screen));
    return {true, "Tapped " + UIHierarchy::PathOf(top.object) + " at " + Point(screen)};
}

// Returns the first obstacle it meets, so the order of the checks decides the message: input,
// activity, canvas and fading come first, then the control, then its place on the screen, and what
// covers it last. An object that is both hidden and locked is reported as hidden. The point is
// written only when the answer is empty.
std::string UIDriver::WhyNotTappable(SceneObject* go, Vector2* point) const {
    if (!go || go->IsDestroyed()) return "The object is gone";
    std::string p = UIHierarchy::PathOf(go);
    if (!PointerDispatcher::Enabled()) return p + " cannot be tapped: input is off";
    PathInfo info = UIHierarchy::Inspect(go);
    if (info.inactive)
        return info.inactive == go ? p + " is inactive"
                                   : p + " is inactive: " + UIHierarchy::PathOf(info.inactive) + " is inactive";
    if (!info.rootCanvas) return p + " is not on a canvas";
    if (info.disabledCanvas) return p + " is hidden: canvas " + PathOf(info.disabledCanvas) + " is disabled";
    if (info.fadedGroup) return p + " is hidden: canvas group " + PathOf(info.fadedGroup) + " has alpha 0";
    auto* rect = dynamic_cast<AnchoredTransform*>(go->GetTransform());
    if (!rect) return p + " is not a user-interface object";

    // The control that would get the tap may be an ancestor of the object, as when the label of a
    // button is named. The messages below then name both.
    SceneObject* handler = TapHandler(go);
    if (!handler) return p + " has nothing to tap";
    // A handler that has no running widget skips the interactable checks and is judged by the hit
    // test alone.
    if (auto* s = handler->GetComponent<Widget>(); s && s->IsRunning()) {
        if (!s->Interactable())
            return handler == go ? p + " is not interactable"
                                 : p + " is not interactable: " + UIHierarchy::PathOf(handler) + " is not interactable";
        // The lock is looked up from the handler, since that is the control which has to react.
        // The widget's own switch was tested first, so a group is blamed only when that switch is
        // on.
        if (auto* lock = UIHierarchy::Inspect(handler).lockingGroup)
            return p + " is not interactable: canvas group " + PathOf(lock) + " is not interactable";
    }

    Rect box;
    RectClip* mask = nullptr;
    // The mask is filled in when clipping is the cause. Left null, it means that the object lies
    // outside the screen.
    if (!UIHierarchy::VisibleBox(rect, box, &mask))
        return mask ? p + " is hidden: clipped by mask " + PathOf(mask) : p + " is off the screen";
    // The box is in root canvas coordinates, while the hit test and the injected finger need a
    // screen point.
    Vector2 at = info.rootCanvas->CanvasToScreen({box.Center().x, box.Center().y, 0});

    auto hits = PointerDispatcher::HitTestAll(at);
    bool reachable = false;
    // A hit on any graphic that resolves to the same handler counts, so a child's graphic can take
    // the touch for its control.
    for (auto& h : hits)
        if (TapHandler(h.object) == handler) reachable = true;
    // Tries to explain why no graphic of the control was hit. If other objects were hit and no
    // group or raycaster is to blame, none of these returns and the covered message below applies.
    if (!reachable) {
        if (info.passThroughGroup)
            return p + " does not take touches: canvas group " + PathOf(info.passThroughGroup) + " lets touches through";
        if (!info.hasHitTester)
            return p + " does not take touches: canvas " + PathOf(info.rootCanvas) + " has no raycaster";
        if (hits.empty()) return p + " has nothing that takes touches at " + Point(at);
    }
    // An empty hit list has already returned above, so there is a front hit to name. Being
    // reachable is not enough: the topmost hit must lead to the handler, because that is where the
    // touch goes.
    if (hits.empty() || TapHandler(hits.front().object) != handler)
        return p + " is covered by " + UIHierarchy::PathOf(hits.front().object);
    if (point) *point = at;
    return "";
}

UIResult UIDriver::Click(SceneObject* go) {
    Vector2 at;
    std::string why = WhyNotTappable(go, &at);
    if (!why.empty()) return Fail(why);
    // Taken before the delivery, since a click handler may destroy, rename or move the object.
    std::string p = UIHierarchy::PathOf(go);
    Deliver(at);
    return {true, "Tapped " + p + " at " + Point(at)};
}

UIResult UIDriver::Click(const std::string& path) {
    SceneObject* go = UIHierarchy::FindByPath(path);
    if (!go) return Fail("No object at " + InputEcho::Of(path));
    return Click(go);
}

// Walks layers and objects backwards from the drawing order, so the topmost match is found first.
// That match decides the result: if its tap is refused, a lower text with the same words is not
// tried.
UIResult UIDriver::ClickText(const std::string& text) {
    auto layers = UIHierarchy::DrawLayers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        for (auto it = layer->objects.rbegin(); it != layer->objects.rend(); ++it) {
            PathInfo info = UIHierarchy::Inspect(*it);
            if (!info.Visible()) continue;
            for (auto* t : (*it)->GetComponents<Text>()) {
                if (t->GetText() != text || !Shown(t, info)) continue;
                auto* rect = t->Anchored();
                if (rect && UIHierarchy::IsClippedOut(rect)) continue;
                return Click(*it);
            }
        }
    return Fail("No text \"" + InputEcho::Of(text) + "\" on the screen");
}

// The field is looked for on the object itself and then among its parents, so the path of a
// field's text child works too. Callers may use the field only after a successful result.
UIResult UIDriver::FocusField(const std::string& path, InputField*& field) {
    SceneObject* go = UIHierarchy::FindByPath(path);
    if (!go) return Fail("No object at " + InputEcho::Of(path));
    field = go->GetComponent<InputField>();
    if (!field) field = go->FindInParents<InputField>();
    if (!field) return Fail(InputEcho::Of(path) + " is not a text field");
    if (!field->IsFocused()) {
        UIResult r = Click(field->Owner());
        if (!r) return r;
        // A delivered tap does not prove that the field took the focus, so it is checked again
        // before any typing.
        if (!field->IsFocused()) return Fail(InputEcho::Of(path) + " did not take the focus");
    }
    return {true, ""};
}

UIResult UIDriver::Type(const std::string& path, const std::string& text) {
    InputField* field = nullptr;
    if (UIResult r = FocusField(path, field); !r) return r;
    if (!field->SendText(text)) return Fail(InputEcho::Of(path) + " takes no typing");
    return {true, "Typed " + Quote(text) + " into " + UIHierarchy::PathOf(field->Owner())};
}

UIResult UIDriver::Submit(const std::string& path) {
    InputField* field = nullptr;
    if (UIResult r = FocusField(path, field); !r) return r;
    if (!field->SendSubmit()) return Fail(InputEcho::Of(path) + " takes no typing");
    return {true, "Submitted " + UIHierarchy::PathOf(field->Owner())};
}

// A failed typing returns before the enter key, so nothing is submitted then.
UIResult UIDriver::TypeAndSubmit(const std::string& path, const std::string& text) {
    UIResult r = Type(path, text);
    if (!r) return r;
    return Submit(path);
}

// Follows the drawing order of layers and objects, and within an object the order of its
// components. An object with an image and a button therefore gives two lines with the same path,
// the image first if it was added first.
std::string UIDriver::Dump() const {
    std::ostringstream out;
    for (auto& layer : UIHierarchy::DrawLayers()) {
        out << "canvas " << PathOf(layer.canvas) << " order=" << layer.sortingOrder << "\n";
        for (SceneObject* go : layer.objects) {
            PathInfo info = UIHierarchy::Inspect(go);
            if (!info.Visible()) continue;
            // Objects without an anchored transform have no rectangle to clip and stay in the
            // dump.
            if (auto* rect = dynamic_cast<AnchoredTransform*>(go->GetTransform()); rect && UIHierarchy::IsClippedOut(rect))
                continue;
            std::string p = UIHierarchy::PathOf(go);
            for (auto& c : go->Components()) {
                Component* comp = c.get();
                if (!comp->IsAlive()) continue;
                // The first matching type in this chain decides the line, so a component gives at
                // most one. A skipped component does not hide the others on its object.
                if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
                    if (!g->Enabled()) continue;
                    out << "panel " << p;
                    // This is the alpha found for the object's path, the same factor Shown uses,
                    // and is not read from this group. A full alpha is left out.
                    if (info.alpha < 1) out << " alpha=" << Number(info.alpha);
                    out << "\n";
                } else if (auto* img = dynamic_cast<Image*>(comp)) {
                    if (!Shown(img, info)) continue;
                    Sprite* s = img->ActiveSprite();
                    out << "image " << p << " sprite=" << (s ? s->GetName() : "none");
                    if (img->GetMode() == ImageMode::Filled) out << " fill=" << Number(img->FillAmount());
                    // White is the neutral tint and is left out. The drawn colour is compared, so
                    // the tint of a disabled button shows up here.
                    if (!(img->DrawnColor() == Color::White())) out << " color=" << Hex(img->DrawnColor());
                    out << "\n";
                } else if (auto* raw = dynamic_cast<TextureImage*>(comp)) {
                    if (!Shown(raw, info)) continue;
                    Texture* t = raw->GetTexture();
                    out << "rawimage " << p << " texture=" << (t ? t->GetName() : "none");
                    if (!(raw->DrawnColor() == Color::White())) out << " color=" << Hex(raw->DrawnColor());
                    out << "\n";
                } else if (auto* text = dynamic_cast<Text*>(comp)) {
                    if (!Shown(text, info) || text->GetText().empty()) continue;
                    out << "text " << p << " " << Quote(text->GetText()) << "\n";
                } else if (auto* button = dynamic_cast<Button*>(comp)) {
                    if (!button->Enabled()) continue;
                    out << "button " << p << Disabled(button) << "\n";
                } else if (auto* toggle = dynamic_cast<Toggle*>(comp)) {
                    if (!toggle->Enabled()) continue;
                    out << "toggle " << p << (toggle->IsOn() ? " on" : " off") << Disabled(toggle) << "\n";
                } else if (auto* slider = dynamic_cast<Slider*>(comp)) {
                    if (!slider->Enabled()) continue;
                    out << "slider " << p << " value=" << Number(slider->GetValue()) << Disabled(slider) << "\n";
                } else if (auto* field = dynamic_cast<InputField*>(comp)) {
                    if (!field->Enabled()) continue;
                    out << "input " << p << " " << Quote(field->GetText()) << (field->IsFocused() ? " focused" : "")
                        << Disabled(field) << "\n";
                } else if (auto* scroll = dynamic_cast<ScrollView*>(comp)) {
                    // Without content there is no scroll position to report.
                    if (!scroll->Enabled() || !scroll->Content()) continue;
                    out << "scroll " << p << " vertical=" << Number(scroll->VerticalNormalizedPosition()) << "\n";
                }
            }
        }
    }
    return out.str();
}

}  // namespace engine::ui
