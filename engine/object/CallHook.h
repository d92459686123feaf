#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/Object.h"

namespace engine {

// Calls one lifecycle hook; an exception stops here, is logged, and the frame goes on.
template <class F>
void CallHook(const Object* obj, const char* hook, F&& fn) {
    const auto describe = [obj] { return obj ? " of " + obj->ToString() : std::string(); };
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + describe() + ": " + e.what(), obj);
    } catch (...) {
        Log::Error(std::string("Exception in ") + hook + describe(), obj);
    }
}

}  // namespace engine
