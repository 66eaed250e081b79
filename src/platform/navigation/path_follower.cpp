/*
 * Steers agents along corridors that each keeps in its own node buffer. BeginFrame comes first, as
 * it sets the mesh and renews the budget of searches. For an agent, Locate brings its place on the
 * mesh up to date, SetCourse mends or searches its path and gives a heading, and Move slides it
 * over the mesh. The last two work on one shared corridor, which Load fills from the agent's
 * buffer and Save writes back.
 */
#include "platform/navigation/path_follower.h"

#include <array>

#include "platform/navigation/mesh.h"

namespace Orvane::Navigation {

namespace {

constexpr int SearchesPerFrame = 32;
// A destination that cannot be followed by dragging the path is searched for this often, unless it has gone far.
constexpr float SearchInterval = 0.25f;
constexpr float MaxGoalDrift = 2;

Course StraightAt(const Vector3& position, const Vector3& destination) {
    const Vector2 way = OnPlane(destination - position);
    return {Normalize(way), Length(way)};
}

} // namespace

void PathFollower::BeginFrame(Mesh& currentMesh, float frameDeltaTime) {
    mesh = &currentMesh;
    deltaTime = frameDeltaTime;
    searchesLeft = SearchesPerFrame;
}

// Nearly everything is on the mesh or right beside it, and a small box is much the cheaper to search.
MeshLocation PathFollower::Map(const Vector3& position, const CrowdPath& path) const {
    const MeshLocation near = QueryFor(path).NearestInBox(position, Min(path.MappingExtent, Vector3(0.5f)));
    return near ? near : QueryFor(path).NearestInBox(position, path.MappingExtent);
}

Vector3 PathFollower::Locate(const Vector3& position, CrowdPath& path, Ecs::Buffer<CrowdPathNode>& nodes) const {
    // Nothing has changed since the last call, so the path stays good.
    if (path.MeshRevision == mesh->Revision() && path.Location.Position == position) {
        return position;
    }
    // An agent that stood still while the mesh changed keeps its location if the polygon is still
    // valid. Its path is dropped all the same, since other polygons of it may be gone.
    if (path.Location.Position != position || !QueryFor(path).IsValid(path.Location.Polygon)) {
        const MeshLocation found = Map(position, path);
        // If nothing is found, the position is kept with polygon 0. The test above then spares an
        // agent that stays put another search until the mesh changes.
        path.Location = found ? found : MeshLocation{position};
    }
    path.MeshRevision = mesh->Revision();
    if (path.State != PathState::Invalid) {
        path.State = PathState::WaitingForNewPath;
    }
    nodes.Clear();
    return path.Location.Position;
}

Course PathFollower::SetCourse(const Vector3& position, const CrowdBody& body, CrowdPath& path,
                               Ecs::Buffer<CrowdPathNode>& nodes) {
    if (path.State == PathState::Invalid) {
        nodes.Clear();
        return StraightAt(position, body.Destination);
    }
    Load(nodes);
    path.SearchCooldown -= deltaTime;
    // Relies on the order of the PathState values. KeepUpWith is more than a test: it may drag the
    // end of the corridor along.
    if (path.State <= PathState::InProgress || (path.AutoRepath && !KeepUpWith(body.Destination, path))) {
        Search(body.Destination, path);
    }

    Course course;
    if (!corridor.empty()) {
        course = FollowCorridor(path);
        course.LeadsToDestination =
            path.State != PathState::FinishedPartialPath && (!path.AutoRepath || path.Goal == body.Destination);
    } else if (path.State == PathState::InProgress) {
        // The search has to wait for a later frame. Until then the agent keeps its present
        // direction, and getting near does not count as arriving.
        course = {Normalize(OnPlane(body.Velocity)), Distance(position, body.Destination), false};
    } else {
        course = StraightAt(position, body.Destination);
    }
    Save(nodes);
    return course;
}

// False when only a new search will do.
bool PathFollower::KeepUpWith(const Vector3& destination, CrowdPath& path) {
    if (destination == path.Goal) {
        return true;
    }
    // Measured from the goal last searched for, not from the one dragged along, so that small
    // steps add up: three of 0.8 in one direction make 2.4, and a new search is due.
    if (Distance(destination, path.SearchedGoal) > MaxGoalDrift) {
        return false;
    }
    if (path.State == PathState::FinishedFullPath || path.State == PathState::Finished) {
        path.State = PathState::FinishedFullPath;
        path.EndLocation = QueryFor(path).SlideEnd(path.EndLocation, destination, corridor);
        // The end slid all the way to the destination. If a wall stopped it, the goal stays as it
        // was, and SetCourse sees that the path does not lead to the destination.
        if (NearlyEqual(OnPlane(path.EndLocation.Position), OnPlane(destination))) {
            path.Goal = destination;
            return true;
        }
    }
    // Until the cooldown is over, the old path has to do.
    return path.SearchCooldown > 0;
}

void PathFollower::Search(const Vector3& destination, CrowdPath& path) {
    // Out of budget: an agent with a corridor goes on along it, and one without waits as
    // InProgress.
    if (searchesLeft == 0) {
        path.State = corridor.empty() ? PathState::InProgress : path.State;
        return;
    }
    path.Goal = destination;
    path.SearchedGoal = destination;
    path.SearchCooldown = SearchInterval;
    // An agent that is off the mesh has nowhere to search from, so it fails just as one with an
    // unreachable target does.
    const MeshLocation target = path.Location ? Map(destination, path) : MeshLocation();
    if (!target) {
        path.State = PathState::Failed;
        corridor.clear();
        return;
    }
    // Spent only once both ends are on the mesh; a failure above costs nothing.
    --searchesLeft;
    path.EndLocation = QueryFor(path).FindCorridor(path.Location, target, corridor);
    path.State =
        path.EndLocation.Polygon == target.Polygon ? PathState::FinishedFullPath : PathState::FinishedPartialPath;
}

Course PathFollower::FollowCorridor(const CrowdPath& path) {
    const MeshQuery query = QueryFor(path);
    const Vector3& position = path.Location.Position;
    std::array<Vector3, 4> corners;
    int count = query.FindCorners(position, path.EndLocation.Position, corridor, corners);
    // Corridors are not quite the shortest, and get less so as the crowd pushes an agent about.
    for (int corner = count - 1; corner > 0; --corner) {
        if (query.Shortcut(path.Location, corners[corner], corridor)) {
            count = query.FindCorners(position, path.EndLocation.Position, corridor, corners);
            break;
        }
    }
    if (count == 0) {
        return {};
    }
    Course course = StraightAt(position, corners[0]);
    // Adds the legs after the first. With corners 3 and then 4 further on, and the path ending at
    // the second, this gives 7. A path with more corners than fit is measured straight from the
    // last one to its end, which can be too short.
    for (int corner = 0; corner < count; ++corner) {
        const Vector3& next = corner + 1 < count ? corners[corner + 1] : path.EndLocation.Position;
        course.RemainingDistance += Distance(OnPlane(corners[corner]), OnPlane(next));
    }
    return course;
}

Vector3 PathFollower::Move(const Vector3& target, CrowdPath& path, Ecs::Buffer<CrowdPathNode>& nodes) {
    if (!path.Location) {
        // An agent that is off the mesh walks freely, and is looked for on it again in the next frame.
        return target;
    }
    Load(nodes);
    path.Location = QueryFor(path).SlideStart(path.Location, target, corridor);
    Save(nodes);
    // Equals the stored location, so Locate has nothing to do in the next frame if the agent is
    // still exactly here.
    return path.Location.Position;
}

void PathFollower::Load(const Ecs::Buffer<CrowdPathNode>& nodes) {
    // What is left may be another agent's corridor.
    corridor.clear();
    for (const CrowdPathNode node : nodes.Span()) {
        corridor.push_back(node.Polygon);
    }
}

void PathFollower::Save(Ecs::Buffer<CrowdPathNode>& nodes) const {
    nodes.Clear();
    for (const PolygonId polygon : corridor) {
        nodes.Add({polygon});
    }
}

} // namespace Orvane::Navigation
