#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/ai/model/ai_components.h"
#include "battle/core/ai/model/awareness.h"
#include "battle/core/ai/model/ground_index.h"
#include "battle/core/ai/systems/declarations.h"
#include "battle/core/ai/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/bytes.h"
#include "platform/base/math/scalar.h"
#include "platform/navigation/mesh.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle {
namespace {

struct Candidate {
    Entity Unit;
    Vector3 Position;
    // Multipliers of the squared ranges at which it is heard and seen.
    float Hearing = 0;
    float Visibility = 0;
};

// Whether a direction lies within an observer's cone of vision, as `AngleBetween(forward, direction) < VisionAngle / 2`
// says. The cosine of the angle decides but within a hair of the cone's edge, where the angle itself is taken: the
// answer is always that of the angle, and an arc cosine per candidate is saved.
class Cone {
public:
    Cone(const Vector3& forward, float visionAngle)
        : forward(forward),
          halfAngle(visionAngle / 2),
          hasCosine(halfAngle > 0 && halfAngle < 180),
          cosine(hasCosine ? std::cos(ToRadians(halfAngle)) : 0),
          excludesBehind(hasCosine && cosine > BehindMargin && LengthSq(forward) >= ShortestForwardSq),
          forwardSq(LengthSq(forward)),
          insideSq(Square(cosine + 2 * Hair)),
          outsideSq(Square(cosine - 2 * Hair)) {}

    // Whether a way (not normalised) of this squared length lies within the cone, as `Holds` says of its direction.
    // Most ways are far from the edge, and there the squares of the cosine and its bound decide without a root; they
    // are off by far less than a hair. A way at a right angle or more from the forward direction is never within a
    // cone narrower than half of all around (half of the candidates in reach stand behind): the cosine that `Holds`
    // would take is within rounding of 0, far below the cone's less the hair.
    bool HoldsWay(const Vector3& way, float waySq) const {
        if (!excludesBehind || waySq < ShortestWaySq) {
            return Holds(Normalize(way));
        }
        const float along = Dot(forward, way);
        if (along <= 0) {
            return false;
        }
        const float lengthsSq = forwardSq * waySq;
        if (std::isfinite(lengthsSq) && Square(along) > insideSq * lengthsSq) {
            return true;
        }
        if (std::isfinite(lengthsSq) && Square(along) < outsideSq * lengthsSq) {
            return false;
        }
        return Holds(Normalize(way));
    }

    // The box along x and z that holds every way of at most `reach` within the cone, with room for rounding; none
    // where the cone is half of all around or more. Seen from the observer.
    struct Box {
        float Left;
        float Right;
        float Back;
        float Front;
    };
    std::optional<Box> BoxOf(float reach) const {
        if (!excludesBehind || !std::isfinite(reach)) {
            return std::nullopt;
        }
        // Along an axis at an angle a from the forward direction, the ways of the cone lie between cos(a + h) and
        // cos(a - h), h the half angle widened by the room; 1 where a is within h, -1 where a + h passes a half turn.
        const float widened = ToRadians(halfAngle) + AngleRoom;
        const float cosineOfHalf = std::cos(widened);
        const float sineOfHalf = std::sin(widened);
        const float length = std::sqrt(LengthSq(forward));
        const float room = reach * WayRoom + PointRoom;
        const auto along = [&](float component) {
            const float cosineOfAxis = std::clamp(component / length, -1.0f, 1.0f);
            const float sineOfAxis = std::sqrt(1 - Square(cosineOfAxis));
            const float most = cosineOfAxis >= cosineOfHalf ? 1 : cosineOfAxis * cosineOfHalf + sineOfAxis * sineOfHalf;
            const float least =
                cosineOfAxis <= -cosineOfHalf ? -1 : cosineOfAxis * cosineOfHalf - sineOfAxis * sineOfHalf;
            return std::pair(Min(0.0f, least) * reach - room, Max(0.0f, most) * reach + room);
        };
        const auto [left, right] = along(forward.x);
        const auto [back, front] = along(forward.z);
        return Box{left, right, back, front};
    }

