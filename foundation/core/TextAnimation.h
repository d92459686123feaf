#pragma once
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Text.h"

// Cycles through a list of texts on its own object's text, one every interval of game time,
// while it is enabled; a new enabling goes on where the last one stopped.
class TextAnimation : public engine::Script {
    RINGLET_TYPE(TextAnimation, engine::Script)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Cycle();

    std::vector<std::string> _contents;
    float _timeInterval = 0;
    engine::Ref<engine::ui::Text> _tmp;
    int _id = 0;
    engine::RoutineHandle _cycle;
};
