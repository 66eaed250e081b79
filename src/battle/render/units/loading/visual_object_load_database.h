#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/async/task.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/content/asset_reference.h"
#include "platform/ecs/entity.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

// The copies of one blueprint that one load makes.
class VisualObjectLoadRequest {
public:
    explicit VisualObjectLoadRequest(Task<std::vector<Handle<SceneObject>>> operation)
        : operation(std::move(operation)) {}

    // False while it loads; throws what the load failed with.
    bool TryGetResults(const std::vector<Handle<SceneObject>>*& objects) const;

private:
    Task<std::vector<Handle<SceneObject>>> operation;
};

// The battle's one queue of visuals that are being loaded, and who waits for which copy.
class VisualObjectLoadDatabase final : public virtual Object {
public:
    struct RequestId {
        int Id = 0;
        std::uint32_t Version = 0;

        std::uint64_t Packed() const { return static_cast<std::uint32_t>(Id) | std::uint64_t(Version) << 32; }
        bool operator==(const RequestId&) const = default;
    };

    struct IndexId {
        RequestId Request;
        std::int16_t ArrayIndex = 0;

        bool operator==(const IndexId&) const = default;
    };

    struct LoadResult {
        Ecs::Entity Entity;
        Handle<SceneObject> Visual;
    };

    // Starts loading `count` copies, switched off and without a parent. A second request of one key throws.
    void AddRequest(int configId, std::uint32_t systemVersion, const AssetReference& blueprint, int count);
    // The entity takes the copy at `index`. An entity waits for one visual at a time.
    void LinkRequestToEntity(int configId, std::uint32_t systemVersion, Ecs::Entity entity, int index);

    bool IsEmpty() const { return index.Count() == 0; }
    // What has come for the waiting entities, who then wait no more. Good until the next call.
    const std::vector<LoadResult>& GetLoadedVisuals();

private:
    OrderedMap<Ecs::Entity, IndexId> index;
    OrderedMap<std::uint64_t, VisualObjectLoadRequest> loadRequests;
    std::vector<LoadResult> loadResults;
};

} // namespace Orvane::Battle
