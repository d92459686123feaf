#pragma once
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/object/Serial.h"
#include "engine/object/DocumentCallbacks.h"

// Marks the maps whose stored form is two parallel lists (see the Serial specialisation below).
struct SerializedDictionaryFields {};

// A map stored as two parallel lists, since documents hold values and lists, not maps. The lists
// are rebuilt from the map before the owner is stored and read back into it after loading; a
// key listed twice ends with its last value, and keys past the shorter list are dropped.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class SerializedDictionary : public std::unordered_map<TKey, TValue, Hash, KeyEqual>,
                             public engine::IDocumentCallbacks,
                             public SerializedDictionaryFields {
public:
    using Map = std::unordered_map<TKey, TValue, Hash, KeyEqual>;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    void BeforeWrite() override {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void AfterRead() override {
        Map::clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            Map::insert_or_assign(keyData[i], valueData[i]);
    }
};

namespace engine {

// As a field of a component or asset: {"keyData": [...], "valueData": [...]}, with the map's
// callbacks run around the lists as the engine runs its owner's.
template <class T>
struct Serial<T, std::enable_if_t<std::is_base_of_v<SerializedDictionaryFields, T>>> {
    using Keys = decltype(T::keyData);
    using Values = decltype(T::valueData);

    static nlohmann::json Write(const T& v, SerialWriter& w) {
        auto& self = const_cast<T&>(v);  // the lists are the stored image of the map
        self.BeforeWrite();
        return {{"keyData", Serial<Keys>::Write(v.keyData, w)}, {"valueData", Serial<Values>::Write(v.valueData, w)}};
    }
    static void Read(T& v, const nlohmann::json& j, SerialReader& r) {
        if (!j.is_object()) throw SerialError("expected an object with keyData and valueData");
        if (auto it = j.find("keyData"); it != j.end()) Serial<Keys>::Read(v.keyData, *it, r);
        if (auto it = j.find("valueData"); it != j.end()) Serial<Values>::Read(v.valueData, *it, r);
        v.AfterRead();
    }
    static void Copy(const T& from, T& to, const CloneMap& m) {
        const_cast<T&>(from).BeforeWrite();
        Serial<Keys>::Copy(from.keyData, to.keyData, m);
        Serial<Values>::Copy(from.valueData, to.valueData, m);
        to.AfterRead();
    }
};

}  // namespace engine