    bool Holds(const Vector3& direction) const {
        // As AngleBetween takes them.
        const float lengths = std::sqrt(LengthSq(forward) * LengthSq(direction));
        if (hasCosine && lengths >= 1e-15f) {
            const float cosineOfAngle = Dot(forward, direction) / lengths;
            if (cosineOfAngle > cosine + Hair) {
                return true;
            }
            if (cosineOfAngle < cosine - Hair) {
                return false;
            }
        }
        return AngleBetween(forward, direction) < halfAngle;
    }

private:
    // Far above the rounding of either way, and seldom reached.
    static constexpr float Hair = 1e-4f;

    // What a box of the cone leaves for the rounding of the angle and the length of a way, far above either.
    static constexpr float AngleRoom = 0.01f;
    static constexpr float WayRoom = 0.01f;
    static constexpr float PointRoom = 0.05f;

    // Long enough that the cosine of a way is taken by the fast path of `Holds`, and that of a way behind rounds to
    // near 0.
    static constexpr float BehindMargin = 0.01f;
    static constexpr float ShortestForwardSq = 0.25f;
    static constexpr float ShortestWaySq = 1e-4f;

    Vector3 forward;
    float halfAngle;
    bool hasCosine;
    float cosine;
    bool excludesBehind;
    // Where `excludesBehind` holds, the cosine is above twice the hair.
    float forwardSq;
    float insideSq;
    float outsideSq;
};

bool Notices(const LocalTransform& observer, const PerceptionSettings& senses, const Cone& cone,
             const Candidate& candidate) {
    const Vector3 way = candidate.Position - observer.Position;
    const float distanceSq = LengthSq(way);
    return distanceSq < senses.DetectionRangeSq || distanceSq < candidate.Hearing * senses.HearingRangeSq ||
           (distanceSq < candidate.Visibility * senses.VisionRangeSq && cone.HoldsWay(way, distanceSq));
}

// The units of one side, as the other side's senses search them.
class Side {
public:
    void Clear() {
        candidates.clear();
        index.Clear();
        loudest = plainest = 0;
    }

    void Add(const Candidate& candidate) {
        index.Add(static_cast<int>(candidates.size()), candidate.Position);
        candidates.push_back(candidate);
        loudest = Max(loudest, candidate.Hearing);
        plainest = Max(plainest, candidate.Visibility);
    }

    void Sort() { index.Sort(); }

    // Of those that the observer notices, the ones that were added first.
    void FillNoticed(const LocalTransform& observer, const PerceptionSettings& senses,
                     Buffer<PerceptedTargetBufferElement>& noticed) const {
        constexpr int Nobody = std::numeric_limits<int>::max();
        std::array<int, PerceptedTargetBufferElement::Traits.BufferCapacity> firsts;
        firsts.fill(Nobody);
        const Cone cone(observer.Forward(), senses.VisionAngle);
        const auto notice = [&](int candidate) {
            if (candidate < firsts.back() && Notices(observer, senses, cone, candidates[candidate])) {
                firsts.back() = candidate;
                std::ranges::sort(firsts);
            }
        };
        // Heard or near enough all around, seen only within the cone: where the sight reaches farther, the box of the
        // cone is a third of the square around.
        const float aroundSq = Max(senses.DetectionRangeSq, loudest * senses.HearingRangeSq);
        const float sightSq = plainest * senses.VisionRangeSq;
        const Vector3& at = observer.Position;
        const float around = std::sqrt(aroundSq);
        const std::optional<Cone::Box> sight = sightSq > aroundSq ? cone.BoxOf(std::sqrt(sightSq)) : std::nullopt;
        if (sight) {
            index.ForEachWithin(at.x + Min(-around, sight->Left), at.x + Max(around, sight->Right),
                                at.z + Min(-around, sight->Back), at.z + Max(around, sight->Front), notice);
        } else {
            index.ForEachNear(at, std::sqrt(Max(aroundSq, sightSq)), notice);
        }

        noticed.Clear();
        for (const int candidate : firsts) {
            if (candidate != Nobody) {
                noticed.Add({candidates[candidate].Unit});
            }
        }
    }

private:
    std::vector<Candidate> candidates;
    GroundIndex index;
    float loudest = 0;
    float plainest = 0;
};

// Players and allies notice the other units, and those notice them.
class AIPerceptionSystem final : public System {
    void OnUpdate() override {
        players.Clear();
        opponents.Clear();
        for (const auto [unit, transform, hearing, visibility] : units) {
            (Has<Player>(unit) ? players : opponents).Add({unit, transform.Position, hearing.Value, visibility.Value});
        }
        players.Sort();
        opponents.Sort();

        for (auto [owner, senses, noticed] : observers) {
            const Side& enemies = Has<Player>(owner.Unit) ? opponents : players;
            enemies.FillNoticed(Get<LocalTransform>(owner.Unit), senses, noticed.Write());
        }
    }

