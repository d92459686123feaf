#pragma once
#include <string>

#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Text.h"

// One speech bubble of the chat. It sizes itself to its text: a one-line text narrower than the
// template shrinks the bubble to it, and every line adds to its height.
class UIChatMessageGPT : public engine::Script {
    RINGLET_TYPE(UIChatMessageGPT, engine::Script)
public:
    static constexpr float kBaseHeight = 35;
    static constexpr float kHeightPerLine = 62.5f;
    static constexpr float kWidthPerCharacter = 5;

    void Init(const std::string& msg);
    bool IsNoMessage() const;
    int GetNumLine() const;
    void Hide();
    // Bound to the bubble's button: the text goes to the system clipboard.
    void CoppyToClipbroad_OnClick();

    engine::AnchoredTransform* MessageBounds() const { return _messageBounds.Get(); }
    engine::ui::Text* Content() const { return _tmpContent.Get(); }

private:
    engine::Ref<engine::AnchoredTransform> _messageBounds;
    engine::Ref<engine::ui::Text> _tmpContent;
};
