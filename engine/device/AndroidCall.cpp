#include "engine/device/AndroidCall.h"

#include "engine/device/JavaException.h"
#include "engine/device/JavaInstance.h"

namespace engine {
namespace {

[[noreturn]] void Wrong(const AndroidCall& c, std::size_t i, const char* wanted) {
    throw JavaException("java.lang.IllegalArgumentException",
                               c.className + "." + c.method + ": argument " + std::to_string(i) + " is " +
                                   (i < c.args.size() ? DescribeAndroidValue(c.args[i]) : "missing") + ", not " + wanted);
}

template <class T>
T Get(const AndroidCall& c, std::size_t i, const char* wanted) {
    if (auto p = std::get_if<T>(&c.Arg(i))) return *p;
    Wrong(c, i, wanted);
}

}  // namespace

const AndroidValue& AndroidCall::Arg(std::size_t i) const {
    if (i >= args.size()) Wrong(*this, i, "given");
    return args[i];
}

std::string AndroidCall::StringArg(std::size_t i) const {
    const auto& v = Arg(i);
    if (auto p = std::get_if<std::string>(&v)) return *p;
    if (auto p = std::get_if<AndroidObjectRef>(&v); p && *p && (*p)->ClassName() == "java.lang.String") {
        auto value = (*p)->Field("value");
        if (auto text = std::get_if<std::string>(&value)) return *text;
    }
    Wrong(*this, i, "a String");
}

int AndroidCall::IntArg(std::size_t i) const { return Get<int>(*this, i, "an int"); }

std::int64_t AndroidCall::LongArg(std::size_t i) const {
    if (auto p = std::get_if<int>(&Arg(i))) return *p;
    return Get<std::int64_t>(*this, i, "a long");
}

bool AndroidCall::BoolArg(std::size_t i) const { return Get<bool>(*this, i, "a boolean"); }

AndroidObjectRef AndroidCall::ObjectArg(std::size_t i) const {
    if (std::holds_alternative<std::monostate>(Arg(i))) return nullptr;
    return Get<AndroidObjectRef>(*this, i, "an object");
}

AndroidObjectRef AndroidCall::NonNullObjectArg(std::size_t i) const {
    auto o = ObjectArg(i);
    if (!o)
        throw JavaException("java.lang.NullPointerException",
                                   className + "." + method + ": argument " + std::to_string(i) + " is null");
    return o;
}

JavaRunnable AndroidCall::RunnableArg(std::size_t i) const { return Get<JavaRunnable>(*this, i, "a Runnable"); }

}  // namespace engine
