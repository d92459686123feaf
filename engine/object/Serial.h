/*
 * Converts C++ values to and from JSON and copies them for clones, with a Serial specialisation
 * chosen at compile time for each kind of value. Containers, optionals and records call the Serial
 * of what they hold, so nested types work by recursion. References are the one case that uses the
 * SerialWriter, SerialReader or CloneMap; the other kinds ignore it or pass it down. A value of
 * the wrong shape throws SerialError, and each record it passes on the way out puts the field name
 * in front of the message.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/object/Ref.h"

namespace engine {

// Turns references into document values while a document or a clone is written.
class SerialWriter {
public:
    virtual ~SerialWriter() = default;
    // obj may be null: a reference that is unset or whose object is destroyed arrives here as
    // null.
    virtual nlohmann::json WriteRef(const Object* obj) = 0;
};

// Resolves document values back into references and collects the errors of one document.
class SerialReader {
public:
    virtual ~SerialReader() = default;
    // Answers the object a document value names, or none; `wanted` lets a reference to an
    // object stand for its component of that type.
    virtual Object* ResolveRef(const nlohmann::json& value, const TypeInfo& wanted) = 0;
};

// Maps objects of a cloned subtree to their copies; anything else maps to itself.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    // original may be null here too, for the same reason as in WriteRef.
    virtual Object* Map(Object* original) const = 0;
};

// The thrown failure of one field; the loader logs it with the document and field names.
class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Declared early because the record specialisation of Serial names it to detect DeclareFields.
template <class T>
class RecordBuilder;

// The primary template has no definition, so using a type that no specialisation covers fails to
// compile. The second parameter exists only for the specialisations that select types by a
// condition.
template <class T, class = void>
struct Serial;

template <class T>
struct Serial<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    // An enum is written as its underlying number, so renumbering its enumerators changes the
    // meaning of documents already written.
    static nlohmann::json Write(const T& v, SerialWriter&) {
        if constexpr (std::is_enum_v<T>) return static_cast<std::underlying_type_t<T>>(v);
        else return v;
    }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
    static void Read(T& v, const nlohmann::json& j, SerialReader&) {
        if constexpr (std::is_same_v<T, bool>) {
            // Integers are accepted for booleans: 0 reads as false and any other value, such as 2,
            // as true.
            if (!j.is_boolean() && !j.is_number_integer()) throw SerialError("expected a boolean");
            v = j.is_boolean() ? j.get<bool>() : j.get<long long>() != 0;
        } else if constexpr (std::is_enum_v<T>) {
            // Only the kind of value is checked; a number that matches no enumerator is stored as
            // it is.
            if (!j.is_number_integer()) throw SerialError("expected an enum value");
            v = static_cast<T>(j.get<std::underlying_type_t<T>>());
        } else {
            // A JSON boolean is not a number and is refused. A fraction read into an integer field
            // loses its fractional part, so 2.7 becomes 2.
            if (!j.is_number()) throw SerialError("expected a number");
            v = j.get<T>();
        }
    }
};

template <>
struct Serial<std::string> {
    static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
    static nlohmann::json Write(const std::string& v, SerialWriter&) { return v; }
    static void Read(std::string& v, const nlohmann::json& j, SerialReader&) {
        // Nothing is converted to text: a number where a string belongs is an error.
        if (!j.is_string()) throw SerialError("expected a string");
        v = j.get<std::string>();
    }
};

// A value that may be absent: null in a document is none, and so is a member left out.
template <class T>
struct Serial<std::optional<T>> {
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& m) {
        if (!from) {
            to.reset();
            return;
        }
        // Serial<T>::Copy writes into an existing object, so an empty target first gets a default
        // value; T must be default constructible.
        if (!to) to.emplace();
        Serial<T>::Copy(*from, *to, m);
    }
    static nlohmann::json Write(const std::optional<T>& v, SerialWriter& w) {
        // A default-constructed json is null, which Read turns back into none.
        return v ? Serial<T>::Write(*v, w) : nlohmann::json();
    }
    static void Read(std::optional<T>& v, const nlohmann::json& j, SerialReader& r) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Read into a local first, so that a failure leaves v untouched.
        T value{};
        Serial<T>::Read(value, j, r);
        v = std::move(value);
    }
};

namespace detail {
// Accepts from min to N numbers and leaves the missing ones at 0. With N = 3 and min = 2, [5, 7]
// gives 5, 7, 0, while [5] and [5, 7, 1, 2] throw.
template <std::size_t N>
std::array<float, N> ReadFloats(const nlohmann::json& j, std::size_t min = N) {
    if (!j.is_array() || j.size() < min || j.size() > N) throw SerialError("expected an array of numbers");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw SerialError("expected an array of numbers");
        out[i] = j[i].get<float>();
    }
    return out;
}
}  // namespace detail

template <>
struct Serial<Vector2> {
    static void Copy(const Vector2& from, Vector2& to, const CloneMap&) { to = from; }
    // A braced list of numbers becomes a JSON array, the form ReadFloats expects.
    static nlohmann::json Write(const Vector2& v, SerialWriter&) { return {v.x, v.y}; }
    static void Read(Vector2& v, const nlohmann::json& j, SerialReader&) {
        auto a = detail::ReadFloats<2>(j);
        v = {a[0], a[1]};
    }
};
template <>
struct Serial<Vector3> {
    static void Copy(const Vector3& from, Vector3& to, const CloneMap&) { to = from; }
    static nlohmann::json Write(const Vector3& v, SerialWriter&) { return {v.x, v.y, v.z}; }
    static void Read(Vector3& v, const nlohmann::json& j, SerialReader&) {
        // Two numbers are enough, with z becoming 0, so a value written as a Vector2 can be read
        // as a Vector3.
        auto a = detail::ReadFloats<3>(j, 2);
        v = {a[0], a[1], a[2]};
    }
};
template <>
struct Serial<Vector4> {
    static void Copy(const Vector4& from, Vector4& to, const CloneMap&) { to = from; }
    static nlohmann::json Write(const Vector4& v, SerialWriter&) { return {v.x, v.y, v.z, v.w}; }
    static void Read(Vector4& v, const nlohmann::json& j, SerialReader&) {
        auto a = detail::ReadFloats<4>(j);
        v = {a[0], a[1], a[2], a[3]};
    }
};
template <>
struct Serial<Quaternion> {
    static void Copy(const Quaternion& from, Quaternion& to, const CloneMap&) { to = from; }
    static nlohmann::json Write(const Quaternion& q, SerialWriter&) { return {q.x, q.y, q.z, q.w}; }
    static void Read(Quaternion& q, const nlohmann::json& j, SerialReader&) {
        auto a = detail::ReadFloats<4>(j);
        // The order x, y, z, w has to match Write; all four numbers are required, and the result
        // is not normalised here.
        q = {a[0], a[1], a[2], a[3]};
    }
};
template <>
struct Serial<Rect> {
    static void Copy(const Rect& from, Rect& to, const CloneMap&) { to = from; }
    static nlohmann::json Write(const Rect& r, SerialWriter&) { return {r.x, r.y, r.width, r.height}; }
    static void Read(Rect& r, const nlohmann::json& j, SerialReader&) {
        auto a = detail::ReadFloats<4>(j);
        r = {a[0], a[1], a[2], a[3]};
    }
};
// Colours as [r, g, b, a] (alpha 1 when left out) or "#RRGGBB[AA]".
template <>
struct Serial<Color> {
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
    static nlohmann::json Write(const Color& c, SerialWriter&) { return {c.r, c.g, c.b, c.a}; }
    static void Read(Color& c, const nlohmann::json& j, SerialReader&) {
        if (j.is_string()) {
            if (!Color::TryParseHtml(j.get<std::string>(), c)) throw SerialError("expected a colour");
            return;
        }
        auto a = detail::ReadFloats<4>(j, 3);
        // The size decides about alpha, because ReadFloats fills a missing fourth number with 0,
        // which could not be told from a written 0. So [1, 0, 0] gets alpha 1 and [1, 0, 0, 0]
        // keeps alpha 0.
        c = {a[0], a[1], a[2], j.size() == 3 ? 1.0f : a[3]};
    }
};

template <class T>
struct Serial<std::vector<T>> {
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& m) {
        // The target ends with exactly as many elements as the source; elements it already had are
        // copied over in place.
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Serial<T>::Copy(from[i], to[i], m);
    }
    static nlohmann::json Write(const std::vector<T>& v, SerialWriter& w) {
        // Made an array explicitly, so an empty vector is written as [] and not as null, which
        // Read would refuse.
        nlohmann::json out = nlohmann::json::array();
        for (const auto& x : v) out.push_back(Serial<T>::Write(x, w));
        return out;
    }
    static void Read(std::vector<T>& v, const nlohmann::json& j, SerialReader& r) {
        if (!j.is_array()) throw SerialError("expected an array");
        // The elements are built aside and moved in at the end, so one bad element leaves the old
        // contents whole. The old elements are replaced, not merged.
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) Serial<T>::Read(out[i], j[i], r);
        v = std::move(out);
    }
};

template <class T, std::size_t N>
struct Serial<std::array<T, N>> {
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CloneMap& m) {
        for (std::size_t i = 0; i < N; ++i) Serial<T>::Copy(from[i], to[i], m);
    }
    static nlohmann::json Write(const std::array<T, N>& v, SerialWriter& w) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& x : v) out.push_back(Serial<T>::Write(x, w));
        return out;
    }
    static void Read(std::array<T, N>& v, const nlohmann::json& j, SerialReader& r) {
        // A shorter array is allowed and the remaining elements keep their values: with N = 4, two
        // numbers replace v[0] and v[1] only. Unlike the vector case, elements are read in place,
        // so those before a failing one stay changed.
        if (!j.is_array() || j.size() > N) throw SerialError("expected an array of at most " + std::to_string(N));
        for (std::size_t i = 0; i < j.size(); ++i) Serial<T>::Read(v[i], j[i], r);
    }
};

// References to objects, components and assets.
template <class T>
struct Serial<Ref<T>> {
    // The map decides whether the copy points at the cloned object or at the original. An answer
    // that is not a T makes the target none.
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& m) {
        Object* o = m.Map(from.Get());
        to = dynamic_cast<T*>(o);
    }
    static nlohmann::json Write(const Ref<T>& v, SerialWriter& w) { return w.WriteRef(v.Get()); }
    static void Read(Ref<T>& v, const nlohmann::json& j, SerialReader& r) {
        // An explicit null is a valid way to say none, whereas a value that names nothing
        // resolvable is an error below.
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        Object* o = r.ResolveRef(j, T::StaticType());
        if (!o) throw SerialError("missing reference " + j.dump());
        // ResolveRef answers a plain Object, so the type is checked here again; the message gives
        // the type actually found. On either error v keeps its former reference.
        T* t = dynamic_cast<T*>(o);
        if (!t) throw SerialError("reference " + j.dump() + " is a " + o->GetType().fullName);
        v = t;
    }
};

// Plain records: a type with `static void DeclareFields(RecordBuilder<T>&)`.
template <class T>
struct Serial<T, std::void_t<decltype(T::DeclareFields(std::declval<RecordBuilder<T>&>()))>> {
    // The bodies stand after RecordBuilder, whose Fields() they call.
    static nlohmann::json Write(const T& v, SerialWriter& w);
    static void Read(T& v, const nlohmann::json& j, SerialReader& r);
    static void Copy(const T& from, T& to, const CloneMap& m);
};

// Collects the members that a record names in DeclareFields and keeps them as a table, shared by
// Write, Read and Copy.
template <class T>
class RecordBuilder {
public:
    // The member's type is hidden inside the three functions, which lets fields of different types
    // share one vector.
    struct Entry {
        std::string name;
        std::function<nlohmann::json(const T&, SerialWriter&)> write;
        std::function<void(T&, const nlohmann::json&, SerialReader&)> read;
        std::function<void(const T&, T&, const CloneMap&)> copy;
    };
    template <class M>
    RecordBuilder& Field(const char* name, M T::*member) {
        // The lambdas capture the member pointer by value and take the record as an argument, so
        // one entry serves all instances of T.
        _fields.push_back({name, [member](const T& o, SerialWriter& w) { return Serial<M>::Write(o.*member, w); },
                           [member](T& o, const nlohmann::json& j, SerialReader& r) { Serial<M>::Read(o.*member, j, r); },
                           [member](const T& from, T& to, const CloneMap& m) { Serial<M>::Copy(from.*member, to.*member, m); }});
        // Returning the builder lets DeclareFields chain its calls.
        return *this;
    }
    static const std::vector<Entry>& Fields() {
        // DeclareFields runs once per record type, at the first use, and the table stays for the
        // rest of the program. It must therefore not depend on state that changes later.
        static const std::vector<Entry> fields = [] {
            RecordBuilder b;
            T::DeclareFields(b);
            return std::move(b._fields);
        }();
        return fields;
    }

private:
    std::vector<Entry> _fields;
};

template <class T>
nlohmann::json Serial<T, std::void_t<decltype(T::DeclareFields(std::declval<RecordBuilder<T>&>()))>>::Write(
    const T& v, SerialWriter& w) {
    // Started as an object, so a record without fields is written as {} and passes the check in
    // Read.
    nlohmann::json out = nlohmann::json::object();
    for (auto& f : RecordBuilder<T>::Fields()) out[f.name] = f.write(v, w);
    return out;
}

template <class T>
void Serial<T, std::void_t<decltype(T::DeclareFields(std::declval<RecordBuilder<T>&>()))>>::Copy(
    const T& from, T& to, const CloneMap& m) {
    // Copying field by field, not by assignment, lets references nested in the record go through
    // the clone map. A member missing from DeclareFields is not copied.
    for (auto& f : RecordBuilder<T>::Fields()) f.copy(from, to, m);
}

template <class T>
void Serial<T, std::void_t<decltype(T::DeclareFields(std::declval<RecordBuilder<T>&>()))>>::Read(
    T& v, const nlohmann::json& j, SerialReader& r) {
    if (!j.is_object()) throw SerialError("expected an object");
    // The loop follows the declared fields, so unknown members in the document are ignored. Fields
    // are read in place, and those before a failing one keep their new values.
    for (auto& f : RecordBuilder<T>::Fields()) {
        auto it = j.find(f.name);
        if (it == j.end()) continue;  // members left out keep their defaults
        try {
            f.read(v, *it, r);
        } catch (const SerialError& e) {
            // Names pile up from the inside out: a bad number in field size of a record held in
            // field box reports "box: size: expected a number".
            throw SerialError(f.name + ": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            // Errors of the JSON library become SerialError here, so they too carry the field
            // name.
            throw SerialError(f.name + ": " + e.what());
        }
    }
}

}  // namespace engine
