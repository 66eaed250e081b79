/*
 * Moves the agents once a frame, in passes over one list of members. The agents are gathered, each
 * walker is steered by its path and its neighbours, collisions bend the steps, and only then are
 * the steps applied to the transforms. So everybody steers by the same gathered positions,
 * whatever the order of the members. The velocity that comes out of a move is what steering starts
 * from in the next frame. A member's index holds for one frame only, as the list is built anew.
 */
#include "platform/navigation/crowd_system.h"

#include "platform/ecs/local_transform.h"
#include "platform/ecs/system.h"
#include "platform/ecs/system_registry.h"
#include "platform/navigation/crowd.h"
#include "platform/navigation/mesh.h"
#include "platform/navigation/path_follower.h"

namespace Orvane::Navigation {

namespace {

using namespace Ecs;
using Motion = CrowdMember::Motion;

// How much open ground a way round somebody must have.
constexpr float DetourProbe = 0.4f;

// A missing component becomes an empty optional; one that is there is copied into the member.
template <class T>
std::optional<T> OptionalOf(const T* component) {
    return component ? std::optional(*component) : std::nullopt;
}

class CrowdSystem final : public System {
    void OnUpdate() override {
        deltaTime = DeltaTime();
        // Steer and Move divide by the time, so a frame without any must not get that far.
        if (deltaTime <= 0) {
            return;
        }
        follower.BeginFrame(Mesh::Default(), deltaTime);
        Gather();
        crowd.FindNeighbours();
        const int count = static_cast<int>(crowd.Members.size());
        for (int member = 0; member < count; ++member) {
            // Relies on the order of Motion, where Waiting and Walking come last. A stopped agent
            // does not steer, but separation can still give it a step.
            const Vector2 walk = crowd.Members[member].State >= Motion::Waiting ? Steer(member) : Vector2();
            crowd.Members[member].Step = (walk + crowd.SeparationVelocity(member)) * deltaTime;
        }
        // Collisions weigh the steps of both members against each other, so all steps must be set
        // by now.
        crowd.ResolveCollisions(deltaTime);
        for (int member = 0; member < count; ++member) {
            if (crowd.Members[member].State != Motion::Fixed) {
                Move(member);
            }
        }
    }

    void Gather() {
        crowd.Members.clear();
        for (auto [entity, agent, body, transform] : agents) {
            // An agent left out here is neither moved nor seen by the others in this frame.
            if (!IsPlausible(transform.Position)) {
                continue;
            }
            CrowdMember& member = crowd.Members.emplace_back(CrowdMember{
                .Entity = entity,
                .Layers = agent.Layers,
                .Shape = OptionalOf(Find<CrowdShape>(entity)),
                .Separation = OptionalOf(Find<CrowdSeparation>(entity)),
                .Collides = Has<CrowdCollider>(entity) && Has<CrowdShape>(entity),
            });
            // With any of the three missing, State keeps its default, Fixed, and the agent is only
            // an obstacle.
            if (Has<CrowdLocomotion>(entity) && Has<CrowdPath>(entity) && Has<CrowdPathNode>(entity)) {
                GatherWalker(member, body);
            }
            // Read after GatherWalker, which may have put the agent in another place.
            member.Position = OnPlane(transform.Position);
            member.Elevation = transform.Position.y;
        }
    }

    void GatherWalker(CrowdMember& member, const CrowdBody& body) {
        const Entity entity = member.Entity;
        CrowdPath& path = Write<CrowdPath>(entity);
        Place(entity, follower.Locate(Get<LocalTransform>(entity).Position, path, Write<CrowdPathNode>(entity)));
        // Being sent again to where it has arrived must not make the others take it for a walker.
        const bool hasArrived = path.State == PathState::Finished && path.Goal == body.Destination &&
                                Distance(path.Location.Position, path.EndLocation.Position) <=
                                    Get<CrowdLocomotion>(entity).StoppingDistance;
        // An implausible destination stops the agent here, before a course is set for it.
        if (!body.IsStopped && (hasArrived || !IsPlausible(body.Destination))) {
            Write<CrowdBody>(entity).Stop();
        }
        // Must follow the Stop above, so that an agent halted just now counts as Stopped already.
        member.State = body.IsStopped ? Motion::Stopped : body.IsWaiting ? Motion::Waiting : Motion::Walking;
        if (!body.IsStopped) {
            member.Velocity = OnPlane(body.Velocity);
            member.Heading = OnPlane(body.Force);
            // At speed 3.5 and 0.02 seconds this is 0.07, by which FindNeighbours widens its
            // search. For a stopped agent it stays 0.
            member.Reach = Max(Get<CrowdLocomotion>(entity).Speed, 0) * deltaTime;
        }
    }

