#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineFailure.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

// What every service stand-in shares: its call log and answers that arrive later in the SDK
// tick. A stand-in is owned by a std::shared_ptr (std::make_shared), so an answer that falls due
// after the stand-in was dropped (a test reset, the host swapping services) is simply not given.
template <class Self>
class SdkStandInBase : public std::enable_shared_from_this<Self> {
public:
    SdkCallLog& CallLog() { return *_log; }
    const std::shared_ptr<SdkCallLog>& SharedCallLog() const { return _log; }

protected:
    explicit SdkStandInBase(std::string sdk) : _log(std::make_shared<SdkCallLog>(std::move(sdk))) {}

    void Later(SdkDelay delay, std::function<void(Self&)> fn) {
        std::weak_ptr<Self> weak = this->weak_from_this();
        if (weak.expired())
            throw EngineFailure(_log->Sdk() + " stand-in answers later only when owned by a shared_ptr");
        SdkScheduler::Schedule(delay, [weak, fn = std::move(fn)] {
            if (auto self = weak.lock()) fn(*self);
        });
    }

    std::shared_ptr<SdkCallLog> _log;
};

}  // namespace engine
