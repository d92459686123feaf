#pragma once
#include <string>

namespace engine {

// The system clipboard's text, kept in memory. Thread-safe.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string text);
    static void Reset();
};

}  // namespace engine
