#pragma once
#include <functional>
#include <string>

#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/Text.h"

// One suggestion chip of the chat: a canned question that the user sends with a tap. A tapped
// chip goes away; tapping the last one brings up the chat's more-suggestions button.
class SuggestionUI : public engine::Script {
    RINGLET_TYPE(SuggestionUI, engine::Script)
public:
    using Callback = std::function<void(const std::string&)>;
    static constexpr float kWidth = 875;
    static constexpr float kPadding = 25;

    void Init(const std::string& msg, Callback callback);
    // Active children of the chip's parent, this chip included.
    int GetCountChildActiveInParent() const;

    const std::string& GetText() const { return _tmpContent->GetText(); }

private:
    void OnTap();

    engine::Ref<engine::AnchoredTransform> _bounds;
    engine::Ref<engine::ui::Text> _tmpContent;
    engine::Ref<engine::ui::FitToContent> _sizeFitter;
    engine::Ref<engine::ui::Button> _button;
    Callback _callback;
};
