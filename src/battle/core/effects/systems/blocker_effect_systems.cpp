/*
 * Applies and undoes the effects that stop a unit from doing something or from being acted on.
 * Most of them differ only in tag, blockers and reach, so one apply class and one dispel class are
 * registered once per table row. A tick takes a bit in the unit's blockers and notes it in the
 * effect's own BlockerMask, and the dispel system later gives back the bits that the effect held.
 * The track target blocker is a plain switch instead, and two further systems end protections
 * early when their unit prepares an action.
 */
#include <algorithm>

#include "battle/core/actions/action_components.h"
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/effects/systems/declarations.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"

namespace Orvane::Battle {
namespace {

using BlockerUtils::KeysOf;

// Says on which targets a row may take bits. The apply system tests all of it, while the dispel
// system repeats only the test for death.
enum class Reach {
    AnyUnit,
    // Only on the member that simulates the target.
    OwnUnits,
    // Death clears these blockers and sets its own bit, so the effect neither takes nor gives back a bit there.
    LivingUnits,
};

struct BlockerEffect {
    const char* Name;
    Ecs::ComponentType Tag;
    // One bit is taken in all of these together, so the apply and dispel systems of a tag have to
    // be given the same set.
    BlockerUtils::Keys Blockers;
    Reach Targets = Reach::AnyUnit;
};

constexpr BlockerEffect BlockerEffects[] = {
    {"Disarm", TagOf<DisarmTag>, KeysOf<AttackBlocker>},
    {"EnemyTargetBlocker", TagOf<EnemyTargetBlockerEffectTag>, KeysOf<TargetBlocker>},
    {"Invulnerable", TagOf<InvulnerableEffectTag>, KeysOf<DamageBlocker>},
    {"Root", TagOf<RootEffectTag>, KeysOf<MoveBlocker>},
    {"RotationBlocker", TagOf<RotationBlockerEffectTag>, KeysOf<RotationBlocker>},
    {"WeaponChangeBlocker", TagOf<WeaponChangeBlockerEffectTag>, KeysOf<WeaponChangeBlocker>},
    {"FrontDamageResistBlocker", TagOf<FrontDamageResistBlockerEffectTag>, KeysOf<FrontDamageResistBlocker>},
    {"Invisibility", TagOf<InvisibilityEffectTag>, KeysOf<VisibilityBlocker, TargetBlocker>},
    {"ControlBlocker", TagOf<ControlBlockerEffectTag>, KeysOf<ControlBlocker>, Reach::OwnUnits},
    {"DeathBlocker", TagOf<DeathBlockerEffectTag>, KeysOf<DeathBlocker>, Reach::OwnUnits},
    {"Silence", TagOf<SilenceTag>, KeysOf<SkillBlocker>, Reach::LivingUnits},
    {"Stun", TagOf<StunTag>, KeysOf<AttackBlocker, MoveBlocker, RotationBlocker, SkillBlocker>, Reach::LivingUnits},
};

// Its ticks are applied with those of the other effects that deal damage.
constexpr BlockerEffect AttackDamage{"AttackDamage", TagOf<AttackDamageEffectTag>,
                                     KeysOf<MoveBlocker, RotationBlocker>};

// It is all or nothing: a stun on a unit that lacks only the SkillBlocker does not stop its
// movement or attacks either.
bool CanBlock(const EntityManager& entities, Entity unit, const BlockerEffect& row) {
    if (row.Targets == Reach::LivingUnits && entities.Has<DeadTag>(unit)) {
        return false;
    }
    return std::ranges::all_of(row.Blockers, [&](BlockerUtils::Key blocker) { return entities.Has(unit, blocker); });
}

// Each tick takes one more bit that is free in all the blockers, so that no other source's end can lift the block.
class BlockerEffectApplySystem final : public EffectApplySystem {
public:
    explicit BlockerEffectApplySystem(const BlockerEffect& row) : EffectApplySystem(row.Tag), row(row) {}

private:
    void Apply(const DueEffect& effect) override {
        const Entity unit = effect.Target.Entity;
        if (CanBlock(*this, unit, row) && (row.Targets != Reach::OwnUnits || Has<Self>(unit))) {
            // The bit has to be free in each blocker of the row. If MoveBlocker holds bits 0 and 1
            // and AttackBlocker holds only bit 0, bit 1 cannot serve a stun, but bit 2 can if the
            // other two blockers have it free. The effect's mask has to record it, or the block
            // could not be lifted later.
            BlockerUtils::AddBlocker(*this, unit, row.Blockers, Write<BlockerMask>(effect.Entity));
        }
    }

