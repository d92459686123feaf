#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Documents.h"
#include "engine/object/Scene.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"

// Scene documents for tests of designer-placed components: objects are loaded as a scene would
// load them, with their field tables, and designer events wired to an EventNotes component.
namespace scenedoc {

// Notes the wired calls it hears, by method name, in the order they came.
class EventNotes : public engine::Script {
    RINGLET_TEMPLATE_TYPE(EventNotes, engine::Script, "Testkit.EventNotes") {
        type.Method("First", &EventNotes::First).Method("Second", &EventNotes::Second);
    }

public:
    void First() { heard.push_back("First"); }
    void Second() { heard.push_back("Second"); }
    // How often `method` was heard since the last Clear.
    int Count(const std::string& method) const {
        int n = 0;
        for (const auto& h : heard) n += h == method;
        return n;
    }
    std::vector<std::string> heard;
};

inline nlohmann::json RefTo(int id) { return {{"ref", id}}; }
inline nlohmann::json AssetNamed(const std::string& name) { return {{"asset", name}}; }

// A designer event wired to `method` of the EventNotes component with id `notesId`.
inline nlohmann::json Wired(int notesId, const char* method) {
    return {{"wiredCalls", nlohmann::json::array({{{"target", RefTo(notesId)}, {"methodName", method}}})}};
}

// An object carrying only an EventNotes component.
inline nlohmann::json NotesObject(int objectId, int notesId) {
    return {{"name", "Notes"},
            {"id", objectId},
            {"components", nlohmann::json::array({{{"type", "Testkit.EventNotes"}, {"id", notesId}}})}};
}

// Loads the objects into the active scene; their creation and enable hooks run here.
inline void Load(const nlohmann::json& objects, const std::string& docName = "toolbox") {
    EventNotes::StaticType();
    engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), docName);
}

}  // namespace scenedoc
