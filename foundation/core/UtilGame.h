#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"

// Small helpers for game code.
class UtilGame {
public:
    UtilGame() = delete;

    // First names: 0 to 140 boys', 141 to 256 girls'.
    static const std::array<std::string_view, 257> NAMES;
    // Money suffixes by threshold, ascending.
    static constexpr std::array<std::pair<std::int32_t, std::string_view>, 4> abbrevations = {
        {{1, ""}, {1000, "K"}, {1000000, "M"}, {1000000000, "B"}}};

    // Stops the owner's routine; a none routine (or owner) is ignored.
    static void Stop(const engine::RoutineHandle& routine, engine::Script* owner);

    // A copy of c with the given components replaced.
    static engine::Color With(engine::Color c, std::optional<float> r = std::nullopt, std::optional<float> g = std::nullopt,
                              std::optional<float> b = std::nullopt, std::optional<float> a = std::nullopt);
    // The same from whole numbers 0 to 255. Chosen when every argument given is an int (or
    // std::nullopt for one left out), as an integer literal chooses it.
    template <class... Parts>
        requires(sizeof...(Parts) >= 1 && sizeof...(Parts) <= 4 &&
                 ((std::same_as<std::remove_cvref_t<Parts>, int> ||
                   std::same_as<std::remove_cvref_t<Parts>, std::optional<int>> ||
                   std::same_as<std::remove_cvref_t<Parts>, std::nullopt_t>) && ...))
    static engine::Color With(engine::Color c, Parts&&... parts) {
        std::array<std::optional<int>, 4> given{std::optional<int>(std::forward<Parts>(parts))...};
        return WithBytes(c, given);
    }

    // Whether any current touch is over the user interface.
    static bool CheckTouchUI();
    // A pronounceable name of max(1, ceil(len / 2)) consonant-vowel pairs, capitalised first
    // consonant. Each call starts a generator on the default seed.
    static std::string GenerateName(int len = 4);
    // True with a chance of valueCheck percent (a draw from 0 to 99 below it).
    static bool GetRandom(int valueCheck);
    // "999", "1.5K", "1.2M", "2B": one decimal at most, ties to the even digit; "0" below 1.
    static std::string ConvertMoneyToText(std::int64_t val);

    // The decimal separator of the user's locale, "." until the host sets it.
    static void SetDecimalSeparator(std::string separator);
    static const std::string& DecimalSeparator();

private:
    static engine::Color WithBytes(engine::Color c, const std::array<std::optional<int>, 4>& parts);
};
