#pragma once
#include <string>

namespace engine {

// The object model's side of the message channel: a plug-in message reaches the active scene
// object of that name in the loaded scenes (the persistent scene too), and every component of it
// whose type has a method of that name taking a text gets the payload. Installed at every engine
// boot, so it is there again after a test reset.
class SceneMessageReceiver {
public:
    static void Install();
    // Answers false when no active object has the name; an object whose components have no such
    // method is warned about here.
    static bool Deliver(const std::string& object, const std::string& method, const std::string& payload);
};

}  // namespace engine
