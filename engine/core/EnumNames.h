#pragma once
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// One value of an enumeration and the text it goes by.
template <class E>
struct EnumName {
    E value;
    const char* text;
};

// The texts of an enumeration's values, declared once beside the enumeration; both directions
// read the same table, so a text written to a log or a settings file always parses back.
//   template <>
//   struct EnumNames<Mood> {
//       static constexpr EnumName<Mood> entries[] = {{Mood::Calm, "Calm"}, {Mood::Loud, "Loud"}};
//   };
// The specialisation may add `static constexpr const char* unknown = "...";`, the text of a value
// the table does not list; without it that text is "?". A second set of texts for the same
// enumeration (a call log's words, say) is any other class laid out the same way.
template <class E>
struct EnumNames;

template <class Table, class E>
concept EnumTableOf = std::is_enum_v<E> && requires {
    { Table::entries[0] } -> std::convertible_to<const EnumName<E>&>;
};

template <class Table>
constexpr const char* UnknownEnumText() {
    if constexpr (requires { Table::unknown; }) return Table::unknown;
    return "?";
}

// The text of `value`, or the table's unknown text for a value it does not list.
template <class E, class Table = EnumNames<E>>
    requires EnumTableOf<Table, E>
constexpr const char* NameOf(E value) {
    for (const EnumName<E>& entry : Table::entries)
        if (entry.value == value) return entry.text;
    return UnknownEnumText<Table>();
}

// The value whose text is exactly `text` (case and spaces count); none for any other text.
template <class E, class Table = EnumNames<E>>
    requires EnumTableOf<Table, E>
constexpr std::optional<E> ParseName(std::string_view text) {
    for (const EnumName<E>& entry : Table::entries)
        if (text == entry.text) return entry.value;
    return std::nullopt;
}

}  // namespace engine
