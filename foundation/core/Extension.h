#pragma once
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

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

    // A gizmo circle of radius `rangle` around `offset` in the horizontal plane, in `color`: 99
    // segments between 100 points evenly round it, the last point left unjoined to the first.
    // `trans` is not read.
    static void DrawGizmosCircle(const engine::Transform* trans, engine::Vector3 offset, float rangle,
                                 engine::Color color);
    // The same circle turned by `dir` about its centre.
    static void DrawGizmosCircle(const engine::Transform* trans, engine::Vector3 offset, engine::Quaternion dir,
                                 float rangle, engine::Color color);
};
