/*
 * Answers questions about a class by walking its chain of base pointers, and keeps the
 * process-wide map from full name to type. Method, event and priority lookups start at the class
 * itself, so the most derived entry wins. The map holds bare pointers, so a registered TypeInfo
 * must stay in memory.
 */
#include "engine/object/TypeInfo.h"

#include <map>
#include <mutex>

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, which relies on there being one TypeInfo per class.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

int TypeInfo::ExecutionOrder() const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->hasExecutionOrder) return t->executionOrder;
    return 0;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == name) return &m;
    return nullptr;
}

const EventInfo* TypeInfo::FindEvent(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& e : t->events)
            if (e.name == name) return &e;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    // Inserting at the front reverses the walk: for C over B over A the chain becomes A, B, C.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> out;
    for (auto* t : chain)
        for (auto& f : t->fields) out.push_back(&f);
    return out;
}

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, const TypeInfo*> byName;
};
Registry& R() {
    // Built on first use, because types register from static initialisers whose order across
    // source files is not fixed.
    static Registry r;
    return r;
}
}  // namespace

void TypeRegistry::Register(const TypeInfo& info) {
    std::lock_guard lock(R().mutex);
    // A second type under the same full name replaces the first.
    R().byName[info.fullName] = &info;
}

const TypeInfo* TypeRegistry::Find(const std::string& fullName) {
    std::lock_guard lock(R().mutex);
    auto it = R().byName.find(fullName);
    return it == R().byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::lock_guard lock(R().mutex);
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : R().byName) out.push_back(t);
    return out;
}

}  // namespace engine
