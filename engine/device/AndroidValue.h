#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaInstance;

using JavaRunnable = std::function<void()>;
using AndroidObjectRef = std::shared_ptr<JavaInstance>;

// A value crossing the Android bridge: Java null, boolean, int, long, float, double, a string,
// an object, a long[] and a runnable.
using AndroidValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                  AndroidObjectRef, std::vector<std::int64_t>, JavaRunnable>;

// As the call log shows it: null, true, 42, 42L, 1.5f, 1.5, "text", android.content.Intent#3,
// long[2], runnable.
std::string DescribeAndroidValue(const AndroidValue& value);

// A returned value as T (int, bool, std::int64_t, float, double, std::string); where names the
// call for the error. A value of another kind throws JavaException, as a call with the
// wrong signature does.
template <class T>
T AndroidValueAs(const AndroidValue& value, const std::string& where);

}  // namespace engine
