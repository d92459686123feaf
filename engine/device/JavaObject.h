#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EngineFailure.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaInstance.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidValue.h"

namespace engine {

class JavaObject;

namespace detail {
template <class>
inline constexpr bool kAlwaysFalse = false;

// A C++ argument as the Java value it stands for.
template <class A>
AndroidValue ToAndroidValue(A&& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, AndroidValue>) return a;
    else if constexpr (std::is_base_of_v<JavaObject, D>) return a.IsNull() ? AndroidValue{} : AndroidValue{a.Instance()};
    else if constexpr (std::is_same_v<D, std::nullptr_t>) return std::monostate{};
    else if constexpr (std::is_same_v<D, bool>) return a;
    else if constexpr (std::is_same_v<D, int>) return a;
    else if constexpr (std::is_integral_v<D> && sizeof(D) == 8) return static_cast<std::int64_t>(a);
    else if constexpr (std::is_same_v<D, float>) return a;
    else if constexpr (std::is_same_v<D, double>) return a;
    else if constexpr (std::is_convertible_v<const D&, std::string_view>) return std::string(std::string_view(a));
    else if constexpr (std::is_same_v<D, std::vector<std::int64_t>>) return a;
    else if constexpr (std::is_same_v<D, AndroidObjectRef>) return a ? AndroidValue{a} : AndroidValue{};
    else if constexpr (std::is_invocable_v<D&>) return JavaRunnable(std::forward<A>(a));
    else static_assert(kAlwaysFalse<D>, "no Java type for this argument");
}
}  // namespace detail

// A handle to a Java object, as the app holds one: made by constructing a class by name (or
// returned by a call), released by Dispose or when it goes out of scope; the runtime counts the
// handles not yet released. Calls go to the fake runtime (AndroidRuntime) and throw
// JavaException as Java code would. Move-only: each handle is released once.
class JavaObject {
public:
    JavaObject() = default;  // Java null
    template <class... A>
    explicit JavaObject(const std::string& className, A&&... args)
        : JavaObject(AndroidRuntime::Construct(className, {detail::ToAndroidValue(std::forward<A>(args))...})) {}
    ~JavaObject() { Dispose(); }
    JavaObject(JavaObject&& o) noexcept { *this = std::move(o); }
    JavaObject& operator=(JavaObject&& o) noexcept;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    // Releases the handle; the Java object lives on while others refer to it. Safe twice.
    void Dispose();
    bool IsNull() const { return !_instance && !_isClass; }
    bool IsReleased() const { return _released; }
    const std::string& ClassName() const { return _className; }
    // The object pointed at; throws EngineFailure for a released or null handle.
    const AndroidObjectRef& Instance() const;

    template <class... A>
    void Call(const std::string& method, A&&... args) {
        AndroidRuntime::Invoke(Instance(), method, {detail::ToAndroidValue(std::forward<A>(args))...});
    }
    template <class T, class... A>
    T Call(const std::string& method, A&&... args) {
        return Result<T>(AndroidRuntime::Invoke(Instance(), method, {detail::ToAndroidValue(std::forward<A>(args))...}),
                         method);
    }
    template <class... A>
    void CallClassMethod(const std::string& method, A&&... args) {
        AndroidRuntime::CallClassMethod(StaticClass(method), method, {detail::ToAndroidValue(std::forward<A>(args))...});
    }
    template <class T, class... A>
    T CallClassMethod(const std::string& method, A&&... args) {
        return Result<T>(
            AndroidRuntime::CallClassMethod(StaticClass(method), method, {detail::ToAndroidValue(std::forward<A>(args))...}),
            method);
    }
    template <class T>
    T GetClassField(const std::string& field) {
        return Result<T>(AndroidRuntime::GetClassField(StaticClass(field), field), field);
    }

protected:
    // A class handle (JavaClass): statics only.
    struct ClassHandle {};
    JavaObject(ClassHandle, std::string className);

private:
    explicit JavaObject(AndroidObjectRef instance);
    const std::string& StaticClass(const std::string& member) const;

    template <class T>
    T Result(AndroidValue v, const std::string& member) {
        if constexpr (std::is_same_v<T, JavaObject>) {
            if (std::holds_alternative<std::monostate>(v)) return JavaObject();
            auto* ref = std::get_if<AndroidObjectRef>(&v);
            if (!ref)
                throw JavaException("java.lang.NoSuchMethodError", _className + "." + member + " returns " +
                                                                              DescribeAndroidValue(v) + ", not an object");
            return *ref ? JavaObject(*ref) : JavaObject();
        } else {
            return AndroidValueAs<T>(v, _className + "." + member);
        }
    }

    std::string _className;
    AndroidObjectRef _instance;
    bool _isClass = false;
    bool _live = false;
    bool _released = false;
    std::uint64_t _generation = 0;
};

}  // namespace engine
