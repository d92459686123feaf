/*
 * Turns JSON documents into scene objects and assets, turns those back into JSON, and clones live
 * subtrees. Loading has two stages: Build makes the objects and records their ids while queueing
 * their fields, then Reader fills the fields, so a reference may name an object that comes later.
 * Storing mirrors this: Writer numbers a whole tree before it writes any reference. Cloner skips
 * JSON and copies fields directly, again only after every copy exists. In each path, creation or
 * activation hooks come last, so they see filled fields.
 */
#include "engine/object/Documents.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/JsonReading.h"
#include "engine/core/Log.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/DataAsset.h"
#include "engine/object/DocumentCallbacks.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Lets a reference name an object or one of its components interchangeably. With {"ref": 1} naming
// a scene object and a field wanting a Widget, the result is that object's first Widget; a field
// wanting a SceneObject but given a component gets the component's owner.
Object* AdaptTo(Object* o, const TypeInfo& wanted) {
    if (!o || o->GetType().IsA(wanted)) return o;
    if (auto* go = dynamic_cast<SceneObject*>(o); go && wanted.IsA(Component::StaticType()))
        for (auto& c : go->Components())
            if (c->GetType().IsA(wanted)) return c.get();
    // Compares addresses, so this applies only when exactly SceneObject is wanted; a field that
    // wants a plain Object already accepted the component in the first test.
    if (auto* c = dynamic_cast<Component*>(o); c && &wanted == &SceneObject::StaticType()) return c->Owner();
    // Nothing fits, so the object goes back unchanged, still of the wrong type. The caller has to
    // check the type before it uses the result.
    return o;
}

// Holds what is shared while one batch of documents is read: the name put in front of log messages
// and the ids seen so far. The ids must be complete before the first ReadFields, because
// ResolveRef does not wait for later ones.
class Reader : public SerialReader {
public:
    explicit Reader(std::string doc) : docName(std::move(doc)) {}
    std::string docName;
    std::map<long long, Object*> ids;
    std::vector<Ref<Object>> externals;

    // Tries the keys "ref", "asset", "template" and "ext" in that order, and a key whose value has
    // the wrong kind is passed over for the next. An unknown id or name gives null rather than an
    // exception; only a value that is not an object throws, and ReadFields catches that.
    Object* ResolveRef(const json& v, const TypeInfo& wanted) override {
        Object* o = nullptr;
        if (!v.is_object()) throw SerialError("expected a reference, got " + v.dump());
        if (auto it = v.find("ref"); it != v.end() && it->is_number_integer()) {
            auto f = ids.find(it->get<long long>());
            o = f == ids.end() ? nullptr : f->second;
        } else if (auto a = v.find("asset"); a != v.end() && a->is_string()) {
            // Assets already in the world's table win over packed ones, so an asset made by
            // LoadAssets or CreateAsset is found without touching the packed resources.
            o = World::Get().FindAsset(a->get<std::string>());
            if (!o) o = PackedResources::Load(a->get<std::string>());
        } else if (auto t = v.find("template"); t != v.end() && t->is_string()) {
            o = PackedResources::Load(t->get<std::string>());
        } else if (auto e = v.find("ext"); e != v.end() && e->is_number_unsigned()) {
            std::size_t i = e->get<std::size_t>();
            o = i < externals.size() ? externals[i].Get() : nullptr;
        }
        return AdaptTo(o, wanted);
    }

    // An id names one object of the document: a second use is a broken document (two merged
    // edits that picked the same number, say), and references keep meaning the first.
    void KeepId(const json& entry, Object* obj, const std::string& where) {
        auto id = entry.find("id");
        if (id == entry.end() || !id->is_number_integer()) return;
        // emplace leaves an existing entry alone, which is what keeps references on the first
        // object. The second object is still built; it just cannot be reached by its id.
        if (!ids.emplace(id->get<long long>(), obj).second)
            Log::Error(docName + ": id " + std::to_string(id->get<long long>()) + " of " + where +
                       " is already used in this document");
    }