    // The velocity that the agent would take if nobody pushed it.
    Vector2 Steer(int index) {
        const CrowdMember& member = crowd.Members[index];
        const CrowdLocomotion& locomotion = Get<CrowdLocomotion>(member.Entity);
        CrowdBody& body = Write<CrowdBody>(member.Entity);
        CrowdPath& path = Write<CrowdPath>(member.Entity);
        const Course course = follower.SetCourse(Get<LocalTransform>(member.Entity).Position, body, path,
                                                 Write<CrowdPathNode>(member.Entity));
        body.RemainingDistance = course.RemainingDistance;
        // The course may end near enough without leading to the destination. Halt then leaves the
        // agent waiting instead of stopped, and it is steered again in the next frame.
        if (course.RemainingDistance <= locomotion.StoppingDistance) {
            Halt(body, path, course.LeadsToDestination);
            return {};
        }

        // An agent that goes straight is steered by someone, who would not thank us for turning it.
        const bool isSteered = path.State == PathState::Invalid;
        const Vector2 direction = isSteered ? course.Direction : Avoid(index, path, course);
        body.Force = InSpace(direction);
        // Avoid gives zero when no way round is open. In the next frame the agent is gathered as
        // Waiting, and others go round it like one that stands.
        body.IsWaiting = direction == Vector2();

        float speed = Max(locomotion.Speed, 0);
        if (!isSteered) {
            speed = crowd.QueueSpeed(index, direction, speed);
        }
        if (locomotion.AutoBraking) {
            // The highest speed from which the agent can still brake to nothing over the distance
            // left. With an acceleration of 8 and 0.25 to go that is the root of 4, so 2.
            speed = Min(speed, std::sqrt(2 * locomotion.Acceleration * course.RemainingDistance));
        }
        const Vector2 velocity = MoveTowards(member.Velocity, direction * speed, locomotion.Acceleration * deltaTime);
        // Keeps one frame's walk from overshooting: with 0.1 to go in 0.02 seconds, 5 is the
        // limit.
        return LimitLength(velocity, course.RemainingDistance / deltaTime);
    }

    static void Halt(CrowdBody& body, CrowdPath& path, bool hasArrived) {
        body.Force = {};
        body.IsWaiting = !hasArrived;
        if (hasArrived) {
            body.Stop();
            // GatherWalker takes only Finished for an arrival. Other states stay as they are, so
            // an Invalid path remains Invalid.
            path.State = path.State == PathState::FinishedFullPath ? PathState::Finished : path.State;
        }
    }

    // Zero when there is no way past.
    Vector2 Avoid(int index, const CrowdPath& path, const Course& course) {
        const std::optional<Detours> detours = crowd.FindDetours(index, course.Direction, course.RemainingDistance);
        if (!detours) {
            return course.Direction;
        }
        for (const std::optional<Vector2>& way : detours->Ways) {
            // The better way comes first and wins if the mesh is open along the probe. Without a
            // location on the mesh there is nowhere to probe from, and the way is taken untested.
            if (way && (!path.Location || follower.QueryFor(path).IsClear(
                                              path.Location, path.Location.Position + InSpace(*way) * DetourProbe))) {
                return *way;
            }
        }
        return {};
    }

    void Move(int index) {
        const CrowdMember& member = crowd.Members[index];
        const Entity entity = member.Entity;
        const Vector3 from = Get<LocalTransform>(entity).Position;
        Vector3 to = from;
        // Without a step the agent keeps its place, and its velocity below comes out as zero.
        if (member.Step != Vector2() && IsPlausible(from + InSpace(member.Step))) {
            CrowdPath& path = Write<CrowdPath>(entity);
            Buffer<CrowdPathNode>& nodes = Write<CrowdPathNode>(entity);
            to = follower.Move(from + InSpace(member.Step), path, nodes);
            if (crowd.IsWedged(index, OnPlane(to))) {
                // The way back goes through the follower too, with the same path and nodes that
                // the first move was given.
                to = follower.Move(from, path, nodes);
            }
            Place(entity, to);
        }

        const CrowdBody& body = Get<CrowdBody>(entity);
        if (!body.IsStopped) {
            // Taken from the distance really covered, so that walls and pushes count, and not from
            // the speed that was wanted.
            Write<CrowdBody>(entity).Velocity = Flatten(to - from) / deltaTime;
            Face(entity, body.Velocity);
        } else if (body.Force != Vector3()) {
            Write<CrowdBody>(entity).Force = {};
        }
    }

    void Place(Entity entity, const Vector3& position) {
        // Asks for write access only when the position differs.
        if (Get<LocalTransform>(entity).Position != position) {
            Write<LocalTransform>(entity).Position = position;
        }
    }

    void Face(Entity entity, const Vector3& velocity) {
        // Below a speed of 0.01 the direction says too little, and the agent keeps facing as it
        // did.
        if (LengthSq(velocity) < 1e-4f) {
            return;
        }
        Quaternion& rotation = Write<LocalTransform>(entity).Rotation;
        const Quaternion wanted = RotationFacing(velocity);
        const float maxDegrees = ToDegrees(Get<CrowdLocomotion>(entity).AngularSpeed) * deltaTime;
        const float degrees = AngleBetween(rotation, wanted);
        // A turn of 90 degrees at 720 a second covers 14.4 in 0.02 seconds, a share of 0.16. An
        // angle of zero takes the first branch and so is never divided by.
        rotation = degrees <= maxDegrees ? wanted : Slerp(rotation, wanted, maxDegrees / degrees);
    }

    Query<Entity, CrowdAgent, CrowdBody, LocalTransform> agents{*this, Required};
    PathFollower follower;
    Crowd crowd;
    float deltaTime = 0;
};

} // namespace

void RegisterCrowdSystem(SystemRegistry& systems) {
    systems.Add<CrowdSystem>();
}

} // namespace Orvane::Navigation
