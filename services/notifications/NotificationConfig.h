#pragma once
#include <vector>

#include "engine/object/DataAsset.h"
#include "services/notifications/NotiContent.h"

// The reminder texts that designers supply; each reminder picks one of them at random.
class NotificationConfig : public engine::DataAsset {
    RINGLET_TYPE(NotificationConfig, engine::DataAsset)
public:
    const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

private:
    std::vector<NotiContent> _notiContents;
};