    // A key the loader does not read is named, so a stale or misspelt document cannot pass
    // silently.
    void ReportUnknownKeys(const json& entry, std::initializer_list<std::string_view> known,
                           const std::string& where) const {
        if (!entry.is_object()) return;
        for (auto& [key, value] : entry.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Log::Warning(docName + ": " + where + " has no key '" + key + "'");
    }

    // Walks the type's declared fields rather than the document's keys, so reading order, and the
    // order of errors, follows the declaration. A field the document leaves out keeps the value
    // its constructor gave it.
    void ReadFields(Object& obj, const json* fields, const std::string& where) {
        if (fields && !fields->is_object()) {
            Log::Error(docName + ": fields of " + where + " are not an object");
            fields = nullptr;
        }
        if (fields) {
            for (const FieldInfo* f : obj.GetType().AllFields()) {
                auto it = fields->find(f->name);
                if (it == fields->end()) continue;
                // Caught field by field, so one malformed value costs only that field and the ones
                // after it are still read.
                try {
                    f->read(obj, *it, *this);
                } catch (const std::exception& e) {
                    Log::Error(docName + ": field '" + f->name + "' of " + where + ": " + e.what());
                }
            }
            for (auto& [key, value] : fields->items()) {
                bool known = false;
                for (const FieldInfo* f : obj.GetType().AllFields()) known = known || f->name == key;
                if (!known) Log::Warning(docName + ": " + where + " has no field '" + key + "'");
            }
        }
        // Runs even when there were no fields at all, so a component can rely on AfterRead coming
        // once per load.
        if (auto* cb = dynamic_cast<IDocumentCallbacks*>(&obj)) {
            try {
                cb->AfterRead();
            } catch (const std::exception& e) {
                Log::Error(docName + ": " + where + " after load: " + e.what());
            }
        }
    }
};

class Writer : public SerialWriter {
public:
    std::map<const Object*, long long> ids;
    std::vector<Ref<Object>>* externals = nullptr;  // set for clones

    json WriteRef(const Object* o) override {
        // A destroyed target is stored as null, the same as an empty reference, and without a
        // warning.
        if (!o || !o->IsAlive()) return nullptr;
        // Checked before assets and templates, so that a reference within the stored tree stays an
        // id. When a template itself is stored, its inner references would otherwise turn into
        // {"template": ...}.
        if (auto it = ids.find(o); it != ids.end()) return {{"ref", it->second}};
        if (externals) {
            externals->emplace_back(const_cast<Object*>(o));
            return {{"ext", externals->size() - 1}};
        }
        if (dynamic_cast<const DataAsset*>(o)) return {{"asset", o->GetName()}};
        if (auto* go = dynamic_cast<const SceneObject*>(o); go && go->IsTemplate()) return {{"template", go->GetName()}};
        if (auto* c = dynamic_cast<const Component*>(o); c && c->Owner()->IsTemplate())
            return {{"template", c->Owner()->GetTransform()->Root()->Owner()->GetName()}};
        Log::Warning("A reference to " + o->ToString() + " outside the stored objects is not kept");
        return nullptr;
    }

    // Must cover everything that will be stored before the first Object_ call, since WriteRef
    // treats an object without a number as lying outside.
    void Number(const SceneObject& go) {
        // The right side is evaluated before the new entry is inserted, so numbering starts at 1.
        // An object with a transform and one more component takes 1, 2 and 3, and its first child
        // gets 4.
        ids[&go] = static_cast<long long>(ids.size()) + 1;
        for (auto& c : go.Components()) ids[c.get()] = static_cast<long long>(ids.size()) + 1;
        for (auto& child : go.GetTransform()->ChildObjects()) Number(*child);
    }

    json Fields(const Object& obj) {
        // BeforeWrite brings the declared fields up to date with the object's own data, so it has
        // to come before the loop that reads them. It changes the object, hence the cast.
        if (auto* cb = dynamic_cast<const IDocumentCallbacks*>(&obj))
            const_cast<IDocumentCallbacks*>(cb)->BeforeWrite();
        json out = json::object();
        for (const FieldInfo* f : obj.GetType().AllFields()) out[f->name] = f->write(obj, *this);
        return out;
    }

