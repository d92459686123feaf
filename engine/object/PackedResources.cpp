/*
 * Keeps named documents and the objects built from them in two maps. Load builds an object on the
 * first request and hands out the same one while it lives.
 */
#include "engine/object/PackedResources.h"

#include <map>

#include "engine/core/StaticReset.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Documents.h"
#include "engine/object/Ref.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct ResourceTable {
    std::map<std::string, json> docs;
    std::map<std::string, Ref<Object>> loaded;
};
ResourceTable& Table() {
    static ResourceTable t;
    // Runs once, on first access, so that a static reset also empties this table.
    static const bool registered = [] {
        StaticReset::Register(&PackedResources::Clear);
        return true;
    }();
    (void)registered;
    return t;
}

}  // namespace

void PackedResources::Add(const std::string& name, json doc) {
    Table().docs[name] = std::move(doc);
    // Forgets the object built from the old document, so the next Load reads the new one.
    Table().loaded.erase(name);
}

bool PackedResources::Has(const std::string& name) { return Table().docs.count(name) > 0; }

Object* PackedResources::Load(const std::string& name) {
    auto& t = Table();
    // A reference to a destroyed object reads as none, so the object is built again from its
    // document.
    if (auto it = t.loaded.find(name); it != t.loaded.end() && it->second) return it->second.Get();
    auto it = t.docs.find(name);
    if (it == t.docs.end()) return nullptr;
    Object* o = nullptr;
    // An "objects" entry marks a template; any other document is read as a single asset.
    if (it->second.is_object() && it->second.contains("objects")) {
        o = Documents::LoadTemplate(it->second, name);
    } else {
        auto made = Documents::LoadAssets({{name, it->second}});
        o = made.empty() ? nullptr : made.front();
    }
    t.loaded[name] = Ref<Object>(o);
    return o;
}

void PackedResources::Clear() {
    Table().docs.clear();
    Table().loaded.clear();
}

}  // namespace engine
