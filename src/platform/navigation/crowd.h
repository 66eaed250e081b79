#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/ecs/entity.h"
#include "platform/navigation/crowd_components.h"
#include "platform/navigation/neighbour_grid.h"

namespace Orvane::Navigation {

// An agent as the others see it in one frame, on the ground plane.
struct CrowdMember {
    enum class Motion { Fixed, Stopped, Waiting, Walking };

    Ecs::Entity Entity;
    Vector2 Position;
    float Elevation = 0;
    Vector2 Velocity;
    // Where it wanted to go in the last frame.
    Vector2 Heading;
    Motion State = Motion::Fixed;
    std::uint32_t Layers = 0;
    std::optional<CrowdShape> Shape;
    std::optional<CrowdSeparation> Separation;
    bool Collides = false;
    // How far it can get in this frame.
    float Reach = 0;

    // The move that it is about to make.
    Vector2 Step;
};

// The two ways round whatever stands in an agent's way, the better one first.
struct Detours {
    std::optional<Vector2> Ways[2];
};

// What agents do about each other: go round, keep apart, and never walk through. It knows nothing of the mesh.
class Crowd {
public:
    // Fill this, then call FindNeighbours before anything else.
    std::vector<CrowdMember> Members;

    void FindNeighbours();

    // None when the way is free. Only those who stand or come the other way count; the rest will have moved on.
    std::optional<Detours> FindDetours(int member, const Vector2& direction, float remainingDistance);

    // The speed at which the member does not run into those who walk ahead of it.
    float QueueSpeed(int member, const Vector2& direction, float fullSpeed) const;

    Vector2 SeparationVelocity(int member) const;

    // Shortens and bends the steps so that nobody gets further into anybody.
    void ResolveCollisions(float deltaTime);

    // Whether ending up there, where a wall has turned the step, would take the member into something that cannot
    // yield.
    bool IsWedged(int member, const Vector2& position) const;

private:
    // Directions that lead into somebody, in radians from the wanted one.
    struct Shadow {
        float From;
        float To;
    };

    std::span<const int> NeighboursOf(int member) const;
    void Collide(int member, float recovery);
    void CastShadows(int member, const Vector2& direction, float remainingDistance);

    NeighbourGrid grid;
    std::vector<int> neighbours;
    std::vector<std::size_t> firstNeighbour;
    std::vector<Shadow> shadows;
};

} // namespace Orvane::Navigation