    Query<AIUnitReference, PerceptionSettings, Writable<PerceptedTargetBufferElement>> observers{*this, Required};
    Query<Entity, LocalTransform, HearingMultiplierParameter, VisibilityMultiplierParameter, With<UnitTag>,
          Without<KnockdownTag, DeadTag, TrapTag>>
        units{*this};
    Side players;
    Side opponents;
};

// What the rays of each observer answered in the last update, kept while the mesh stays as it was. Most units stand
// where they stood 100 ms before, and so do the enemies that they look at (96 % of the rays of a fight of 200 ran
// between the same two points as in the update before): a ray between the same two points along the same mesh
// answers as it did, and the observer's place on the mesh is where it was.
class Outlooks {
public:
    // A ray that ended at a target, and whether it was clear.
    struct Sight {
        Entity Target;
        Vector3 To;
        bool IsClear = false;
    };

    struct Outlook {
        // The observer's aggression entity, and where it stood.
        Entity Observer;
        std::uint64_t Era = 0;
        Vector3 From;
        std::optional<Navigation::RayOrigin> Start;
        int SightCount = 0;
        std::array<Sight, PerceptedTargetBufferElement::Traits.BufferCapacity> Sights;

        const Sight* Find(Entity target, const Vector3& to) const {
            for (int sight = 0; sight < SightCount; ++sight) {
                if (Sights[sight].Target == target && IsSame(Sights[sight].To, to)) {
                    return &Sights[sight];
                }
            }
            return nullptr;
        }
    };

    // Begins an update at `time` (in seconds). Forgets every answer when the mesh or its offset changed, and lets go
    // of the pages where nobody has looked for a while: those of units that are gone, whose AI is off or that have
    // noticed nobody. Their outlooks would not be used again, or would be made again at the next look.
    void Begin(const Navigation::Mesh& mesh, const Vector3& offset, double time) {
        now = time;
        if (now - lastForgetting >= ForgetAfter) {
            lastForgetting = now;
            ForgetIdlePages();
        }
        if (&mesh != lastMesh || mesh.Revision() != lastRevision || !IsSame(offset, lastOffset)) {
            lastMesh = &mesh;
            lastRevision = mesh.Revision();
            lastOffset = offset;
            ++era;
        }
    }

    // The outlook of an observer standing at `from`: the last one if it stood there in this era, else a new one.
    Outlook& Of(Entity observer, const Vector3& from) {
        Outlook& outlook = Slot(observer);
        if (outlook.Observer != observer || outlook.Era != era || !IsSame(outlook.From, from)) {
            outlook.Observer = observer;
            outlook.Era = era;
            outlook.From = from;
            outlook.Start.reset();
            outlook.SightCount = 0;
        }
        return outlook;
    }

private:
    // Aggression entities take their indexes from blocks of their own, so the outlooks of a block lie in a page of
    // their own, in the order in which they are visited.
    static constexpr std::size_t PageSize = 64;
    // How long a page stays after the last look into it, in seconds.
    static constexpr double ForgetAfter = 5;

    struct Page {
        explicit Page(std::size_t block) : Block(block) {}

        std::size_t Block;
        double LastLook = 0;
        std::array<Outlook, PageSize> Outlooks;
    };

    Outlook& Slot(Entity observer) {
        const auto index = static_cast<std::size_t>(observer.Index);
        const std::size_t block = index / PageSize;
        if (block >= pageOfBlock.size()) {
            pageOfBlock.resize(block + 1, nullptr);
        }
        if (!pageOfBlock[block]) {
            pageOfBlock[block] = pages.emplace_back(std::make_unique<Page>(block)).get();
        }
        Page& page = *pageOfBlock[block];
        page.LastLook = now;
        return page.Outlooks[index % PageSize];
    }

    void ForgetIdlePages() {
        std::erase_if(pages, [&](const std::unique_ptr<Page>& page) {
            if (now - page->LastLook < ForgetAfter) {
                return false;
            }
            pageOfBlock[page->Block] = nullptr;
            return true;
        });
        while (!pageOfBlock.empty() && !pageOfBlock.back()) {
            pageOfBlock.pop_back();
        }
    }

