#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Object;
class SerialWriter;
class SerialReader;
class CloneMap;

struct FieldInfo {
    std::string name;
    std::function<nlohmann::json(const Object&, SerialWriter&)> write;
    std::function<void(Object&, const nlohmann::json&, SerialReader&)> read;
    std::function<void(const Object&, Object&, const CloneMap&)> copy;
};

// A method the engine can call by name: delayed calls take no argument, designer events one.
struct MethodInfo {
    std::string name;
    std::function<void(Object&)> call0;
    std::function<void(Object&, const std::any&)> call1;
};

// An event member reachable by name; `get` answers the address of the Event<Sig> member.
struct EventInfo {
    std::string name;
    std::type_index eventType = typeid(void);
    std::function<void*(Object&)> get;
};

// What the engine knows of a class: its full name (namespace included), its base, how to make
// one, its execution priority (lower runs earlier; managers use negative values) and the tables
// of fields, methods and events that documents, delayed calls and designer events use.
struct TypeInfo {
    std::string fullName;
    const TypeInfo* base = nullptr;
    int executionOrder = 0;
    bool hasExecutionOrder = false;
    std::function<std::shared_ptr<Object>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EventInfo> events;

    bool IsA(const TypeInfo& other) const;
    int ExecutionOrder() const;  // inherited from the nearest base that sets one
    const MethodInfo* FindMethod(const std::string& name) const;
    const EventInfo* FindEvent(const std::string& name) const;
    // Fields of the bases first, then this class's own.
    std::vector<const FieldInfo*> AllFields() const;
};

class TypeRegistry {
public:
    static void Register(const TypeInfo& info);
    static const TypeInfo* Find(const std::string& fullName);
    static std::vector<const TypeInfo*> All();
};

}  // namespace engine
