#pragma once
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/store/StoreWriter.h"

// Declares to_json and from_json for a record type, member names as the stored names. Members
// missing from stored JSON keep the value a default-constructed record gives them, so records
// written by an older version of the app still load. Use it in the record's namespace after the
// type (public members), or ENGINE_STORE_RECORD_MEMBERS inside the class (any members). Both also
// declare EngineStoreWrite, which the stores use to write the record without building a tree.
#define ENGINE_STORE_RECORD(Type, ...)                                                                  \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                 \
    inline void EngineStoreWrite(::engine::StoreWriter& engine_store_w, const Type& engine_store_t) { \
        engine_store_w.BeginObject();                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_STORE_WRITE_MEMBER, __VA_ARGS__))               \
        engine_store_w.EndObject();                                                                     \
    }
#define ENGINE_STORE_RECORD_MEMBERS(Type, ...)                                                          \
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                     \
    friend void EngineStoreWrite(::engine::StoreWriter& engine_store_w, const Type& engine_store_t) { \
        engine_store_w.BeginObject();                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_STORE_WRITE_MEMBER, __VA_ARGS__))               \
        engine_store_w.EndObject();                                                                     \
    }
#define ENGINE_STORE_WRITE_MEMBER(member)  \
    engine_store_w.QuotedKey("\"" #member "\":"); \
    ::engine::StoreJson::Write(engine_store_w, engine_store_t.member);

namespace engine::StoreJson {

// "an integer", "a float", "a string", "an object", ... as a warning reads best.
std::string KindName(const nlohmann::json& j);

template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, DateTime>) return "DateTime";
    else if constexpr (std::is_integral_v<T>) return "integer";
    else return "record";
}

// Reads j as T, refusing what nlohmann would convert silently: a float or a boolean read as an
// integer, an integer that does not fit, a number read as a bool. Records and containers follow
// their own from_json. Throws std::runtime_error or nlohmann's errors.
template <class T>
T Read(const nlohmann::json& j) {
    auto refuse = [&] { throw std::runtime_error("holds " + KindName(j) + ", not " + TypeName<T>()); };
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) refuse();
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) refuse();
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw std::runtime_error(j.dump() + " does not fit in " + TypeName<T>());
            return static_cast<T>(u);
        }
        auto i = j.get<std::int64_t>();
        if (!std::in_range<T>(i)) throw std::runtime_error(j.dump() + " does not fit in " + TypeName<T>());
        return static_cast<T>(i);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) refuse();
        return j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) refuse();
        return j.get_ref<const std::string&>();
    } else {
        return j.get<T>();
    }
}

// The stored text of a DateTime (see adl_serializer<DateTime> below).
std::string DateTimeText(const DateTime& d);
// Writes DateTimeText(d) without making a string of it where it can.
void WriteDateTime(StoreWriter& w, const DateTime& d);

// Only declared so that the name is known; records get theirs from the macros, found by ADL.
void EngineStoreWrite() = delete;

template <class T>
inline constexpr bool kIsStdMap = false;
template <class K, class V, class C, class A>
inline constexpr bool kIsStdMap<std::map<K, V, C, A>> = true;

template <class T>
void Write(StoreWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        w.Json(v);
    } else if constexpr (requires { EngineStoreWrite(w, v); }) {
        EngineStoreWrite(w, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.Int(v);
    } else if constexpr (std::is_integral_v<T>) {
        w.UInt(v);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Double(static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        w.String(v);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        WriteDateTime(w, v);
    } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
        // As nlohmann writes them: objects for text keys, and for the integer-keyed std::map below.
        using K = typename T::key_type;
        if constexpr ((kIsStdMap<T> && std::is_integral_v<K> && !std::is_same_v<K, bool>) ||
                      std::is_convertible_v<const K&, std::string_view>) {
            w.BeginObject();
            for (const auto& [k, item] : v) {
                if constexpr (std::is_integral_v<K>) w.IntKey(static_cast<std::int64_t>(k));
                else w.Key(k);
                Write(w, item);
            }
            w.EndObject();
        } else {
            w.Json(nlohmann::json(v));
        }
    } else if constexpr (requires { typename T::value_type; v.begin(); v.end(); } &&
                         !std::is_same_v<T, std::vector<bool>>) {
        w.BeginArray();
        for (const auto& item : v) Write(w, item);
        w.EndArray();
    } else {
        // Anything else (enums, which may map to names, types with a to_json of their own) goes
        // through nlohmann.
        w.Json(nlohmann::json(v));
    }
}

// The compact JSON text of v, written into buffer's storage.
template <class T>
std::string ToText(const T& v, std::string buffer = {}) {
    StoreWriter w(std::move(buffer));
    Write(w, v);
    return std::move(w.Text());
}

inline std::string Dump(const nlohmann::json& j) { return ToText(j); }

}  // namespace engine::StoreJson

namespace nlohmann {

// Round-trip text: "2026-01-01T12:00:00.0000000Z" for UTC, the local offset ("+02:00") for local
// time, neither for an unspecified kind. A local time read back keeps its instant, shown in the
// clock's current zone.
template <>
struct adl_serializer<engine::DateTime> {
    static void to_json(json& j, const engine::DateTime& d) { j = engine::StoreJson::DateTimeText(d); }
    static void from_json(const json& j, engine::DateTime& d);
};

// Maps keyed by integers are stored as JSON objects with the keys in decimal ({"101": ...}).
template <class K, class V, class C, class A>
struct adl_serializer<std::map<K, V, C, A>, std::enable_if_t<std::is_integral_v<K> && !std::is_same_v<K, bool>>> {
    static void to_json(json& j, const std::map<K, V, C, A>& m) {
        j = json::object();
        for (const auto& [k, v] : m) j[std::to_string(k)] = v;
    }
    static void from_json(const json& j, std::map<K, V, C, A>& m) {
        if (!j.is_object()) throw std::runtime_error("a map is stored as an object, not " + engine::StoreJson::KindName(j));
        m.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& text = it.key();
            K k{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
            if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                throw std::runtime_error("map key \"" + text + "\" is not an integer");
            m.emplace(k, it.value().template get<V>());
        }
    }
};

}  // namespace nlohmann
