/*
 * Registers the scene description types and their serialized fields, so that asset documents can
 * name a type and set its fields by the strings given here.
 */
#include "foundation/scenes/GameSceneSO.h"

RINGLET_DEFINE_TYPE(GameSceneSO, "GameSceneSO") {
    type.Field("sceneType", &GameSceneSO::sceneType);
    type.Field("sceneReference", &GameSceneSO::sceneReference);
    type.Field("musicTrack", &GameSceneSO::musicTrack);
}
RINGLET_DEFINE_TYPE(GameplaySO, "GameplaySO") {}
RINGLET_DEFINE_TYPE(MenuSO, "MenuSO") {}
RINGLET_DEFINE_TYPE(PersistentManagersSO, "PersistentManagersSO") {}
RINGLET_DEFINE_TYPE(LocationSO, "LocationSO") { type.Field("Name", &LocationSO::Name); }
