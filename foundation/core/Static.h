#pragma once

// Process-wide flags of the start-up flow; all false when the process starts.
class Static {
public:
    static bool IsColdStartup;
    static bool IsUseNewLoading;
    static bool IsInGame;
    static void Reset();
};
