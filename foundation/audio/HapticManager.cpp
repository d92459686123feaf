/*
 * Passes a haptic preset on to the device if the save record allows it, reading the switch on each
 * call so that a change counts at once.
 */
#include "foundation/audio/HapticManager.h"

#include "engine/core/Log.h"
#include "foundation/persistence/DataManager.h"

RINGLET_DEFINE_TYPE(HapticManager, "HapticManager") {}

void HapticManager::PlayHaptic(engine::HapticPreset type) {
    DataManager* data = DataManager::I();
    if (!data) {
        engine::Log::Warning("HapticManager: there is no save record to read the haptic switch from", this);
        return;
    }
    if (data->SaveData().IsHaptic) engine::Haptics::PlayPreset(type);
}
