#pragma once
#include <exception>
#include <string>

#include "engine/core/EscapedExceptions.h"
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
        std::string text = std::string("Exception in ") + hook + describe() + ": " + e.what();
        EscapedExceptions::Note(text);
        Log::Error(text, obj);
    } catch (...) {
        std::string text = std::string("Exception in ") + hook + describe();
        EscapedExceptions::Note(text);
        Log::Error(text, obj);
    }
}

}  // namespace engine
