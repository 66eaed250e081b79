#include <algorithm>

#include "battle/render/units/animation/animation_state.h"
#include "battle/render/units/animation/animator_parameters.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_visual_providers.h"
#include "core/container/object_component.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

void OverrideAnimations::Apply(Animation::OverrideTable& table) {
    replacingOverrides = table.Overrides();
    for (const Animation::ClipOverride& pair : overrides) {
        const auto found = std::ranges::find(replacingOverrides, pair.Name, &Animation::ClipOverride::Name);
        if (found != replacingOverrides.end()) {
            found->Replacement = pair.Replacement;
        }
    }
    table.Apply(replacingOverrides);
}

namespace {

using Animation::Animator;
using Animation::NameId;
using namespace AnimatorParameters;

constexpr const char* CombatAction = "CombatAction";
constexpr const char* CombatReturn = "CombatReturn";
constexpr const char* CustomState = "CustomState";
constexpr NameId CombatTag = "Combat";
constexpr NameId CombatReturnTag = "CombatReturn";
constexpr NameId CustomTag = "Custom";

// What a layer plays, that a change of overrides must leave alone.
bool IsActing(Animator& animator, int layer, bool withCustom) {
    if (animator.IsInTransition(layer)) {
        return true;
    }
    const NameId tag = animator.CurrentState(layer).Tag;
    return tag == CombatTag || tag == CombatReturnTag || (withCustom && tag == CustomTag);
}

// The override slots that keep their clips across a change of overrides.
class KeptSlots {
public:
    KeptSlots(const Animation::OverrideTable& table, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            slots.push_back({name, table.Get(name)});
        }
    }

    void PutBack(Animation::OverrideTable& table) const { table.Apply(slots); }

private:
    std::vector<Animation::ClipOverride> slots;
};

// The animator's clips become the unit's own, so that its actions and its looks can put theirs in.
class AnimationOverrideController final : public ObjectComponent {
    void Init() override {
        if (!animator || !animator->GetController()) {
            return;
        }
        const Ref<Animation::Controller> controller = animator->GetController();
        if (const auto table = controller.As<Animation::OverrideTable>()) {
            baseOverrideAnimations = MakeRef<OverrideAnimations>(*table);
            animatorOverrideController = MakeRef<Animation::OverrideTable>(controller);
            baseOverrideAnimations->Apply(*animatorOverrideController);
        } else {
            animatorOverrideController = MakeRef<Animation::OverrideTable>(controller);
            baseOverrideAnimations = MakeRef<OverrideAnimations>(*animatorOverrideController);
        }
        animator->SetController(animatorOverrideController);
        // The visual that this one replaces leaves its table defined, gone or not yet: the unit names one table.
        if (provider) {
            Undefine(Ref<UnitAnimatorProvider>(provider));
        }
        Define(MakeRef<UnitAnimatorProvider>(animatorOverrideController));
        // A set defined before this came on is not handed to the handler.
        if (overrides) {
            OnNewOverrides(*overrides);
        }
    }

    // A set that comes while an action plays leaves that action's clips in place.
    void OnNewOverrides(OverrideAnimations& set) {
        if (!animatorOverrideController || !animator) {
            return;
        }
        Animation::OverrideTable& table = *animatorOverrideController;
        if (IsActing(*animator, UpperBodyLayerIndex, false)) {
            const KeptSlots kept(table, {CombatAction, CombatReturn});
            set.Apply(table);
            kept.PutBack(table);
        } else if (!IsActing(*animator, FullBodyLayerIndex, true)) {
            set.Apply(table);
        } else {
            const KeptSlots kept(table, {CustomState, CombatAction, CombatReturn});
            set.Apply(table);
            kept.PutBack(table);
        }
    }

    Optional<UnitAnimatorProvider> provider;
    Optional<OverrideAnimations, Pick::Any> overrides;
    Handle<Animator> animator;
    Ref<Animation::OverrideTable> animatorOverrideController;
    Ref<OverrideAnimations> baseOverrideAnimations;

    ORVANE_FIELDS(provider, overrides, animator)
    ORVANE_HANDLERS((OnNewOverrides, OnDefined))
};

// Gives a figure the clips of its sex, from the table of each that its blueprint names.
class AnimationOverridesProvider final : public ObjectComponent {
    void OnEnabled() override {
        const Ref<Animation::OverrideTable>& table =
            sexProvider->Sex() == State::Sex::Male ? maleOverrideController : femaleOverrideController;
        if (!table) {
            return;
        }
        overrideAnimations = MakeRef<OverrideAnimations>(*table);
        Define(overrideAnimations);
    }

    void OnDisabled() override {
        if (const Ref<OverrideAnimations> defined = std::exchange(overrideAnimations, nullptr)) {
            Undefine(defined);
        }
    }

    Need<UnitSexProvider> sexProvider;
    Ref<Animation::OverrideTable> maleOverrideController;
    Ref<Animation::OverrideTable> femaleOverrideController;
    Ref<OverrideAnimations> overrideAnimations;

    ORVANE_FIELDS(sexProvider, maleOverrideController, femaleOverrideController)
};

} // namespace

void AddAnimationOverrides(Module& module) {
    module.Add<AnimationOverrideController, AnimationOverridesProvider>();
}

} // namespace Orvane::Battle
