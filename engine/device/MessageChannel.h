#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ChannelMessage {
    std::string object, method, payload;
};

// The plug-ins' way back into the app: a message (object name, method, text) sent from any
// thread reaches the named object's method on the main thread, at the next MainThread drain.
// The object model installs the receiver at every engine boot (SceneMessageReceiver); it answers
// whether an object took the message. With no receiver, or no such object, the message is dropped
// with a warning that names the object and the method, never the payload.
class MessageChannel {
public:
    using Receiver = std::function<bool(const std::string& object, const std::string& method, const std::string& payload)>;

    static void Send(std::string object, std::string method, std::string payload);
    static void SetReceiver(Receiver receiver);
    // Every message sent so far, in order.
    static std::vector<ChannelMessage> Sent();
    static void Reset();
};

}  // namespace engine
