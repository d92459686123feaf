#pragma once

// Process-wide flags of the start-up flow; all false when the process starts.
class Static {
public:
    static inline bool IsColdStartup = false;
    static inline bool IsUseNewLoading = false;
    static inline bool IsInGame = false;
    static void Reset();
};
