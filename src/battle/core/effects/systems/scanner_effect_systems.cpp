/*
 * Watches for effects near a chain and keeps the number of follow-up effects in step with the
 * sources found. Initialization gives the scanner two buffers: Nested lists its follow-ups with
 * their stack limits, and Applied holds one row per source and follow-up. A tick first drops the
 * rows of lost sources, then walks the effects once, both to answer new sources and to destroy
 * follow-ups left over. It does not create follow-ups itself but requests a pass for them. When
 * the scanner ends, the clean-up destroys what it had running.
 */
#include <algorithm>

#include "battle/core/effects/chains/chain_utils.h"
#include "battle/core/effects/chains/systems/declarations.h"
#include "battle/core/effects/scanner_components.h"
#include "battle/core/effects/systems/declarations.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "platform/base/collections/list.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"

// A scanner keeps one set of its follow-up effects alive for each effect of a given id that is near its chain.
namespace Orvane::Battle {
namespace {

using Nested = ScannerNestedEffectBufferElement;
using Applied = ScannerAppliedEffectBufferElement;

// None once the chain is gone.
std::span<const Rules::DelayedEffect> FollowUpsOf(const EntityManager& entities, Entity scanner) {
    const Rules::EffectChainStage* stage = EffectUtils::FindStageOf(entities, scanner);
    if (!stage) {
        return {};
    }
    // This is also called for a husk, so EffectInChainIndex has to outlive the scanner just as
    // ScannerEffectTag does.
    return At(stage->Effects, entities.Get<EffectInChainIndex>(scanner).Index).OnTick;
}

class ScannerEffectInitSystem final : public System {
    static constexpr std::uint8_t UnlimitedStack = 100;

    void OnUpdate() override {
        for (auto [scanner, data, tag] : newScanners) {
            // The range test compares squared distances, so a radius of 5 is kept as 25.
            tag.Write().DistanceSq = Square(data.Value);
            // Applied also marks the scanner as initialized: the query asks for its absence, and a
            // tick passes over a scanner that does not have it yet.
            Commands(Sync::EndOfInitialization).AddBuffer<Applied>(scanner);
            Buffer<Nested>& nested = Commands(Sync::EndOfInitialization).AddBuffer<Nested>(scanner);
            for (const Rules::DelayedEffect& followUp : FollowUpsOf(*this, scanner)) {
                const std::uint8_t limit = Singleton<Rules::EffectConfigRegistry>().Get(followUp.EffectId).StackLimit;
                // A limit of 0 stands for no limit. Stored as 0 it would be the smallest one and
                // bring the scanner's whole capacity down to 0.
                nested.Add({followUp.EffectId, limit == 0 ? UnlimitedStack : limit});
            }
        }
    }

    Query<Entity, EffectData, Writable<ScannerEffectTag>, Absent<Applied>> newScanners{*this, Required};
};

class ScannerEffectTickSystem final : public EffectApplySystem {
public:
    ScannerEffectTickSystem() : EffectApplySystem(TagOf<ScannerEffectTag>) {}

private:
    // One tick of one scanner.
    struct Scan {
        Entity Scanner;
        Entity Chain;
        EffectInChainIndex Index;
        Vector3 Center;
        float RadiusSq = 0;
    };

    void Apply(const DueEffect& scanner) override {
        const auto* relation = Find<Rules::EffectRelation>(scanner.Entity);
        if (!relation || !Has<Applied>(scanner.Entity)) {
            return;
        }
        const Entity chain = Get<ParentEffectChain>(scanner.Entity).Entity;
        const Scan scan{scanner.Entity, chain, Get<EffectInChainIndex>(scanner.Entity),
                        Get<LocalTransform>(chain).Position, Get<ScannerEffectTag>(scanner.Entity).DistanceSq};
        // This comes before the loop, which needs the surplus ids gathered here. It also frees
        // rows, so a new source can take the place of a lost one in the same tick.
        ReleaseLostSources(scan);

        const int capacity = CapacityOf(Get<Nested>(scanner.Entity));
        for (const auto [effect, id, parent, index] : effects) {
            // Count is read anew for each effect, because AnswerIfNew adds rows while the loop
            // runs.
            if (id == relation->EffectId && Get<Applied>(scanner.Entity).Count() < capacity) {
                AnswerIfNew(scan, effect);
            } else if (parent.Entity == chain && index.Stage == scan.Index.Stage && index.Index == scan.Index.Index) {
                // The effect shares the scanner's chain, stage and index, so equal effects of
                // other groups are left alone.
                DestroyIfSurplus(effect, id);
            }
        }
    }