    json Object_(const SceneObject& go) {
        json o;
        o["name"] = go.GetName();
        o["id"] = ids[&go];
        o["active"] = go.IsActiveSelf();
        o["tag"] = go.Tag();
        o["layer"] = go.Layer();
        // The loader picks the transform class from this flag alone, as the "transform" entry
        // carries no type name.
        o["rect"] = dynamic_cast<const AnchoredTransform*>(go.GetTransform()) != nullptr;
        json t = Fields(*go.GetTransform());
        // The id sits among the transform's own fields, unlike a component's, which stands beside
        // "fields". Build takes it out again before the fields are read.
        t["id"] = ids[go.GetTransform()];
        o["transform"] = t;
        json comps = json::array();
        for (auto& c : go.Components()) {
            // The transform is one of the components but was written above; listing it here too
            // would make the loader attach a second one.
            if (c.get() == go.GetTransform()) continue;
            json cj;
            cj["type"] = c->GetType().fullName;
            cj["id"] = ids[c.get()];
            if (auto* b = dynamic_cast<const LifecycleComponent*>(c.get())) cj["enabled"] = b->Enabled();
            cj["fields"] = Fields(*c);
            comps.push_back(cj);
        }
        o["components"] = comps;
        json children = json::array();
        for (auto& child : go.GetTransform()->ChildObjects()) children.push_back(Object_(*child));
        o["children"] = children;
        return o;
    }
};

// Field values waiting for the second stage. Unless owned is set, fields points into the source
// document, which must therefore stay alive and unchanged until ReadFields has run; null means the
// entry had no fields.
struct PendingFields {
    Object* obj;
    const json* fields;
    std::string where;
    std::shared_ptr<json> owned;  // fields made here rather than pointed into the document
};

// Makes the objects of one document, unplaced and inactive; their fields are read afterwards,
// once every id of the document is known.
std::shared_ptr<SceneObject> Build(const json& o, Reader& r, std::vector<PendingFields>& pending,
                                  const std::string& parentPath) {
    if (!o.is_object()) {
        Log::Error(r.docName + ": an object entry is not a JSON object");
        return nullptr;
    }
    auto go = std::make_shared<SceneObject>();
    go->SetName(o.value("name", std::string("SceneObject")));
    std::string path = parentPath.empty() ? go->GetName() : parentPath + "/" + go->GetName();
    r.ReportUnknownKeys(o, {"name", "id", "active", "tag", "layer", "rect", "transform", "components", "children"},
                        "object '" + path + "'");
    // value() throws when a key holds another kind of value. With "active": "yes" the error is
    // logged, tag and layer are skipped as well, and the object is still built.
    try {
        go->SetActive(o.value("active", true));
        go->SetTag(o.value("tag", std::string()));
        go->SetLayer(o.value("layer", 0));
    } catch (const std::exception& e) {
        Log::Error(r.docName + ": object '" + path + "': " + e.what());
    }
    bool rect = o.value("rect", false);
    std::shared_ptr<Transform> t = rect ? std::make_shared<AnchoredTransform>() : std::make_shared<Transform>();
    // Attached before anything else, because adopting children further down goes through the
    // object's transform.
    go->AttachComponent(t, false);
    r.KeepId(o, go.get(), "object '" + path + "'");
    if (auto tj = o.find("transform"); tj != o.end()) {
        if (tj->is_object()) r.KeepId(*tj, t.get(), "the transform of '" + path + "'");
        // A copy, so that "id" can be removed without changing the document; left in, it would be
        // reported as an unknown field. The shared pointer in the pending entry keeps the copy
        // alive.
        auto fields = std::make_shared<json>(*tj);
        if (fields->is_object()) fields->erase("id");
        pending.push_back({t.get(), fields.get(), path + " (" + t->GetType().fullName + ")", fields});
    }
    if (auto comps = o.find("components"); comps != o.end() && comps->is_array()) {
        for (auto& cj : *comps) {
            std::string type = cj.is_object() ? cj.value("type", std::string()) : std::string();
            const TypeInfo* info = TypeRegistry::Find(type);
            // The cast below is unchecked, so the type must be known, creatable and a component
            // before it is used. A bad entry is dropped alone; the object keeps its other
            // components.
            if (!info || !info->create || !info->IsA(Component::StaticType())) {
                Log::Error(r.docName + ": unknown component type '" + type + "' on '" + path + "'");
                continue;
            }
            r.ReportUnknownKeys(cj, {"type", "id", "enabled", "fields"}, "component " + type + " on '" + path + "'");
            auto c = std::static_pointer_cast<Component>(info->create());
            go->AttachComponent(c, false);
            if (auto* b = dynamic_cast<LifecycleComponent*>(c.get())) b->SetEnabled(cj.value("enabled", true));
            r.KeepId(cj, c.get(), "component " + type + " on '" + path + "'");
            auto f = cj.find("fields");
            pending.push_back({c.get(), f == cj.end() ? nullptr : &*f, path + " (" + type + ")", nullptr});
        }
    }
    if (auto children = o.find("children"); children != o.end() && children->is_array()) {
        for (auto& cj : *children) {
            auto child = Build(cj, r, pending, path);
            // A child that is not a JSON object has already been logged; its siblings still load.
            if (!child) continue;
            go->GetTransform()->AdoptChild(child);
        }
    }
    return go;
}

// Documents come from code as well as through JsonReading; one nested without bound would take
// the recursive object builder, and every copy of its fields, off the end of the stack.
bool TooDeep(const json& doc, const std::string& docName) {
    if (!JsonReading::NestsDeeperThan(doc)) return false;
    Log::Error(docName + " is " + JsonReading::Why(JsonReading::Refusal::TooDeep) + "; skipped");
    return true;
}

std::vector<std::shared_ptr<SceneObject>> BuildAll(const json& doc, Reader& r) {
    std::vector<std::shared_ptr<SceneObject>> roots;
    std::vector<PendingFields> pending;
    // Has to come before Build, which calls itself once per level of children.
    if (TooDeep(doc, r.docName)) return roots;
    auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    if (!doc.is_object() || objects == doc.end() || !objects->is_array()) {
        Log::Error(r.docName + ": not a scene or template document (no \"objects\" array)");
        return roots;
    }
    for (auto& o : *objects)
        if (auto go = Build(o, r, pending, "")) roots.push_back(go);
    // By now every object of every root has its id recorded, so references may point forward or
    // across roots.
    for (auto& p : pending) r.ReadFields(*p.obj, p.fields, p.where);
    return roots;
}

void PlaceUnder(const std::shared_ptr<SceneObject>& go, Transform* parent, Scene* scene) {
    if (parent) {
        parent->AdoptChild(go);
    } else {
        scene->AddRoot(go);
    }
}

}  // namespace

