/*
 * Walks the sprite drawers found under the component's object, either logging their layer names or
 * giving them the configured one. Both methods are registered with the type by name.
 */
#include "foundation/core/SortingLayerHelper.h"

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/world/SpriteDrawer.h"

RINGLET_DEFINE_TYPE(SortingLayerHelper, "SortingLayerHelper") {
    type.Field("_sortingLayerName", &SortingLayerHelper::_sortingLayerName)
        .Method("GetLayer", &SortingLayerHelper::GetLayer)
        .Method("SetLayer", &SortingLayerHelper::SetLayer);
}

void SortingLayerHelper::GetLayer() {
    for (engine::SpriteDrawer* drawer : FindAllInChildren<engine::SpriteDrawer>())
        engine::Log::Info(drawer->SortingLayerName(), drawer);
}

// The name is passed on unchecked, even when it is empty.
void SortingLayerHelper::SetLayer() {
    for (engine::SpriteDrawer* drawer : FindAllInChildren<engine::SpriteDrawer>())
        drawer->SetSortingLayerName(_sortingLayerName);
}
