#include "battle/core/effects/chains/chain_components.h"
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/dispel_all_effect_request.h"
#include "battle/core/effects/effect_relations.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"

// What ends chains and other effects before their time. To remove an effect is to destroy it; it then undoes itself.
namespace Orvane::Battle {
namespace {

// The chain finds its time run out in its next update, and plays OnComplete.
class CompleteChainEffectSystem final : public EffectApplySystem {
public:
    CompleteChainEffectSystem() : EffectApplySystem(TagOf<CompleteChainEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        Set(Get<ParentEffectChain>(effect.Entity).Entity, EffectLifeTime{});
    }
};

// The chain ends without OnComplete.
class ExitChainEffectSystem final : public EffectApplySystem {
public:
    ExitChainEffectSystem() : EffectApplySystem(TagOf<ExitChainEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const Entity chain = Get<ParentEffectChain>(effect.Entity).Entity;
        GroupCommands().Set(chain, EffectLifeTime{});
        GroupCommands().Add<CompletingTag>(chain);
    }
};

// Removes the main effects of one group of its own chain: Value is the group's index, and Value2 its stage.
class DispelChainEffectSystem final : public EffectApplySystem {
public:
    DispelChainEffectSystem() : EffectApplySystem(TagOf<DispelChainEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const auto stage = static_cast<EffectChainStageIndex>(TruncateWrapping<std::uint16_t>(effect.Data.Value2));
        const int group = TruncateToInt(effect.Data.Value);
        for (const Ecs::LinkedEntity& sibling : Get<Ecs::LinkedEntity>(Get<ParentEffectChain>(effect.Entity).Entity)) {
            const auto* place = Find<EffectInChainIndex>(sibling.Value);
            if (place && place->Stage == stage && place->Index == group && !place->IsSubEffect()) {
                GroupCommands().DestroyEntity(sibling.Value);
            }
        }
    }
};

// Removes all the effects of its target, or the oldest of the related ones, as many as its relation's Value.
class CleansEffectSystem final : public EffectApplySystem {
public:
    CleansEffectSystem() : EffectApplySystem(TagOf<CleansEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const auto* relation = Find<Rules::EffectRelation>(effect.Entity);
        const auto* activeEffects = Find<EffectBufferElement>(effect.Target.Entity);
        if (!relation || !activeEffects || activeEffects->IsEmpty()) {
            return;
        }
        if (relation->Type != Rules::EffectRelationType::Any) {
            RemoveRelated(*activeEffects, *relation);
        } else if (Has<DispelAllEffectRequest>(effect.Target.Entity)) {
            GroupCommands().SetEnabled<DispelAllEffectRequest>(effect.Target.Entity, true);
        }
    }

    void RemoveRelated(const Buffer<EffectBufferElement>& activeEffects, const Rules::EffectRelation& relation) {
        float removed = 0;
        for (const EffectBufferElement& active : activeEffects) {
            if (removed < relation.Value && EffectUtils::IsRelated(relation, active)) {
                GroupCommands().DestroyEntity(active.EffectEntity);
                ++removed;
            }
        }
    }
};

class DispelAllEffectsSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, activeEffects] : requesting) {
            for (const EffectBufferElement& active : activeEffects) {
                Commands(Sync::EndOfSimulation).DestroyEntity(active.EffectEntity);
            }
            SetEnabled<DispelAllEffectRequest>(unit, false);
        }
    }

    Query<Entity, EffectBufferElement, With<DispelAllEffectRequest>> requesting{*this, Required};
};

} // namespace

void AddRemovalEffectSystems(SystemRegistry& systems) {
    systems.Add<ExitChainEffectSystem>().First();
    systems.Add<CompleteChainEffectSystem>();
    systems.Add<DispelChainEffectSystem>();
    systems.Add<CleansEffectSystem>();
    systems.Add<DispelAllEffectsSystem>();
}

} // namespace Orvane::Battle
