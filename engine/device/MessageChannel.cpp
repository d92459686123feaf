#include "engine/device/MessageChannel.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    MessageChannel::Receiver receiver;
    std::vector<ChannelMessage> sent;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void MessageChannel::Send(std::string object, std::string method, std::string payload) {
    ChannelMessage message{std::move(object), std::move(method), std::move(payload)};
    {
        std::lock_guard lock(S().mutex);
        S().sent.push_back(message);
    }
    MainThread::Post([message = std::move(message)] {
        MessageChannel::Receiver receiver;
        {
            std::lock_guard lock(S().mutex);
            receiver = S().receiver;
        }
        if (!receiver || !receiver(message.object, message.method, message.payload))
            Log::Warning("MessageChannel: no object named \"" + message.object + "\" to receive " + message.method);
    });
}

void MessageChannel::SetReceiver(Receiver receiver) {
    std::lock_guard lock(S().mutex);
    S().receiver = std::move(receiver);
}

std::vector<ChannelMessage> MessageChannel::Sent() {
    std::lock_guard lock(S().mutex);
    return S().sent;
}

void MessageChannel::Reset() {
    std::lock_guard lock(S().mutex);
    S().receiver = nullptr;
    S().sent.clear();
}

}  // namespace engine
