/*
 * Formats text onto the given stream and flushes after each line, so a reader sees it immediately.
 */
#include "app/Transcript.h"

#include "engine/core/Time.h"

void Transcript::Line(const std::string& kind, const std::string& text) {
    std::fprintf(_out, "[%9.3f] %s: %s\n", engine::Time::RealTimeExact(), kind.c_str(), text.c_str());
    std::fflush(_out);
}

void Transcript::Plain(const std::string& text) {
    std::fprintf(_out, "%s\n", text.c_str());
    std::fflush(_out);
}
