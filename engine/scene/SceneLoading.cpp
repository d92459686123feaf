/*
 * Queues scene loads and unloads and carries them out in Tick, which a frame hook runs in the
 * Scenes phase. A load passes through three stages there: it counts frames, then builds its scene
 * unactivated, then activates it in a later tick once that is allowed. World owns the scenes
 * themselves; this code holds the requests, the build list and the activation event. Callers get a
 * shared operation that shows progress and completion, and failed requests return one that is
 * already complete.
 */
#include "engine/scene/SceneLoading.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/LazyFrameHook.h"
#include "engine/object/World.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    BuildList::Builder builder;
};

// A static inside a function is made on first use, so scenes can be added even while other statics
// are still being initialised.
std::vector<Entry>& Build() {
    static std::vector<Entry> entries;
    return entries;
}

struct Load {
    std::shared_ptr<SceneOperation> op;
    std::string name;
    int buildIndex;
    SceneLoadMode mode;
    int framesDone = 0;
    // Null until the scene is built; Tick uses this to tell a load that is still counting frames
    // from one waiting to activate.
    Scene* scene = nullptr;
    bool unload = false;
    // A handle rather than a pointer, so a scene that went away before the tick is simply not
    // found.
    int unloadHandle = 0;
};

struct ManagerState {
    std::vector<Load> pending;
    int loadFrames = 3;
    Event<void(SceneHandle)> activated;
};

ManagerState& S() {
    static ManagerState s;
    return s;
}

void Tick();

LazyFrameHook& Hook() {
    static LazyFrameHook hook(FramePhase::Scenes, &Tick);
    return hook;
}

// Made while the program starts, so that its boot hook is in place before any engine boot
// (and is never added while a boot runs the hooks).
[[maybe_unused]] const bool kHookReady = (Hook(), true);

// The reset callback is registered only once, by the static's initialiser, while the frame hook is
// ensured again on every request.
void EnsureHook() {
    static bool registered = [] {
        StaticReset::Register([] { SceneLoading::Reset(); });
        return true;
    }();
    (void)registered;
    Hook().Ensure();
}

// The old scenes go first, so their objects are gone before the new scene's creation hooks run.
// Listeners are told last, when the scene is activated and, for a single load, already the active
// one.
void Activate(Load& l) {
    if (l.mode == SceneLoadMode::Single) {
        // A single load replaces the scenes that are in play; a scene still on its way in (built
        // but not yet activated, such as an additive load asked for in the same frame) is not
        // one of them, and its pending load still holds it.
        for (Scene* s : World::Get().LoadedScenes())
            if (s != l.scene && s->IsActivated()) World::Get().UnloadScene(s);
    }
    World::Get().ActivateScene(l.scene);
    if (l.mode == SceneLoadMode::Single) World::Get().SetActiveScene(l.scene);
    S().activated.Invoke(SceneHandle{l.scene->GetHandle()});
}

// Handles each request queued before this tick once. The queue is moved out first because hooks,
// builders and completion handlers may request more loads while the loop runs, which would
// otherwise change the vector being walked.
void Tick() {
    auto& pending = S().pending;
    std::vector<Load> keep;
    auto batch = std::move(pending);
    pending.clear();
    for (auto& l : batch) {
        if (l.unload) {
            if (Scene* s = World::Get().FindScene(l.unloadHandle)) World::Get().UnloadScene(s);
            // Completed even if the scene was already gone, so nobody waits for it forever.
            l.op->Complete();
            continue;
        }
        if (!l.scene) {
            // With 3 load frames, the first tick gives about 0.3 and the second about 0.6; the
            // third builds the scene and sets 0.9, and the fourth is the earliest that can
            // activate it.
            if (++l.framesDone < S().loadFrames) {
                l.op->SetProgress(0.9f * static_cast<float>(l.framesDone) / static_cast<float>(S().loadFrames));
                keep.push_back(std::move(l));
                continue;
            }
            // Loaded: the objects exist but stay inactive until the scene activates.
            l.scene = World::Get().CreateScene(l.name, l.buildIndex, false);
            if (auto* b = BuildList::Find(l.name)) {
                const auto& builder = *b;
                Scene* s = l.scene;
                // Lets objects made by the builder land in this scene rather than in the active
                // one; cleared afterwards so that later creations do not.
                World::Get().SetCreationScene(s);
                World::Guard(nullptr, "scene build", [&builder, s] { builder(*s); });
                World::Get().SetCreationScene(nullptr);
            }
            l.op->SetProgress(0.9f);
            keep.push_back(std::move(l));
            continue;
        }
        // Checked only after the scene is built, so holding activation back does not delay the
        // build.
        if (!l.op->ActivationAllowed()) {
            keep.push_back(std::move(l));
            continue;
        }
        Activate(l);
        l.op->Complete();
    }
    // New requests go behind the kept ones, so loads are still handled in the order they were
    // asked for.
    for (auto& l : pending) keep.push_back(std::move(l));  // requested while ticking
    pending = std::move(keep);
}

