/*
 * Pools effect objects by kind. Creation fills _mapper with inactive copies made from the _effects
 * list, and PlayEffect then takes an inactive copy, places and activates it, and may start a
 * routine that deactivates it later. A copy counts as idle simply when it is not active itself, so
 * hiding it by any route returns it to the pool.
 */
#include "foundation/core/EffectManager.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/Documents.h"

RINGLET_DEFINE_TYPE(EffectManager, "EffectManager") { type.Field("_effects", &EffectManager::_effects); }

namespace {

std::string KindName(TypeEffect type) { return engine::NameOf(type); }

}  // namespace

void EffectManager::OnCreate() {
    Super::OnCreate();
    if (I() != this) return;  // a duplicate on its way out makes nothing
    MakeCopies();
}

void EffectManager::OnEdited() {
    Super::OnEdited();
    // The name is overwritten from the kind on each edit, so a name typed by hand does not last.
    for (EffectObject& effect : _effects) effect.Name = KindName(effect.Type);
}

void EffectManager::MakeCopies() {
    if (_effects.empty()) {
        engine::Log::Warning("EffectManager: no effect kinds are listed, so no copies are made", this);
        return;
    }
    std::set<TypeEffect> seen;
    for (const EffectObject& effect : _effects) {
        if (!seen.insert(effect.Type).second) {
            // Two templates under one kind would make the kind's copies differ by chance.
            engine::Log::Warning("EffectManager: the effect kind " + KindName(effect.Type) +
                                     " is listed more than once; only its first entry makes copies",
                                 this);
            continue;
        }
        // The kind gets its entry before the template is checked. A kind with no template or a
        // CountInit of 0 is therefore listed but empty: PlayEffect warns about it, while
        // HideEffectOne accepts it silently.
        auto& copies = _mapper[effect.Type];
        if (!effect.Obj) {
            engine::Log::Warning("EffectManager: the effect kind " + KindName(effect.Type) + " has no template", this);
            continue;
        }
        for (int i = 0; i < effect.CountInit; ++i) {
            engine::SceneObject* copy = engine::Documents::Instantiate(*effect.Obj, GetTransform());
            if (!copy) continue;
            copies.emplace_back(copy);
            copy->SetActive(false);
        }
    }
}

engine::SceneObject* EffectManager::PlayEffect(TypeEffect type, engine::Vector3 pos, float time) {
    auto found = _mapper.find(type);
    if (found == _mapper.end() || found->second.empty()) {
        engine::Log::Warning("EffectManager: the effect kind " + KindName(type) + " has no copies to play", this);
        return nullptr;
    }
    auto& copies = found->second;
    engine::SceneObject* effect = nullptr;
    for (const auto& copy : copies) {
        // The reference is tested first because a copy may have been destroyed since it was made.
        if (copy && !copy->IsActiveSelf()) {
            effect = copy.Get();
            break;
        }
    }
    if (effect) {
        // Moving before activating keeps the copy from appearing at the place of its last play.
        effect->GetTransform()->SetPosition(pos);
        effect->SetActive(true);
    } else {
        engine::Log::Warning("PLEASE ADD MORE POOL: " + KindName(type), this);
        engine::SceneObject* original = nullptr;
        // Growth clones a surviving copy and not the template. No idle copy was found, so this one
        // is active, and the clone needs no activation of its own.
        for (const auto& copy : copies)
            if (copy) {
                original = copy.Get();
                break;
            }
        if (!original) {
            engine::Log::Warning("EffectManager: every copy of the effect kind " + KindName(type) +
                                     " was destroyed, so there is none to copy",
                                 this);
            return nullptr;
        }
        effect = engine::Documents::Instantiate(*original, GetTransform());
        if (!effect) return nullptr;
        effect->GetTransform()->SetPosition(pos);
        copies.emplace_back(effect);
    }
    const int id = effect->GetInstanceID();
    // This comes before the test of time, so that an untimed replay also drops the old hide. A
    // copy played for 1 s, hidden at 0.5 s and replayed with time 0 would otherwise vanish at 1 s.
    if (auto pending = _pendingHides.find(id); pending != _pendingHides.end()) {
        StopRoutine(pending->second);
        _pendingHides.erase(pending);
    }
    if (time != 0) _pendingHides[id] = StartRoutine(HideAfter(effect, time));
    return effect;
}

// The routine holds a Ref and not a raw pointer, since the copy may be destroyed during the wait;
// it is tested again afterwards.
engine::Routine EffectManager::HideAfter(engine::Ref<engine::SceneObject> effect, float time) {
    co_await engine::WaitGameSeconds(time);
    if (effect) {
        // The routine is about to end, so its handle is removed and a later play does not try to
        // stop it.
        _pendingHides.erase(effect->GetInstanceID());
        effect->SetActive(false);
    }
}

void EffectManager::HideEffectOne(TypeEffect type) {
    auto found = _mapper.find(type);
    if (found == _mapper.end()) {
        engine::Log::Warning("EffectManager: the effect kind " + KindName(type) + " is not listed", this);
        return;
    }
    // Timers of the hidden copies keep running. They do no harm to an idle copy, and PlayEffect
    // cancels the old one when it reuses the copy.
    for (const auto& copy : found->second)
        if (copy && copy->IsActiveSelf()) copy->SetActive(false);
}

void EffectManager::HideEffectAll() {
    // A kind listed twice is visited twice, which changes nothing the second time.
    for (const EffectObject& effect : _effects) {
        auto found = _mapper.find(effect.Type);
        if (found == _mapper.end()) continue;
        for (const auto& copy : found->second)
            if (copy) copy->SetActive(false);
    }
}

std::vector<engine::SceneObject*> EffectManager::CopiesOf(TypeEffect type) const {
    std::vector<engine::SceneObject*> out;
    auto found = _mapper.find(type);
    if (found == _mapper.end()) return out;
    // Destroyed copies are left out, so the result can be shorter than the stored list.
    for (const auto& copy : found->second)
        if (copy) out.push_back(copy.Get());
    return out;
}
