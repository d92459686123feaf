#pragma once

// The voice quiz as the screens below it see it (the settings host, the offline panel): the quiz
// controller installs itself here when it is created. With no quiz installed there is nothing to
// pause, and every call does nothing.
class IQuizControl {
public:
    virtual ~IQuizControl() = default;
    virtual void PauseGame(bool pause) = 0;
};

class QuizGate {
public:
    static void Install(IQuizControl* quiz);
    static void Uninstall(IQuizControl* quiz);
    static bool IsInstalled();
    static void PauseGame(bool pause);
    static void Reset();
};
