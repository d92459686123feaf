/*
 * Stands in for the Java runtime: a table of class scripts, a call log and a live-handle count,
 * kept in one State behind one mutex. A constructor, method or static call goes to Begin, which
 * logs it and copies out its handler under the lock; Run then calls that handler with the lock
 * released, so a handler may call back into the runtime. The setters edit the table that Begin
 * reads. Reset swaps in a freshly installed table and starts a new handle generation.
 */
#include "engine/device/AndroidRuntime.h"

#include <mutex>
#include <utility>

#include "engine/device/JavaException.h"
#include "engine/device/JavaInstance.h"
#include "engine/device/AndroidSystem.h"
#include "engine/device/AndroidUiThread.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    // The first use of S() runs Install while this static is still being built, so Install must
    // not call anything that comes back to S().
    AndroidClassTable classes = AndroidSystem::Install();
    std::vector<AndroidCallRecord> calls;
    int liveHandles = 0;
    std::uint64_t generation = 1;
};

State& S() {
    static State s;
    return s;
}

[[noreturn]] void ClassNotFound(const std::string& className) {
    throw JavaException("java.lang.ClassNotFoundException", className);
}

// Logs the call and finds its handler; null when the class has no such method. The log keeps a
// runnable only as a mark: holding it would keep whatever it captured (handles too) alive.
AndroidHandler Begin(AndroidCallKind kind, const std::string& className, const std::string& member,
                     const AndroidObjectRef& self, const std::vector<AndroidValue>& args) {
    std::vector<AndroidValue> logged;
    for (const auto& a : args)
        logged.push_back(std::holds_alternative<JavaRunnable>(a) ? AndroidValue{JavaRunnable{}} : a);
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Logged before the lookups, so a call that fails for an unknown class or method still appears
    // in Calls().
    s.calls.push_back({kind, className, member, self ? self->Describe() : "", std::move(logged), AndroidUiThread::IsUiThread()});
    auto cls = s.classes.find(className);
    if (cls == s.classes.end()) ClassNotFound(className);
    auto method = cls->second.methods.find(member);
    // The handler is copied, so it stays valid in Run even if a setter replaces it meanwhile.
    return method == cls->second.methods.end() ? AndroidHandler{} : method->second;
}

AndroidValue Run(const AndroidHandler& handler, const std::string& className, const std::string& method,
                 AndroidObjectRef self, std::vector<AndroidValue> args) {
    if (!handler) throw JavaException("java.lang.NoSuchMethodError", "no method " + method + " in " + className);
    AndroidCall call{className, method, std::move(self), std::move(args)};
    return handler(call);
}

}  // namespace

std::string AndroidCallRecord::Describe() const {
    std::string args_;
    for (const auto& a : args) args_ += (args_.empty() ? "" : ", ") + DescribeAndroidValue(a);
    switch (kind) {
        case AndroidCallKind::Construct: return "new " + className + "(" + args_ + ")";
        case AndroidCallKind::Call: return target + "." + member + "(" + args_ + ")";
        case AndroidCallKind::CallClassMethod: return "static " + className + "." + member + "(" + args_ + ")";
        case AndroidCallKind::GetClassField: return "get " + className + "." + member;
    }
    return "?";
}

void AndroidRuntime::DefineClass(const std::string& className) {
    std::lock_guard lock(S().mutex);
    S().classes[className];
}

// What a setter replaces may hold handles, whose release takes the lock: it is declared before
// the lock so that it goes after the lock is let go.
void AndroidRuntime::SetHandler(const std::string& className, const std::string& method, AndroidHandler handler) {
    AndroidHandler replaced;
    std::lock_guard lock(S().mutex);
    replaced = std::exchange(S().classes[className].methods[method], std::move(handler));
}

void AndroidRuntime::SetReturn(const std::string& className, const std::string& method, AndroidValue value) {
    // The lambda keeps its own copy of the value and answers a copy of that for every call,
    // whatever the arguments.
    SetHandler(className, method, [value](AndroidCall&) { return value; });
}

void AndroidRuntime::SetThrow(const std::string& className, const std::string& method, const std::string& javaException,
                              const std::string& message) {
    SetHandler(className, method, [=](AndroidCall&) -> AndroidValue { throw JavaException(javaException, message); });
}

