#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One game tile of the game menu and of the suggestion strip under a finished call: a title, a
// picture and one badge per kind of notice.
class UIGamePreview : public engine::Script {
    RINGLET_TYPE(UIGamePreview, engine::Script)
public:
    enum class NotifyType { New = 0, Hot = 1, None = 2 };

    void Setup() {}
    void Setup(NotifyType notifyType);
    // Badge i is on exactly when i is the value of the notice.
    void SetNotify(NotifyType notifyType);
    void PlayGame_OnClick();

    const std::vector<engine::Ref<engine::SceneObject>>& NotifyObjects() const { return notifyObjects; }

private:
    // (scene)
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Image> image;
    std::vector<engine::Ref<engine::SceneObject>> notifyObjects;
    bool isInGame = false;
};
