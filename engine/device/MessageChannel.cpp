#include "engine/device/MessageChannel.h"

#include <memory>
#include <mutex>

#include "engine/core/CurrentSlot.h"
#include "engine/core/InputEcho.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

// None until the object model installs one; a message that finds none is dropped.
CurrentSlot<const MessageChannel::Receiver>& ReceiverSlot() {
    static CurrentSlot<const MessageChannel::Receiver> slot(
        []() -> std::shared_ptr<const MessageChannel::Receiver> { return nullptr; }, SlotReset::ByOwner);
    return slot;
}

struct SentLog {
    std::mutex mutex;
    std::vector<ChannelMessage> messages;
};

SentLog& History() {
    static SentLog log;
    return log;
}

}  // namespace

void MessageChannel::Send(std::string object, std::string method, std::string payload) {
    ChannelMessage message{std::move(object), std::move(method), std::move(payload)};
    {
        std::lock_guard lock(History().mutex);
        History().messages.push_back(message);
    }
    MainThread::Post([message = std::move(message)] {
        auto receiver = ReceiverSlot().Shared();
        if (!receiver || !(*receiver)(message.object, message.method, message.payload))
            Log::Warning("MessageChannel: no object named \"" + InputEcho::Of(message.object) + "\" to receive " +
                         InputEcho::Of(message.method));
    });
}

void MessageChannel::SetReceiver(Receiver receiver) {
    ReceiverSlot().Set(receiver ? std::make_shared<const Receiver>(std::move(receiver)) : nullptr);
}

std::vector<ChannelMessage> MessageChannel::Sent() {
    std::lock_guard lock(History().mutex);
    return History().messages;
}

void MessageChannel::Reset() {
    ReceiverSlot().Reset();
    std::lock_guard lock(History().mutex);
    History().messages.clear();
}

}  // namespace engine