    // The capacity is in rows of Applied, of which each source takes one per follow-up. Limits of
    // 2, 100 and 5 give 2 * 3 = 6 rows, room for two sources. The empty list is handled first
    // because min needs at least one element.
    static int CapacityOf(const Buffer<Nested>& nested) {
        return nested.IsEmpty() ? 0
                                : std::ranges::min(nested.Span(), {}, &Nested::StackLimit).StackLimit * nested.Count();
    }

    // False for an effect that has ended.
    bool IsInRange(const Scan& scan, Entity effect) const {
        if (!Has<Core::EffectId>(effect)) {
            return false;
        }
        const EffectTarget& target = Get<EffectTarget>(effect);
        const auto* unit = Find<LocalTransform>(target.Entity);
        // Measured from the unit that has the effect, or from the stored position if the target
        // has no transform. A distance equal to the radius is still in range.
        return DistanceSq(unit ? unit->Position : target.Position, scan.Center) <= scan.RadiusSq;
    }

    // A lost source with three follow-ups leaves three ids in surplus, one for each row. The list
    // is a member that serves one scanner after another, so leftovers of the previous one must be
    // cleared first.
    void ReleaseLostSources(const Scan& scan) {
        surplus.clear();
        Write<Applied>(scan.Scanner).RemoveAll([&](const Applied& applied) {
            const bool isLost = !IsInRange(scan, applied.SourceEffect);
            if (isLost) {
                surplus.push_back(applied.EffectId);
            }
            return isLost;
        });
    }

    void AnswerIfNew(const Scan& scan, Entity found) {
        Buffer<Applied>& applied = Write<Applied>(scan.Scanner);
        if (!IsInRange(scan, found) || std::ranges::count(applied.Span(), found, &Applied::SourceEffect) > 0) {
            return;
        }
        // The rows of one source are added together and share its entity, so they are also
        // released together. Their presence is what stops the next tick from answering it again.
        for (const Nested& nested : Get<Nested>(scan.Scanner)) {
            applied.Add({found, Get<EffectTarget>(scan.Scanner).Entity, nested.EffectId});
        }
        EffectUtils::RequestFollowUpPass(*this, scan.Scanner, scan.Center);
    }

    // Each destroyed effect uses up one id, so when one of two sources is lost, only one of two
    // equal follow-ups goes.
    void DestroyIfSurplus(Entity followUp, Core::EffectId id) {
        if (const auto found = std::ranges::find(surplus, id); found != surplus.end()) {
            surplus.erase(found);
            GroupCommands().DestroyEntity(followUp);
        }
    }

    Query<Entity, Core::EffectId, ParentEffectChain, EffectInChainIndex> effects{*this};
    // An id for each follow-up effect whose source has just been lost.
    std::vector<Core::EffectId> surplus;
};

// A scanner that ends takes all the follow-up effects of its group with it.
class ScannerEffectCleanUpSystem final : public System {
    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::BeginOfSimulation);
        for (const auto [husk, chain] : husks) {
            // Without this the husk would match the query again in the next update.
            commands.Remove<ScannerEffectTag>(husk);
            for (const Rules::DelayedEffect& followUp : FollowUpsOf(*this, husk)) {
                for (const Ecs::LinkedEntity& effect : Get<Ecs::LinkedEntity>(chain.Entity)) {
                    const auto* id = Find<Core::EffectId>(effect.Value);
                    if (id && *id == followUp.EffectId) {
                        commands.DestroyEntity(effect.Value);
                    }
                }
            }
        }
    }

    // A scanner that has ended is recognized by its tag remaining after its effect id is gone.
    Query<Entity, ParentEffectChain, With<ScannerEffectTag>, Without<Core::EffectId>> husks{*this, Required};
};

} // namespace

void AddScannerEffectSystems(SystemRegistry& systems) {
    systems.Add<ScannerEffectInitSystem>().In<Systems::EffectInitializeGroup>();
    systems.Add<ScannerEffectTickSystem>();
    // Ahead of the chain's own clean-up, since FollowUpsOf finds nothing once the chain is gone.
    systems.Add<ScannerEffectCleanUpSystem>()
        .In<Systems::EffectChainInitializeGroup>()
        .Before<Systems::EffectChainCleanUpSystem>();
}

} // namespace Orvane::Battle