// All roots are placed before any is activated, so a hook that runs during activation can already
// find the others in the scene. In a scene that is not yet activated no hooks are started here.
void Documents::LoadScene(const json& doc, Scene& scene, const std::string& docName) {
    Reader r(docName);
    auto roots = BuildAll(doc, r);
    std::vector<SceneObject*> placed;
    for (auto& go : roots) {
        scene.AddRoot(go);
        placed.push_back(go.get());
    }
    if (scene.IsActivated()) World::Get().ActivateBatch(placed);
}

json Documents::StoreScene(const Scene& scene) {
    Writer w;
    // Every root is numbered before the first is written, otherwise a reference from the first
    // root to the second would be dropped as leaving the document.
    for (SceneObject* root : scene.Roots()) w.Number(*root);
    json objects = json::array();
    for (SceneObject* root : scene.Roots()) objects.push_back(w.Object_(*root));
    return {{"objects", objects}};
}

SceneObject* Documents::LoadTemplate(const json& doc, const std::string& name) {
    Reader r(name);
    auto roots = BuildAll(doc, r);
    if (roots.empty()) return nullptr;
    if (roots.size() > 1) Log::Warning(name + ": a template keeps only its first root object");
    // The given name replaces the one in the document, since references to a template are stored
    // by its name.
    roots.front()->SetName(name);
    return World::Get().AddTemplate(roots.front());
}

json Documents::StoreObject(const SceneObject& root) {
    Writer w;
    w.Number(root);
    return {{"objects", json::array({w.Object_(root)})}};
}

// Works in passes over the whole batch: make and register every asset, then read fields, then run
// hooks. Registering first lets asset A name asset B even when B comes later in the list, and lets
// two assets name each other.
std::vector<DataAsset*> Documents::LoadAssets(const std::vector<std::pair<std::string, json>>& docs) {
    Reader r("assets");
    struct Made {
        // These point into docs, so they hold only for the duration of this call.
        DataAsset* asset;
        const json* fields;
        const std::string* docName;
    };
    std::vector<Made> made;
    for (auto& [docName, doc] : docs) {
        if (TooDeep(doc, docName)) continue;
        std::string type = doc.is_object() ? doc.value("type", std::string()) : std::string();
        const TypeInfo* info = TypeRegistry::Find(type);
        if (!info || !info->create || !info->IsA(DataAsset::StaticType())) {
            Log::Error(docName + ": unknown asset type '" + type + "'");
            continue;
        }
        r.docName = docName;
        r.ReportUnknownKeys(doc, {"type", "name", "fields"}, "asset");
        auto a = std::static_pointer_cast<DataAsset>(info->create());
        // An asset without a name is registered under its document's name, and references must
        // then use that.
        a->SetName(doc.value("name", docName));
        World::Get().AddAsset(a);
        auto f = doc.find("fields");
        made.push_back({a.get(), f == doc.end() ? nullptr : &*f, &docName});
    }
    std::vector<DataAsset*> out;
    for (auto& m : made) {
        // One reader serves all documents, so the name has to be switched back for each asset, or
        // errors would blame the last document made.
        r.docName = *m.docName;
        r.ReadFields(*m.asset, m.fields, m.asset->ToString());
    }
    // Creation hooks once every asset has its values.
    for (auto& m : made) {
        m.asset->RunCreationHooks();
        out.push_back(m.asset);
    }
    return out;
}

