#pragma once
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventChannels.h"

// The fade curtain: a full-screen black image faded in and out at the scene loader's request.
class FadeManager : public engine::Script {
    RINGLET_TYPE(FadeManager, engine::Script)
public:
    void InitiateFade(bool fadeIn, float duration, engine::Color color);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<FadeChannelSO> _fadeChannelSO;
    engine::Ref<engine::ui::Image> _imageComponent;
};
