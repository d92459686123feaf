/*
 * Keeps one pointer to the current quiz, not owned here, and forwards pauses to it.
 */
#include "foundation/core/QuizGate.h"

#include "engine/core/StaticReset.h"

namespace {
// The first call also registers the reset, once.
IQuizControl*& Installed() {
    static IQuizControl* quiz = nullptr;
    static const bool registered = [] {
        engine::StaticReset::Register(&QuizGate::Reset);
        return true;
    }();
    (void)registered;
    return quiz;
}
}  // namespace

void QuizGate::Install(IQuizControl* quiz) { Installed() = quiz; }
void QuizGate::Uninstall(IQuizControl* quiz) {
    // A quiz that was already replaced must not remove its successor.
    if (Installed() == quiz) Installed() = nullptr;
}
bool QuizGate::IsInstalled() { return Installed() != nullptr; }
void QuizGate::PauseGame(bool pause) {
    if (Installed()) Installed()->PauseGame(pause);
}
void QuizGate::Reset() { Installed() = nullptr; }
