#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/device/AndroidCall.h"

namespace engine {

enum class AndroidCallKind { Construct, Call, CallClassMethod, GetClassField };

// One entry of the call log.
struct AndroidCallRecord {
    AndroidCallKind kind = AndroidCallKind::Call;
    std::string className;  // of the object called, or of the static member
    std::string member;     // method or field; "<init>" for a constructor
    std::string target;     // the object called ("android.content.Intent#3"), empty when static
    std::vector<AndroidValue> args;
    bool onUiThread = false;
    // "android.content.Intent#3.setType("image/png")", "static Toast.makeText(...)", "new ...", "get ..."
    std::string Describe() const;
};

// What a class answers: its methods (by name, for every overload) and its static fields.
struct AndroidClassScript {
    std::map<std::string, AndroidHandler> methods;
    std::map<std::string, AndroidValue> statics;
};
using AndroidClassTable = std::map<std::string, AndroidClassScript>;

// The fake Java runtime behind JavaObject and JavaClass: the known classes with
// their methods and statics (the built-in ones of AndroidSystem, and whatever tests script), a
// log of every call with its arguments, and the count of live handles. A class nobody defined
// throws ClassNotFoundException, a method it lacks NoSuchMethodError, like the real runtime.
// Thread-safe: the UI thread calls it too. Handlers run outside its lock.
class AndroidRuntime {
public:
    // The engine's player class; its static "currentActivity" is the app's activity.
    static constexpr const char* kPlayerClass = "org.ringlet.engine.EnginePlayer";
    static constexpr const char* kConstructor = "<init>";

    static void DefineClass(const std::string& className);
    // Replaces the built-in behaviour of one method (every overload) of a class, defining both.
    static void SetHandler(const std::string& className, const std::string& method, AndroidHandler handler);
    static void SetReturn(const std::string& className, const std::string& method, AndroidValue value);
    static void SetThrow(const std::string& className, const std::string& method, const std::string& javaException,
                         const std::string& message);
    static void SetStatic(const std::string& className, const std::string& field, AndroidValue value);

    static AndroidObjectRef Construct(const std::string& className, std::vector<AndroidValue> args);
    static AndroidValue Invoke(const AndroidObjectRef& self, const std::string& method, std::vector<AndroidValue> args);
    static AndroidValue CallClassMethod(const std::string& className, const std::string& method,
                                     std::vector<AndroidValue> args);
    static AndroidValue GetClassField(const std::string& className, const std::string& field);
    // Throws ClassNotFoundException for a class nobody defined.
    static void RequireClass(const std::string& className);

    static std::vector<AndroidCallRecord> Calls();
    // The calls of one method or field, in order.
    static std::vector<AndroidCallRecord> CallsTo(const std::string& member);
    static void ClearCalls();
    // Handles taken and not yet released since the last Reset.
    static int LiveHandles();

    // Back to the built-in classes with fresh state (AndroidSystem), an empty log, no handles,
    // and the UI thread reset.
    static void Reset();

private:
    friend class JavaObject;
    // Answers the generation the handle belongs to; a release from an older one is ignored.
    static std::uint64_t AcquireHandle();
    static void ReleaseHandle(std::uint64_t generation);
};

}  // namespace engine
