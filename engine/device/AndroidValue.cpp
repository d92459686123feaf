/*
 * Turns an AndroidValue into text for the call log and reads it back as a C++ type. Each
 * AndroidValueAs specialization tests for the kinds it accepts and hands the rest to Mismatch,
 * which throws a JavaException naming the call, the kind found and the kind wanted. Conversions go
 * only from int to long and from float to double, apart from the special cases for strings.
 */
#include "engine/device/AndroidValue.h"

#include "engine/core/Format.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaInstance.h"

namespace engine {
namespace {

// Indexed by the variant's position, so the names must keep the order of the alternatives in
// AndroidValue: index 3 is std::int64_t, hence "long".
const char* KindName(const AndroidValue& v) {
    static const char* names[] = {"null", "boolean", "int", "long", "float", "double", "String", "Object", "long[]", "Runnable"};
    return names[v.index()];
}

// Being noreturn, it can end the functions below without a return after it. With where "getCount",
// an int read as bool gives "getCount returns int, not boolean".
[[noreturn]] void Mismatch(const AndroidValue& v, const std::string& where, const char* wanted) {
    throw JavaException("java.lang.NoSuchMethodError",
                               where + " returns " + KindName(v) + ", not " + wanted);
}

}  // namespace

std::string DescribeAndroidValue(const AndroidValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
        std::string operator()(float f) const { return Format("{0}", f) + "f"; }
        std::string operator()(double d) const { return Format("{0}", d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        // An object kind may hold an empty pointer, which reads the same as the null kind.
        std::string operator()(const AndroidObjectRef& o) const { return o ? o->Describe() : "null"; }
        std::string operator()(const std::vector<std::int64_t>& a) const { return "long[" + std::to_string(a.size()) + "]"; }
        std::string operator()(const JavaRunnable&) const { return "runnable"; }
    };
    return std::visit(Visitor{}, value);
}

template <>
int AndroidValueAs<int>(const AndroidValue& v, const std::string& where) {
    if (auto p = std::get_if<int>(&v)) return *p;
    Mismatch(v, where, "int");
}

template <>
bool AndroidValueAs<bool>(const AndroidValue& v, const std::string& where) {
    if (auto p = std::get_if<bool>(&v)) return *p;
    Mismatch(v, where, "boolean");
}

template <>
std::int64_t AndroidValueAs<std::int64_t>(const AndroidValue& v, const std::string& where) {
    if (auto p = std::get_if<std::int64_t>(&v)) return *p;
    // An int widens without loss, so 42 is accepted as 42L. The reverse is refused: a long read as
    // int throws, even when it would fit.
    if (auto p = std::get_if<int>(&v)) return *p;
    Mismatch(v, where, "long");
}

template <>
float AndroidValueAs<float>(const AndroidValue& v, const std::string& where) {
    if (auto p = std::get_if<float>(&v)) return *p;
    Mismatch(v, where, "float");
}

template <>
double AndroidValueAs<double>(const AndroidValue& v, const std::string& where) {
    if (auto p = std::get_if<double>(&v)) return *p;
    // A float widens to double exactly, but an int is not taken here and throws.
    if (auto p = std::get_if<float>(&v)) return *p;
    Mismatch(v, where, "double");
}

// A Java String object reads as its text and null as the empty text, as the engine's bridge gives them.
template <>
std::string AndroidValueAs<std::string>(const AndroidValue& v, const std::string& where) {
    if (auto p = std::get_if<std::string>(&v)) return *p;
    if (std::holds_alternative<std::monostate>(v)) return {};
    if (auto p = std::get_if<AndroidObjectRef>(&v)) {
        if (!*p) return {};
        // The text is in the object's "value" field, itself an AndroidValue, so it goes through
        // the same rules again. Objects of other classes fall through to Mismatch.
        if ((*p)->ClassName() == "java.lang.String") return AndroidValueAs<std::string>((*p)->Field("value"), where);
    }
    Mismatch(v, where, "String");
}

}  // namespace engine
