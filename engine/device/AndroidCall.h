#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/device/AndroidValue.h"

namespace engine {

// One call as a scripted or built-in handler sees it. self is the object called (the new object
// for a constructor), none for a static call. The argument readers throw the Java exception a
// wrong argument would raise.
struct AndroidCall {
    std::string className;
    std::string method;
    AndroidObjectRef self;
    std::vector<AndroidValue> args;

    const AndroidValue& Arg(std::size_t i) const;
    // A text, or a java.lang.String object.
    std::string StringArg(std::size_t i) const;
    int IntArg(std::size_t i) const;
    std::int64_t LongArg(std::size_t i) const;
    bool BoolArg(std::size_t i) const;
    // Null is allowed; NonNullObjectArg throws NullPointerException for it, as a plug-in
    // dereferencing its argument would.
    AndroidObjectRef ObjectArg(std::size_t i) const;
    AndroidObjectRef NonNullObjectArg(std::size_t i) const;
    JavaRunnable RunnableArg(std::size_t i) const;
};

using AndroidHandler = std::function<AndroidValue(AndroidCall&)>;

}  // namespace engine
