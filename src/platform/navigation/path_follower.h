#pragma once

#include "platform/ecs/buffer.h"
#include "platform/navigation/crowd_components.h"
#include "platform/navigation/mesh_query.h"

namespace Orvane::Navigation {

// Where an agent should head in this frame.
struct Course {
    // Of length 1, or zero when there is nowhere to go.
    Vector2 Direction;
    float RemainingDistance = 0;
    // Whether the way ends where the agent was sent, so that getting there is arriving.
    bool LeadsToDestination = true;
};

// Keeps the paths of agents up to date at little cost: a path is dragged along with its ends and searched for again
// only when that fails, and only so many times a frame.
class PathFollower {
public:
    void BeginFrame(Mesh& currentMesh, float frameDeltaTime);

    // Finds the agent on the mesh again if it was put elsewhere or the mesh has changed. Returns where it stands.
    Vector3 Locate(const Vector3& position, CrowdPath& path, Ecs::Buffer<CrowdPathNode>& nodes) const;

    Course SetCourse(const Vector3& position, const CrowdBody& body, CrowdPath& path,
                     Ecs::Buffer<CrowdPathNode>& nodes);

    // Moves a located agent as far as the mesh allows. Returns where it stands.
    Vector3 Move(const Vector3& target, CrowdPath& path, Ecs::Buffer<CrowdPathNode>& nodes);

    MeshQuery QueryFor(const CrowdPath& path) const { return MeshQuery(*mesh, path.AreaMask); }

private:
    MeshLocation Map(const Vector3& position, const CrowdPath& path) const;
    bool KeepUpWith(const Vector3& destination, CrowdPath& path);
    void Search(const Vector3& destination, CrowdPath& path);
    Course FollowCorridor(const CrowdPath& path);
    void Load(const Ecs::Buffer<CrowdPathNode>& nodes);
    void Save(Ecs::Buffer<CrowdPathNode>& nodes) const;

    Mesh* mesh = nullptr;
    float deltaTime = 0;
    int searchesLeft = 0;
    Corridor corridor;
};

} // namespace Orvane::Navigation
