#pragma once

namespace engine {

class JsonFileStore;

// The device flushes of every store, grouped. A change replaces its store's file at once, so a
// killed process never loses a change that returned, but leaves the flush to the device to here:
// at the end of every frame that changed a store, and at once through Now() when the app
// pauses, loses focus or quits. A power cut therefore costs at most one frame of changes, and a
// change costs no wait for the device.
class StoreSync {
public:
    // Flushes every store whose last change is not on the device yet; answers whether all of
    // them are there now (a failure is logged by its store).
    static bool Now();

    // For JsonFileStore: every live store is listed from its construction to its destruction.
    static void Add(JsonFileStore* store);
    static void Remove(JsonFileStore* store);
    // A store changed its file: the end of this frame flushes it. Any thread.
    static void Requested();
};

}  // namespace engine