    BlockerEffect row;
};

class BlockerEffectDispelSystem final : public EffectUndoSystem {
public:
    explicit BlockerEffectDispelSystem(const BlockerEffect& row) : EffectUndoSystem(row.Tag), row(row) {}

private:
    void Undo(const EndedEffect& effect) override {
        // OwnUnits needs no test here, because where Apply passed the unit over it added no bit to
        // the effect's mask.
        if (CanBlock(*this, effect.Target.Entity, row)) {
            BlockerUtils::RemoveBlocker(*this, effect.Target.Entity, row.Blockers, effect.Blocks);
        }
    }

    BlockerEffect row;
};

// This blocker has no sources: the first of two overlapping effects to end lifts it.
void SwitchTrackTargetBlocker(EntityManager& entities, Entity unit, bool isBlocked) {
    if (entities.Has<TrackTargetBlocker>(unit)) {
        entities.SetEnabled<TrackTargetBlocker>(unit, isBlocked);
    }
}

class TrackTargetBlockerEffectApplySystem final : public EffectApplySystem {
public:
    TrackTargetBlockerEffectApplySystem() : EffectApplySystem(TagOf<TrackTargetBlockerEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override { SwitchTrackTargetBlocker(*this, effect.Target.Entity, true); }
};

// With one effect running from second 0 to 3 and another from 2 to 5, the blocker goes off at 3
// and stays off unless a later tick of the second effect switches it on again.
class TrackTargetBlockerEffectDispelSystem final : public EffectUndoSystem {
public:
    TrackTargetBlockerEffectDispelSystem() : EffectUndoSystem(TagOf<TrackTargetBlockerEffectTag>) {}

private:
    void Undo(const EndedEffect& effect) override { SwitchTrackTargetBlocker(*this, effect.Target.Entity, false); }
};

// Ends a protection as soon as the unit that it covers starts an action.
class EffectInterruptByActionSystem final : public System {
public:
    using DefaultGroup = Systems::EffectGroup;

    explicit EffectInterruptByActionSystem(Rules::EffectType type) : type(type) {}

private:
    void OnUpdate() override {
        for (const Buffer<EffectBufferElement>& activeEffects : acting) {
            for (const EffectBufferElement& active : activeEffects) {
                if (active.EffectType == type) {
                    // Destruction waits for the end of the simulation, so the buffers in this loop
                    // stay unchanged. The effect's tag outlives it, which lets the dispel system
                    // give back the blocker bits as after a normal end.
                    Commands(Sync::EndOfSimulation).DestroyEntity(active.EffectEntity);
                }
            }
        }
    }

    Rules::EffectType type;
    // A unit matches for as long as it prepares, so a protection gained during the preparation
    // ends too. An action that is already due to be interrupted costs no protection.
    Query<EffectBufferElement, With<ActionPrepareState>, Without<InterruptActionRequest>> acting{*this, Required};
};

} // namespace

void AddBlockerEffectSystems(SystemRegistry& systems) {
    for (const BlockerEffect& row : BlockerEffects) {
        // The same class is added once per row, so each instance gets its name from the row to be
        // told apart.
        systems.Add<BlockerEffectApplySystem>(row).Named(fmt::format("{0}EffectApplySystem", row.Name));
        systems.Add<BlockerEffectDispelSystem>(row).Named(fmt::format("{0}EffectDispelSystem", row.Name));
    }
    // Only the undo half is added here. AttackDamageEffectApplySystem takes the bits, in the same
    // two blockers as this row.
    systems.Add<BlockerEffectDispelSystem>(AttackDamage).Named("AttackDamageEffectDispelSystem");
    systems.Add<TrackTargetBlockerEffectApplySystem>();
    systems.Add<TrackTargetBlockerEffectDispelSystem>();
    // Invisibility also blocks targeting but has a type of its own, so neither of these two
    // systems ends it.
    systems.Add<EffectInterruptByActionSystem>(EnemyTargetBlockerEffectTag::Id)
        .Named("EnemyTargetBlockerEffectInterruptSystem");
    systems.Add<EffectInterruptByActionSystem>(InvulnerableEffectTag::Id).Named("InvulnerableEffectInterruptSystem");
}

} // namespace Orvane::Battle
