#pragma once
#include <string_view>
#include <type_traits>

#include "engine/core/Random.h"

// The names of an enumeration's values, for Extension::TryParse. An enumeration gives its
// names by specialising it:
//   template <> struct EnumNames<Mood> {
//       static constexpr std::pair<std::string_view, Mood> entries[] = {{"Calm", Mood::Calm}, ...};
//   };
template <class E>
struct EnumNames;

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

    // Whether valueToParse is the name (case-sensitive) of a value of T, which then goes to
    // returnValue; otherwise returnValue holds T's default. theEnum is not read.
    template <class T, class Receiver>
        requires std::is_enum_v<T> && std::is_enum_v<Receiver>
    static bool TryParse(Receiver theEnum, std::string_view valueToParse, T& returnValue) {
        (void)theEnum;
        returnValue = T{};
        for (const auto& [name, value] : EnumNames<T>::entries) {
            if (name == valueToParse) {
                returnValue = value;
                return true;
            }
        }
        return false;
    }
};