void AndroidRuntime::SetStatic(const std::string& className, const std::string& field, AndroidValue value) {
    AndroidValue replaced;
    std::lock_guard lock(S().mutex);
    replaced = std::exchange(S().classes[className].statics[field], std::move(value));
}

void AndroidRuntime::RequireClass(const std::string& className) {
    std::lock_guard lock(S().mutex);
    // count is used because operator[] would define the class it asks about. The check leaves no
    // entry in the log.
    if (!S().classes.count(className)) ClassNotFound(className);
}

// The constructor's handler fills the new object through self, and what it returns is dropped.
// Arguments without a handler reach Run with an empty one, which throws NoSuchMethodError.
AndroidObjectRef AndroidRuntime::Construct(const std::string& className, std::vector<AndroidValue> args) {
    auto self = std::make_shared<JavaInstance>(className);
    // No self is passed to Begin, so the record's target stays empty. args is copied into the log
    // here and moved only afterwards.
    auto handler = Begin(AndroidCallKind::Construct, className, kConstructor, nullptr, args);
    // Without a constructor of its own a class takes no arguments, as Object().
    if (handler || !args.empty()) Run(handler, className, kConstructor, self, std::move(args));
    return self;
}

// self must not be null: its class name selects the script before anything is checked.
AndroidValue AndroidRuntime::Invoke(const AndroidObjectRef& self, const std::string& method, std::vector<AndroidValue> args) {
    auto handler = Begin(AndroidCallKind::Call, self->ClassName(), method, self, args);
    return Run(handler, self->ClassName(), method, self, std::move(args));
}

AndroidValue AndroidRuntime::CallClassMethod(const std::string& className, const std::string& method,
                                          std::vector<AndroidValue> args) {
    auto handler = Begin(AndroidCallKind::CallClassMethod, className, method, nullptr, args);
    return Run(handler, className, method, nullptr, std::move(args));
}

AndroidValue AndroidRuntime::GetClassField(const std::string& className, const std::string& field) {
    // Called for the log entry and the class check; the handler it answers is not used. It takes
    // the lock itself, so the lock below must come after it.
    Begin(AndroidCallKind::GetClassField, className, field, nullptr, {});
    std::lock_guard lock(S().mutex);
    auto& statics = S().classes[className].statics;
    auto it = statics.find(field);
    if (it == statics.end()) throw JavaException("java.lang.NoSuchFieldError", "no static field " + field + " in " + className);
    return it->second;
}

std::vector<AndroidCallRecord> AndroidRuntime::Calls() {
    std::lock_guard lock(S().mutex);
    return S().calls;
}

std::vector<AndroidCallRecord> AndroidRuntime::CallsTo(const std::string& member) {
    std::vector<AndroidCallRecord> out;
    // Calls() answers a copy, so the filter runs without the lock. It compares the name alone:
    // toString of a Uri and of a String both match.
    for (auto& c : Calls())
        if (c.member == member) out.push_back(c);
    return out;
}

void AndroidRuntime::ClearCalls() {
    std::vector<AndroidCallRecord> old;
    std::lock_guard lock(S().mutex);
    old.swap(S().calls);
}

int AndroidRuntime::LiveHandles() {
    std::lock_guard lock(S().mutex);
    return S().liveHandles;
}

std::uint64_t AndroidRuntime::AcquireHandle() {
    std::lock_guard lock(S().mutex);
    ++S().liveHandles;
    return S().generation;
}

void AndroidRuntime::ReleaseHandle(std::uint64_t generation) {
    std::lock_guard lock(S().mutex);
    // With a handle taken in generation 1, Reset sets the count to 0 and the generation to 2; its
    // later release carries 1 and is skipped, where counting it would give -1.
    if (generation == S().generation) --S().liveHandles;
}

void AndroidRuntime::Reset() {
    AndroidUiThread::Reset();
    // Made first: making the state installs the classes once more, and the table below must be
    // the last install, the one whose activity AndroidSystem answers.
    auto& s = S();
    // Scripted handlers may hold handles; they are dropped after the lock is let go.
    auto classes = AndroidSystem::Install();
    std::vector<AndroidCallRecord> calls;
    std::lock_guard lock(s.mutex);
    s.classes.swap(classes);
    s.calls.swap(calls);
    s.liveHandles = 0;
    ++s.generation;
}

}  // namespace engine