    std::vector<std::unique_ptr<Page>> pages;
    std::vector<Page*> pageOfBlock;
    const Navigation::Mesh* lastMesh = nullptr;
    std::uint32_t lastRevision = 0;
    Vector3 lastOffset;
    std::uint64_t era = 0;
    double now = 0;
    double lastForgetting = 0;
};

// Keeps those of the noticed enemies that can be targeted and are not behind a wall.
class AIVisionSystem final : public System {
    void OnCreate() override { Require<NavMeshOffset>(); }

    void OnUpdate() override {
        meshOffset = Singleton<NavMeshOffset>().Value;
        margin = Singleton<Rules::BattleConfigRegistry>().GetSingleton().VisibilityOffset;
        Navigation::Mesh& mesh = Navigation::Mesh::Default();
        const Navigation::MeshQuery query(mesh);
        outlooks.Begin(mesh, meshOffset, ElapsedTime());
        for (auto [entity, owner, senses, noticed, visible] : observers) {
            visible.Write().Clear();
            if (Has<DeadTag>(owner.Unit) || Has<KnockdownTag>(owner.Unit)) {
                continue;
            }
            Eye eye{entity, owner.Unit};
            for (const auto [target] : noticed) {
                if (!IsEnabled<TargetBlocker>(target) && (senses.IgnoreObstacles || IsInSight(query, eye, target))) {
                    visible.Write().Add({target, senses.AggressionOnVision});
                }
            }
            if (eye.Outlook) {
                eye.Outlook->SightCount = eye.SightCount;
                eye.Outlook->Sights = eye.Sights;
            }
        }
    }

    // An observer's rays all start where it stands, so where that is, its size and its place on the mesh are looked
    // up once, by the first ray that needs them: the search of the mesh cost as much as the ray itself. What its
    // rays answer in this update becomes its outlook for the next.
    struct Eye {
        Entity Observer;
        Entity Unit;
        float Radius = 0;
        Outlooks::Outlook* Outlook = nullptr;
        int SightCount = 0;
        std::array<Outlooks::Sight, PerceptedTargetBufferElement::Traits.BufferCapacity> Sights;
    };

    bool IsInSight(const Navigation::MeshQuery& query, Eye& eye, Entity target) {
        if (!eye.Outlook) {
            eye.Outlook = &outlooks.Of(eye.Observer, Get<LocalTransform>(eye.Unit).Position);
            eye.Radius = Get<UnitRadius>(eye.Unit).Radius;
        }
        Outlooks::Outlook& outlook = *eye.Outlook;
        const Vector3& from = outlook.From;
        const Vector3& to = Get<LocalTransform>(target).Position;
        const float touch = eye.Radius + Get<UnitRadius>(target).Radius + margin;
        if (touch > 0 && DistanceSq(from, to) <= Square(touch)) {
            return true;
        }
        const Outlooks::Sight* known = outlook.Find(target, to);
        const bool isClear = known ? known->IsClear : IsClear(query, outlook, to);
        if (eye.SightCount < static_cast<int>(eye.Sights.size())) {
            eye.Sights[eye.SightCount++] = {target, to, isClear};
        }
        return isClear;
    }

    bool IsClear(const Navigation::MeshQuery& query, Outlooks::Outlook& outlook, const Vector3& to) const {
        if (!outlook.Start) {
            outlook.Start = NavigationUtils::RayStart(query, outlook.From, meshOffset);
        }
        return NavigationUtils::IsClear(query, *outlook.Start, to, meshOffset);
    }

    Query<Entity, AIUnitReference, PerceptionSettings, PerceptedTargetBufferElement,
          Writable<VisibleTargetBufferElement>>
        observers{*this, Required};
    Vector3 meshOffset;
    float margin = 0;
    Outlooks outlooks;
};

} // namespace

void AddAIPerceptionSystems(SystemRegistry& systems) {
    systems.Add<AIPerceptionSystem>().In<Systems::RareUpdateAISystemGroup>();
    systems.Add<AIVisionSystem>()
        .In<Systems::RareUpdateAISystemGroup>()
        .After<AIPerceptionSystem>()
        .Before<Systems::AIPlannerSystemGroup>();
}

} // namespace Orvane::Battle