json Documents::StoreAsset(const DataAsset& asset) {
    // Nothing is numbered for an asset, so references to other assets go out by name, and one to
    // an ordinary scene object becomes null with a warning.
    Writer w;
    return {{"type", asset.GetType().fullName}, {"name", asset.GetName()}, {"fields", w.Fields(asset)}};
}

namespace {

// Copies a subtree object by object and then field by field, so that references inside it can
// be pointed at the copies.
class Cloner : public CloneMap {
public:
    std::unordered_map<const Object*, Object*> map;
    // The same pairs as map, but in the order they were made, which gives CopyFields and its
    // callbacks a fixed order that an unordered_map would not.
    std::vector<std::pair<const Object*, Object*>> pairs;

    // Anything not copied maps to itself. This is what leaves references to assets and outside
    // objects as they were while inner ones move to the copies.
    Object* Map(Object* o) const override {
        if (!o) return nullptr;
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    }

    std::shared_ptr<SceneObject> Copy(const SceneObject& src) {
        auto go = std::make_shared<SceneObject>();
        go->SetName(src.GetName());
        go->SetActive(src.IsActiveSelf());
        go->SetTag(src.Tag());
        go->SetLayer(src.Layer());
        Note(&src, go.get());
        for (auto& c : src.Components()) {
            if (!c->IsAlive()) continue;
            // The transform is among the components, so the copy gets the same transform class as
            // the source. It must be attached before the children below are adopted.
            auto made = std::static_pointer_cast<Component>(c->GetType().create());
            go->AttachComponent(made, false);
            if (auto* b = dynamic_cast<const LifecycleComponent*>(c.get())) static_cast<LifecycleComponent*>(made.get())->SetEnabled(b->Enabled());
            Note(c.get(), made.get());
        }
        for (auto& child : src.GetTransform()->ChildObjects())
            if (child->IsAlive()) go->GetTransform()->AdoptChild(Copy(*child));
        return go;
    }

    // Call only after Copy has finished the whole subtree: a target not yet in map would count as
    // outside, and the clone would then refer to the original.
    void CopyFields() {
        for (auto& [from, to] : pairs) {
            if (auto* cb = dynamic_cast<const IDocumentCallbacks*>(from))
                const_cast<IDocumentCallbacks*>(cb)->BeforeWrite();
            for (const FieldInfo* f : from->GetType().AllFields()) f->copy(*from, *to, *this);
            if (auto* cb = dynamic_cast<IDocumentCallbacks*>(to)) {
                try {
                    cb->AfterRead();
                } catch (const std::exception& e) {
                    Log::Error("clone of " + from->ToString() + " after copy: " + e.what());
                }
            }
        }
    }

private:
    void Note(const Object* from, Object* to) {
        map[from] = to;
        pairs.emplace_back(from, to);
    }
};

}  // namespace

SceneObject* Documents::Instantiate(const SceneObject& original, Transform* parent) {
    if (!original.IsAlive()) return nullptr;
    Cloner cloner;
    auto go = cloner.Copy(original);
    cloner.CopyFields();
    go->SetName(original.GetName() + "(Clone)");
    // The parent or scene takes shared ownership here, so the raw pointer returned below outlives
    // the local one.
    PlaceUnder(go, parent, World::Get().CreationScene());
    // Tested after placing, because a parent decides too: an active copy under an inactive parent
    // is not active in the tree, and gets no activation now.
    if (go->IsActiveInTree()) World::Get().OnBecameActive(go.get());
    return go.get();
}

}  // namespace engine
