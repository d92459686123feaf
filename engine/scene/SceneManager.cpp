/*
 * Loads and unloads scenes over several frames. BuildSettings keeps a list of named builders whose
 * positions are the build indices; a request is checked against that list or the World, then
 * queued as a Load. Tick, hooked into the frame's Scenes phase, moves the queue on: a load is
 * counted for some ticks, built inactive, and activated once its operation allows it, while an
 * unload is carried out at the next tick. Requests call EnsureHook first, since without the hook
 * the queue would stand still.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/FrameHooks.h"
#include "engine/object/World.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    BuildSettings::Builder builder;
};

std::vector<Entry>& Build() {
    static std::vector<Entry> entries;
    return entries;
}

// One queued request. The scene stays null until it is built, which is how Tick tells a load still
// counting frames from one waiting for activation. An unload keeps the handle and not the pointer,
// because the scene may be gone before its turn comes.
struct Load {
    std::shared_ptr<AsyncOperation> op;
    std::string name;
    int buildIndex;
    LoadSceneMode mode;
    int framesDone = 0;
    Scene* scene = nullptr;
    bool unload = false;
    int unloadHandle = 0;
};

struct ManagerState {
    std::vector<Load> pending;
    int loadFrames = 3;
    int hook = 0;
    Event<void(SceneHandle)> activated;
};

ManagerState& S() {
    static ManagerState s;
    return s;
}

void Tick();

void EnsureHook() {
    // A local static is initialised once, so the reset is registered a single time however many
    // requests come through here.
    static bool registered = [] {
        StaticReset::Register([] { SceneManager::Reset(); });
        return true;
    }();
    (void)registered;
    // Zero means no hook yet. The Contains check also covers an id that the frame hooks no longer
    // know, so Tick is added again.
    if (!S().hook || !FrameHooks::Contains(S().hook)) S().hook = FrameHooks::Add(FramePhase::Scenes, Tick);
}

// In Single mode the other scenes go before the new one wakes, so its first hooks don't run beside
// the old objects. Listeners are told last, when the scene is active; an additive load leaves the
// choice of active scene alone.
void Activate(Load& l) {
    if (l.mode == LoadSceneMode::Single) {
        for (Scene* s : World::Get().LoadedScenes())
            if (s != l.scene) World::Get().UnloadScene(s);
    }
    World::Get().ActivateScene(l.scene);
    if (l.mode == LoadSceneMode::Single) World::Get().SetActiveScene(l.scene);
    S().activated.Invoke(SceneHandle{l.scene->handle()});
}

void Tick() {
    auto& pending = S().pending;
    std::vector<Load> keep;
    // The queue is moved out first because builders, hooks and completion handlers may request
    // scenes: those land in the emptied list without disturbing this loop, and are first handled
    // at the next tick.
    auto batch = std::move(pending);
    pending.clear();
    for (auto& l : batch) {
        if (l.unload) {
            // A scene that is already gone is skipped, yet the operation still completes, so
            // nobody waits on it forever.
            if (Scene* s = World::Get().FindScene(l.unloadHandle)) World::Get().UnloadScene(s);
            l.op->Complete();
            continue;
        }
        if (!l.scene) {
            // With 3 load frames the first two ticks report 0.3 and 0.6, the third builds the
            // scene and reports 0.9, and the fourth is the earliest that can activate it.
            if (++l.framesDone < S().loadFrames) {
                l.op->SetProgress(0.9f * static_cast<float>(l.framesDone) / static_cast<float>(S().loadFrames));
                keep.push_back(std::move(l));
                continue;
            }
            // Loaded: the objects exist but stay inactive until the scene activates.
            l.scene = World::Get().CreateScene(l.name, l.buildIndex, false);
            if (auto* b = BuildSettings::Find(l.name)) {
                const auto& builder = *b;
                Scene* s = l.scene;
                // Objects the builder creates go to this scene only while it is the creation
                // scene. The guard stops a throwing builder, so the line that clears the setting
                // is still reached.
                World::Get().SetCreationScene(s);
                World::Guard(nullptr, "scene build", [&builder, s] { builder(*s); });
                World::Get().SetCreationScene(nullptr);
            }
            l.op->SetProgress(0.9f);
            keep.push_back(std::move(l));
            continue;
        }
        if (!l.op->allowSceneActivation()) {
            keep.push_back(std::move(l));
            continue;
        }
        Activate(l);
        // Completed after activation, so a completion handler finds the scene already active.
        l.op->Complete();
    }
    for (auto& l : pending) keep.push_back(std::move(l));  // requested while ticking
    pending = std::move(keep);
}

// An operation that is done from the start: callers get an object to query even when the request
// was refused, never null.
std::shared_ptr<AsyncOperation> Failed() {
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

}  // namespace

// A known name gets its builder replaced in place, so indices hold: after Init, Managers, Game,
// adding Managers again leaves it at 1.
void BuildSettings::Add(const std::string& name, Builder builder) {
    for (auto& e : Build())
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    Build().push_back({name, std::move(builder)});
}
void BuildSettings::Clear() { Build().clear(); }
int BuildSettings::IndexOf(const std::string& name) {
    for (std::size_t i = 0; i < Build().size(); ++i)
        if (Build()[i].name == name) return static_cast<int>(i);
    return -1;
}
std::string BuildSettings::NameAt(int index) {
    return index >= 0 && index < Count() ? Build()[static_cast<std::size_t>(index)].name : "";
}
int BuildSettings::Count() { return static_cast<int>(Build().size()); }
// The pointer leads into the list itself; adding a new name or clearing the list can invalidate
// it, so look it up at each use and don't keep it.
const BuildSettings::Builder* BuildSettings::Find(const std::string& name) {
    for (auto& e : Build())
        if (e.name == name) return &e.builder;
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    EnsureHook();
    int index = BuildSettings::IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings or the AssetBundle "
                   "has not been loaded.");
        return Failed();
    }
    Load l{std::make_shared<AsyncOperation>(), name, index, mode};
    // Copied before the move below, which leaves the operation pointer in the request empty.
    auto op = l.op;
    S().pending.push_back(std::move(l));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildSettings::Count()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings.");
        return Failed();
    }
    // Names are unique in the list, so the lookup by name comes back to the same index.
    return LoadSceneAsync(BuildSettings::NameAt(buildIndex), mode);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int frames = S().loadFrames;
    S().loadFrames = 1;
    LoadSceneAsync(name, mode);
    S().loadFrames = frames;
    if (!S().pending.empty()) S().pending.back().framesDone = 0;
}

static std::shared_ptr<AsyncOperation> Unload(Scene* s, const std::string& what) {
    EnsureHook();
    if (!s) {
        Log::Warning("Scene to unload is invalid: " + what);
        return Failed();
    }
    Load l{std::make_shared<AsyncOperation>(), s->name(), s->buildIndex(), LoadSceneMode::Additive};
    l.unload = true;
    l.unloadHandle = s->handle();
    auto op = l.op;
    S().pending.push_back(std::move(l));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Unload(World::Get().FindSceneByName(name), name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // If several loaded scenes share the index, only the first one found is unloaded.
    for (Scene* s : World::Get().LoadedScenes())
        if (s->buildIndex() == buildIndex) return Unload(s, std::to_string(buildIndex));
    return Unload(nullptr, std::to_string(buildIndex));
}

SceneHandle SceneManager::GetSceneByName(const std::string& name) {
    Scene* s = World::Get().FindSceneByName(name);
    return SceneHandle{s ? s->handle() : 0};
}

SceneHandle SceneManager::GetActiveScene() { return SceneHandle{World::Get().ActiveScene()->handle()}; }

bool SceneManager::SetActiveScene(SceneHandle scene) { return World::Get().SetActiveScene(scene.Get()); }

int SceneManager::sceneCount() { return static_cast<int>(World::Get().LoadedScenes().size()); }

// Values below 1 count as 1. Tick reads the number anew each time, so a change also affects loads
// already under way.
void SceneManager::SetLoadFrames(int frames) { S().loadFrames = std::max(1, frames); }

Event<void(SceneHandle)>& SceneManager::SceneActivated() { return S().activated; }

// Dropped requests are not completed: an operation a caller still holds stays as it was. Clearing
// the hook id makes the next request add Tick again.
void SceneManager::Reset() {
    S().pending.clear();
    S().loadFrames = 3;
    S().hook = 0;
    S().activated.Clear();
}

}  // namespace engine
