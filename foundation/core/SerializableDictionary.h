#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Serial.h"
#include "engine/object/DocumentCallbacks.h"

namespace MyLib {

// Marks the maps whose stored form is one list of entries (see the Serial specialisation below).
struct SerializableDictionaryFields {};

// Key types that can be none: such entries are dropped when the map is loaded.
template <class K>
struct KeyCanBeNone : std::false_type {};
template <class T>
struct KeyCanBeNone<T*> : std::true_type {};
template <class T>
struct KeyCanBeNone<engine::Ref<T>> : std::true_type {};
template <class T>
struct KeyCanBeNone<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct KeyCanBeNone<std::optional<T>> : std::true_type {};

// A map stored as one list of entries that keep their place and carry a mark for a key an
// earlier entry already has. The first entry of a key wins at load; the later ones stay in the
// list, marked, so that nothing a designer entered is lost by storing again.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class SerializableDictionary : public std::unordered_map<TKey, TValue, Hash, KeyEqual>,
                               public engine::IDocumentCallbacks,
                               public SerializableDictionaryFields {
public:
    using Map = std::unordered_map<TKey, TValue, Hash, KeyEqual>;

    template <class TypeKey, class TypeValue>
    class SerializedDictionaryKVPProps {
    public:
        TypeKey Key{};
        TypeValue Value{};
        int index = 0;  // the entry's position when last stored
        bool isKeyDuplicated = false;

        SerializedDictionaryKVPProps() = default;
        SerializedDictionaryKVPProps(TypeKey key, TypeValue value) : Key(std::move(key)), Value(std::move(value)) {}
        SerializedDictionaryKVPProps(const std::pair<const TypeKey, TypeValue>& pair)  // NOLINT: as a pair converts
            : Key(pair.first), Value(pair.second) {}
        operator std::pair<TypeKey, TypeValue>() const { return {Key, Value}; }  // NOLINT

        static void DeclareFields(engine::RecordBuilder<SerializedDictionaryKVPProps>& r) {
            r.Field("Key", &SerializedDictionaryKVPProps::Key);
            r.Field("Value", &SerializedDictionaryKVPProps::Value);
            r.Field("index", &SerializedDictionaryKVPProps::index);
            r.Field("isKeyDuplicated", &SerializedDictionaryKVPProps::isKeyDuplicated);
        }
    };
    using Entry = SerializedDictionaryKVPProps<TKey, TValue>;

    std::vector<Entry> dictionaryList;

    void BeforeWrite() override {
        const KeyEqual& equal = Map::key_eq();
        for (const auto& pair : static_cast<const Map&>(*this)) {
            Entry* first = nullptr;
            for (auto& entry : dictionaryList)
                if (equal(entry.Key, pair.first)) {
                    first = &entry;
                    break;
                }
            if (first) first->Value = pair.second;
            else dictionaryList.emplace_back(pair);
        }
        std::erase_if(dictionaryList, [this](const Entry& entry) { return Map::find(entry.Key) == Map::end(); });
        for (std::size_t i = 0; i < dictionaryList.size(); ++i) dictionaryList[i].index = static_cast<int>(i);
    }

    void AfterRead() override {
        Map::clear();
        if constexpr (KeyCanBeNone<TKey>::value)
            std::erase_if(dictionaryList, [](const Entry& entry) { return !entry.Key; });
        for (auto& entry : dictionaryList) {
            entry.isKeyDuplicated = Map::find(entry.Key) != Map::end();
            if (!entry.isKeyDuplicated) Map::emplace(entry.Key, entry.Value);
        }
    }
};

}  // namespace MyLib

namespace engine {

// As a field of a component or asset: {"dictionaryList": [{"Key", "Value", "index",
// "isKeyDuplicated"}, ...]}, with the map's callbacks run around the list as the engine runs its
// owner's.
template <class T>
struct Serial<T, std::enable_if_t<std::is_base_of_v<MyLib::SerializableDictionaryFields, T>>> {
    using List = decltype(T::dictionaryList);

    static nlohmann::json Write(const T& v, SerialWriter& w) {
        auto& self = const_cast<T&>(v);  // the list is the stored image of the map
        self.BeforeWrite();
        return {{"dictionaryList", Serial<List>::Write(v.dictionaryList, w)}};
    }
    static void Read(T& v, const nlohmann::json& j, SerialReader& r) {
        if (!j.is_object()) throw SerialError("expected an object with a dictionaryList");
        if (auto it = j.find("dictionaryList"); it != j.end()) Serial<List>::Read(v.dictionaryList, *it, r);
        v.AfterRead();
    }
    static void Copy(const T& from, T& to, const CloneMap& m) {
        const_cast<T&>(from).BeforeWrite();
        Serial<List>::Copy(from.dictionaryList, to.dictionaryList, m);
        to.AfterRead();
    }
};

}  // namespace engine
