#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A Java exception thrown across the bridge: what() reads "java.lang.SecurityException: text".
class JavaException : public std::runtime_error {
public:
    JavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), _javaClass(std::move(javaClass)), _message(message) {}
    const std::string& JavaClass() const { return _javaClass; }
    const std::string& Message() const { return _message; }

private:
    std::string _javaClass;
    std::string _message;
};

}  // namespace engine