// An operation that is already complete instead of null, so callers can wait on it or add handlers
// without a special case.
std::shared_ptr<SceneOperation> Failed() {
    auto op = std::make_shared<SceneOperation>();
    op->Complete();
    return op;
}

}  // namespace

void BuildList::Add(const std::string& name, Builder builder) {
    for (auto& e : Build())
        if (e.name == name) {
            // Adding a known name replaces its builder but keeps its position, so build indices do
            // not shift.
            e.builder = std::move(builder);
            return;
        }
    Build().push_back({name, std::move(builder)});
}
bool BuildList::MoveToFront(const std::string& name) {
    auto& entries = Build();
    auto it = std::find_if(entries.begin(), entries.end(), [&name](const Entry& e) { return e.name == name; });
    if (it == entries.end()) return false;
    // Rotating just the range up to the found entry moves it to the front and shifts the ones
    // before it back by one: Init, Managers, Game with Game chosen becomes Game, Init, Managers.
    std::rotate(entries.begin(), it, it + 1);
    return true;
}
void BuildList::Clear() { Build().clear(); }
int BuildList::IndexOf(const std::string& name) {
    for (std::size_t i = 0; i < Build().size(); ++i)
        if (Build()[i].name == name) return static_cast<int>(i);
    return -1;
}
std::string BuildList::NameAt(int index) {
    return index >= 0 && index < Count() ? Build()[static_cast<std::size_t>(index)].name : "";
}
int BuildList::Count() { return static_cast<int>(Build().size()); }
// The pointer leads into the list's own storage, so use it before the list is changed again.
const BuildList::Builder* BuildList::Find(const std::string& name) {
    for (auto& e : Build())
        if (e.name == name) return &e.builder;
    return nullptr;
}

// Only queues the request; nothing is created before a tick. The build index is fixed here, so
// reordering the build list later does not change the index the scene will carry.
std::shared_ptr<SceneOperation> SceneLoading::LoadAsync(const std::string& name, SceneLoadMode mode) {
    EnsureHook();
    int index = BuildList::IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings or the AssetBundle "
                   "has not been loaded.");
        return Failed();
    }
    Load l{std::make_shared<SceneOperation>(), name, index, mode};
    auto op = l.op;
    S().pending.push_back(std::move(l));
    return op;
}

std::shared_ptr<SceneOperation> SceneLoading::LoadAsync(int buildIndex, SceneLoadMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildList::Count()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings.");
        return Failed();
    }
    return LoadAsync(BuildList::NameAt(buildIndex), mode);
}

void SceneLoading::LoadScene(const std::string& name, SceneLoadMode mode) {
    int frames = S().loadFrames;
    S().loadFrames = 1;
    LoadAsync(name, mode);
    S().loadFrames = frames;
    if (!S().pending.empty()) S().pending.back().framesDone = 0;
}

// Shared by both UnloadAsync forms. The scene stays loaded until the next tick, and a null scene
// is a warning rather than an error.
static std::shared_ptr<SceneOperation> Unload(Scene* s, const std::string& what) {
    EnsureHook();
    if (!s) {
        Log::Warning("Scene to unload is invalid: " + what);
        return Failed();
    }
    Load l{std::make_shared<SceneOperation>(), s->GetName(), s->BuildIndex(), SceneLoadMode::Additive};
    l.unload = true;
    l.unloadHandle = s->GetHandle();
    auto op = l.op;
    S().pending.push_back(std::move(l));
    return op;
}

std::shared_ptr<SceneOperation> SceneLoading::UnloadAsync(const std::string& name) {
    return Unload(World::Get().FindSceneByName(name), name);
}

std::shared_ptr<SceneOperation> SceneLoading::UnloadAsync(int buildIndex) {
    // Several loaded scenes may share a build index; the one created first is unloaded.
    for (Scene* s : World::Get().LoadedScenes())
        if (s->BuildIndex() == buildIndex) return Unload(s, std::to_string(buildIndex));
    return Unload(nullptr, std::to_string(buildIndex));
}

SceneHandle SceneLoading::GetSceneByName(const std::string& name) {
    Scene* s = World::Get().FindSceneByName(name);
    // A scene is found as soon as it is built, even before activation; handle 0 means there is
    // none.
    return SceneHandle{s ? s->GetHandle() : 0};
}

// Never without a scene: World creates an empty one named "Untitled" if none is active.
SceneHandle SceneLoading::GetActiveScene() { return SceneHandle{World::Get().ActiveScene()->GetHandle()}; }

bool SceneLoading::SetActiveScene(SceneHandle scene) { return World::Get().SetActiveScene(scene.Get()); }

int SceneLoading::SceneCount() { return static_cast<int>(World::Get().LoadedScenes().size()); }

void SceneLoading::SetLoadFrames(int frames) { S().loadFrames = std::max(1, frames); }

Event<void(SceneHandle)>& SceneLoading::SceneActivated() { return S().activated; }

// Pending operations are dropped without being completed, so their handlers do not run. The build
// list is left alone.
void SceneLoading::Reset() {
    S().pending.clear();
    S().loadFrames = 3;
    S().activated.Clear();
}

}  // namespace engine
