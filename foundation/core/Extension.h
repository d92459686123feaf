#pragma once
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

class Extension {
public:
    Extension() = delete;

    // Forward Fisher-Yates over the engine's global generator: for i from 0 to n - 2 a draw
    // j in [i, n), then ts[i] and ts[j] trade places. Fewer than two items draw nothing.
    template <class List>
    static void Shuffle(List& ts) {
        const int n = static_cast<int>(ts.size());
        if (n - 1 < 1) return;
        for (int i = 0; i < n - 1; ++i) {
            const int j = engine::Random::Range(i, n);
            typename List::value_type a = ts[i];
            typename List::value_type b = ts[j];
            ts[i] = b;
            ts[j] = a;
        }
    }

    // Whether valueToParse is the name (case-sensitive) of a value of T in its table
    // (engine::EnumNames<T>), which then goes to returnValue; otherwise returnValue holds T's
    // default. theEnum is not read.
    template <class T, class Receiver>
        requires std::is_enum_v<T> && std::is_enum_v<Receiver>
    static bool TryParse(Receiver theEnum, std::string_view valueToParse, T& returnValue) {
        (void)theEnum;
        const std::optional<T> parsed = engine::ParseName<T>(valueToParse);
        returnValue = parsed.value_or(T{});
        return parsed.has_value();
    }
};
