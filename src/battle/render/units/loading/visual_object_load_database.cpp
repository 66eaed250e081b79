/*
 * Keeps the running loads under a key of config id and system version, and for each waiting entity
 * the load and the copy it waits for. AddRequest starts a load, LinkRequestToEntity points
 * entities at its copies, and GetLoadedVisuals is polled to hand out what has arrived.
 */
#include "battle/render/units/loading/visual_object_load_database.h"

#include "core/content/content_extensions.h"
#include "platform/base/log.h"

namespace Orvane::Battle {

bool VisualObjectLoadRequest::TryGetResults(const std::vector<Handle<SceneObject>>*& objects) const {
    if (!operation.IsCompleted()) {
        return false;
    }
    // Points into the task's own result, so it is good only while the request is kept;
    // GetLoadedVisuals therefore copies the handle out. When the load is not done, the caller's
    // pointer is left as it was.
    objects = &operation.Result();
    return true;
}

void VisualObjectLoadDatabase::AddRequest(int configId, std::uint32_t systemVersion, const AssetReference& blueprint,
                                          int count) {
    // The version takes the upper 32 bits: id 5 with version 2 packs to 8589934597.
    const RequestId id{configId, systemVersion};
    loadRequests.Add(id.Packed(), VisualObjectLoadRequest(Core::ContentExtensions::InstantiateObjectsWithGCAsync(
                                      blueprint, SceneParent(), count, true)));
}

void VisualObjectLoadDatabase::LinkRequestToEntity(int configId, std::uint32_t systemVersion, Ecs::Entity entity,
                                                   int arrayIndex) {
    // The index must lie below the count of the request. One beyond it makes at() throw later, and
    // the entity is then dropped as if its load had failed.
    index.Add(entity, {{configId, systemVersion}, static_cast<std::int16_t>(arrayIndex)});
}

const std::vector<VisualObjectLoadDatabase::LoadResult>& VisualObjectLoadDatabase::GetLoadedVisuals() {
    loadResults.clear();
    std::vector<Ecs::Entity> failed;
    for (const auto& [entity, id] : index) {
        const std::vector<Handle<SceneObject>>* objects = nullptr;
        try {
            if (loadRequests.At(id.Request.Packed()).TryGetResults(objects)) {
                loadResults.push_back({entity, objects->at(static_cast<std::size_t>(id.ArrayIndex))});
            }
        } catch (const std::exception& error) {
            // Those who wait for a load that failed stay without a visual; the others go on.
            Log::Error("The visual of {0} could not be loaded: {1}", entity.ToString(), error.what());
            failed.push_back(entity);
        }
    }
    // Links are removed only after the walk, because the loop above is still going through the
    // same map.
    for (const LoadResult& result : loadResults) {
        index.Remove(result.Entity);
    }
    for (const Ecs::Entity entity : failed) {
        index.Remove(entity);
    }
    // One load can serve several entities, so requests are dropped together, once nobody waits.
    // Until then a finished request still holds its key.
    if (IsEmpty()) {
        loadRequests.Clear();
    }
    return loadResults;
}

} // namespace Orvane::Battle
