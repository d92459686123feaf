#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

// Writes a text and slides an icon along so it sits after the text's last character.
class AlignIconByText : public engine::Script {
    RINGLET_TYPE(AlignIconByText, engine::Script)
public:
    void SetText(const std::string& str);
    // Lines the icon up with the text as it stands.
    void Test();

private:
    engine::Ref<engine::ui::Text> _tmp;
    engine::Ref<engine::Transform> _icon;
    float _offsetStart = 0;
    float _spaceOneText = 0;
};
