#include "engine/device/Clipboard.h"

#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::string text;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::string Clipboard::GetText() {
    std::lock_guard lock(S().mutex);
    return S().text;
}

void Clipboard::SetText(std::string text) {
    std::lock_guard lock(S().mutex);
    S().text = std::move(text);
}

void Clipboard::Reset() { SetText({}); }

}  // namespace engine
