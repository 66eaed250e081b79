#include "platform/navigation/crowd.h"

#include <algorithm>

namespace Orvane::Navigation {

namespace {

using Motion = CrowdMember::Motion;

// How far ahead of itself a walker minds others, and how much room it tries to leave them.
constexpr float LookAhead = 1.2f;
constexpr float Clearance = 0.04f;
// A walker that would have to turn further from its way than this waits instead.
constexpr float MaxDetour = ToRadians(135);
// In a queue a walker closes the gap to the next in this many seconds, and always presses on at this part of its speed.
constexpr float Headway = 0.12f;
constexpr float MinQueueSpeed = 0.15f;
constexpr int CollisionPasses = 4;
// Everybody yields a little, or two who meet in a doorway would hold each other there.
constexpr float MinBlame = 0.05f;
// The part of an overlap between walkers that is undone in a second.
constexpr float OverlapRecoveryRate = 6;
constexpr float ContactTolerance = 0.005f;

bool IsUnderWay(const CrowdMember& member) {
    return member.State >= Motion::Waiting;
}

bool IsOnSameLevel(const CrowdMember& member, const CrowdMember& other) {
    const float rise = other.Elevation - member.Elevation;
    return rise > -other.Shape->Height && rise < member.Shape.value_or(CrowdShape()).Height;
}

float ContactDistance(const CrowdMember& member, const CrowdMember& other) {
    return member.Shape->Radius + other.Shape->Radius;
}

Vector2 Rotated(const Vector2& vector, float radians) {
    return vector * std::cos(radians) + Vector2(-vector.y, vector.x) * std::sin(radians);
}

float AngleFrom(const Vector2& from, const Vector2& to) {
    return std::atan2(Turn(from, to), Dot(from, to));
}

// Two on the very same spot part in a direction that both agree on.
Vector2 AwayFrom(const CrowdMember& other, const CrowdMember& member) {
    const Vector2 offset = member.Position - other.Position;
    if (LengthSq(offset) > 1e-8f) {
        return Normalize(offset);
    }
    const Vector2 agreed =
        Rotated({1, 0}, static_cast<float>((member.Entity.Index + other.Entity.Index) % 1000) * 2.4f);
    return member.Entity < other.Entity ? agreed : -agreed;
}

// What must be added to the member's step to keep it out of the other. Of an overlap that is there already only the
// given part is undone, so that nobody jumps.
Vector2 PushOutOf(const CrowdMember& other, const CrowdMember& member, float recovery) {
    const Vector2 before = member.Position - other.Position;
    const Vector2 after = before + member.Step - other.Step;
    const float contact = ContactDistance(member, other);
    if (LengthSq(after) >= Square(contact) && Dot(after, before) > 0) {
        return {};
    }
    const float allowed = Min(contact, Lerp(Length(before), contact, recovery));
    if (Dot(after, before) > 0) {
        return Normalize(after) * Max(allowed - Length(after), 0);
    }
    // A long step that would carry it through the other ends on the near side.
    const Vector2 away = AwayFrom(other, member);
    return away * (allowed - Dot(after, away));
}

// Whoever walks into the other gives way. So a queue does not crush those at its head against a wall.
float ShareOfBlame(const CrowdMember& member, const CrowdMember& other, const Vector2& push) {
    const float own = Max(-Dot(member.Step, push), 0);
    const float others = Max(Dot(other.Step, push), 0);
    return own + others > 0 ? Clamp(own / (own + others), MinBlame, 1 - MinBlame) : 0.5f;
}

} // namespace

void Crowd::FindNeighbours() {
    grid.Clear();
    for (int index = 0; const CrowdMember& member : Members) {
        if (member.Collides) {
            grid.Add(index, member.Position, member.Shape->Radius + member.Reach);
        }
        ++index;
    }
    grid.Sort();

    neighbours.clear();
    firstNeighbour.assign(1, 0);
    for (const CrowdMember& member : Members) {
        if (member.State != Motion::Fixed && (member.Collides || member.Separation)) {
            const float range = Max(member.Collides ? member.Shape->Radius : 0.0f,
                                    member.Separation ? member.Separation->Radius : 0.0f) +
                                (IsUnderWay(member) ? Max(LookAhead, member.Reach) : member.Reach);
            grid.Collect(member.Position, range, neighbours);
            const auto isStranger = [&](int index) {
                const CrowdMember& other = Members[index];
                return &other == &member || !IsOnSameLevel(member, other) ||
                       DistanceSq(member.Position, other.Position) > Square(range + other.Shape->Radius + other.Reach);
            };
            const auto own = neighbours.begin() + static_cast<std::ptrdiff_t>(firstNeighbour.back());
            neighbours.erase(std::remove_if(own, neighbours.end(), isStranger), neighbours.end());
        }
        firstNeighbour.push_back(neighbours.size());
    }
}

std::span<const int> Crowd::NeighboursOf(int member) const {
    return std::span(neighbours).subspan(firstNeighbour[member], firstNeighbour[member + 1] - firstNeighbour[member]);
}

void Crowd::CastShadows(int member, const Vector2& direction, float remainingDistance) {
    const CrowdMember& walker = Members[member];
    shadows.clear();
    for (const int index : NeighboursOf(member)) {
        const CrowdMember& other = Members[index];
        const Vector2 offset = other.Position - walker.Position;
        const float distance = Length(offset);
        const float radius = ContactDistance(walker, other) + Clearance;
        const bool isOncoming = Dot(Normalize(other.Velocity), direction) < -0.7f && Dot(other.Velocity, offset) < 0;
        // Whoever stands on the destination is what the walker has come for.
        const bool isSought = DistanceSq(offset, direction * remainingDistance) < Square(radius);
        if ((other.State == Motion::Walking && !isOncoming) || isSought ||
            distance - radius > Min(LookAhead, remainingDistance)) {
            continue;
        }
        const float halfWidth = std::asin(Min(radius / distance, 1));
        const float middle = AngleFrom(direction, offset);
        shadows.push_back({middle - halfWidth, middle + halfWidth});
    }
}

std::optional<Detours> Crowd::FindDetours(int member, const Vector2& direction, float remainingDistance) {
    if (!Members[member].Collides) {
        return std::nullopt;
    }
    CastShadows(member, direction, remainingDistance);
    // Shadows that overlap are one wall: widen the blocked range until it ends in the open on both sides.
    Shadow blocked{0, 0};
    for (bool hasGrown = true; hasGrown;) {
        hasGrown = false;
        for (const Shadow shadow : shadows) {
            if (shadow.From < blocked.To && shadow.To > blocked.From &&
                (shadow.From < blocked.From || shadow.To > blocked.To)) {
                blocked = {Min(blocked.From, shadow.From), Max(blocked.To, shadow.To)};
                hasGrown = true;
            }
        }
    }
    if (blocked.From == blocked.To) {
        return std::nullopt;
    }
    // The side that the walker is heading for already is favoured, so that it does not dither.
    const float heading = AngleFrom(direction, direction + Normalize(Members[member].Velocity) * 0.9f);
    if (blocked.To - heading < heading - blocked.From) {
        std::swap(blocked.From, blocked.To);
    }
    const auto wayAt = [&](float angle) {
        return std::abs(angle) <= MaxDetour ? std::optional(Rotated(direction, angle)) : std::nullopt;
    };
    return Detours{{wayAt(blocked.From), wayAt(blocked.To)}};
}

float Crowd::QueueSpeed(int member, const Vector2& direction, float fullSpeed) const {
    const CrowdMember& walker = Members[member];
    if (!walker.Collides) {
        return fullSpeed;
    }
    float speed = fullSpeed;
    for (const int index : NeighboursOf(member)) {
        const CrowdMember& other = Members[index];
        const Vector2 offset = other.Position - walker.Position;
        const float ahead = Dot(offset, direction);
        const float depthSq = Square(ContactDistance(walker, other)) - Square(Turn(direction, offset));
        // Of two whose ways merge, both judge by the sum of their headings, and so agree on who goes first.
        const bool goesFirst = other.State == Motion::Walking && Dot(offset, direction + other.Heading) > 0;
        if (goesFirst && ahead > 0 && depthSq > 0) {
            const float gap = ahead - std::sqrt(depthSq);
            speed = Min(speed, Max(Dot(other.Velocity, direction), 0) + gap / Headway);
        }
    }
    return Max(speed, fullSpeed * MinQueueSpeed);
}

Vector2 Crowd::SeparationVelocity(int member) const {
    const CrowdMember& self = Members[member];
    if (!self.Separation) {
        return {};
    }
    Vector2 push;
    for (const int index : NeighboursOf(member)) {
        const CrowdMember& other = Members[index];
        const float range = self.Separation->Radius + other.Shape->Radius;
        const float overlap = range - Distance(self.Position, other.Position);
        const bool isAvoided = self.Separation->Layers == 0 || (self.Separation->Layers & other.Layers) != 0;
        if (overlap > ContactTolerance && isAvoided && (IsUnderWay(self) || !IsUnderWay(other))) {
            push += AwayFrom(other, self) * Min(2 * overlap / range, 1);
        }
    }
    return LimitLength(push, 1) * self.Separation->Weight;
}

void Crowd::ResolveCollisions(float deltaTime) {
    const float recovery = Min(OverlapRecoveryRate * deltaTime, 1);
    for (int pass = 0; pass < CollisionPasses; ++pass) {
        for (int index = 0; index < static_cast<int>(Members.size()); ++index) {
            if (Members[index].Collides) {
                Collide(index, recovery);
            }
        }
    }
}

void Crowd::Collide(int member, float recovery) {
    CrowdMember& self = Members[member];
    for (const int index : NeighboursOf(member)) {
        CrowdMember& other = Members[index];
        if (IsUnderWay(self) && IsUnderWay(other)) {
            const Vector2 push = PushOutOf(other, self, recovery);
            const float share = ShareOfBlame(self, other, push);
            self.Step += push * share;
            other.Step -= push * (1 - share);
        }
    }
    // Those who do not yield have the last word.
    for (const int index : NeighboursOf(member)) {
        const CrowdMember& other = Members[index];
        if (other.State == Motion::Fixed || (other.State == Motion::Stopped && IsUnderWay(self))) {
            self.Step += PushOutOf(other, self, 0);
        }
    }
}

bool Crowd::IsWedged(int member, const Vector2& position) const {
    const CrowdMember& self = Members[member];
    return self.Collides && IsUnderWay(self) && std::ranges::any_of(NeighboursOf(member), [&](int index) {
               const CrowdMember& other = Members[index];
               const float limit = Min(ContactDistance(self, other) - 4 * ContactTolerance,
                                       Distance(self.Position, other.Position) - 1e-4f);
               return !IsUnderWay(other) && Distance(position, other.Position) < limit;
           });
}

} // namespace Orvane::Navigation
