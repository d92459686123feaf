#pragma once
#include <cstdio>
#include <string>

#include "app/Transcript.h"

// A transcript written to a temporary file, for tests that run the host's parts in the test's
// own process and read back what a person would have seen.
class TranscriptCapture {
public:
    TranscriptCapture() : _file(std::tmpfile()), _transcript(_file) {}
    ~TranscriptCapture() {
        if (_file) std::fclose(_file);
    }
    TranscriptCapture(const TranscriptCapture&) = delete;
    TranscriptCapture& operator=(const TranscriptCapture&) = delete;

    std::FILE* File() { return _file; }
    Transcript& Get() { return _transcript; }
    // Everything written so far.
    std::string Text() {
        std::fflush(_file);
        long end = std::ftell(_file);
        std::string text(static_cast<std::size_t>(end > 0 ? end : 0), '\0');
        std::rewind(_file);
        text.resize(std::fread(text.data(), 1, text.size(), _file));
        std::fseek(_file, 0, SEEK_END);
        return text;
    }

private:
    std::FILE* _file;
    Transcript _transcript;
};
