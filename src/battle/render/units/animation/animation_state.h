#pragma once

#include <vector>

#include "core/container/data.h"
#include "platform/animation/clip.h"
#include "platform/animation/override_table.h"

namespace Orvane::Battle {

// A clip that holds a unit in a pose for a while, in steps that each restart it.
struct AnimationState {
    Ref<Animation::Clip> animationClip;
    float animationSpeed = 1;
    int steps = 1;
    float duration = 0;

    // Each step plays the clip once.
    static AnimationState InSteps(Ref<Animation::Clip> clip, float duration, int steps);
    // A cycled clip is repeated as often as fits, at least twice; otherwise it is one step.
    static AnimationState Cycled(Ref<Animation::Clip> clip, float duration, bool cycle);
};

// Ready to play: a custom action's pose, its clip loaded.
struct CustomAnimation : Event {
    Battle::AnimationState AnimationState;
    bool SkipTransition = false;

    static CustomAnimation WithValue(Battle::AnimationState state, bool skipTransition) {
        return {.AnimationState = std::move(state), .SkipTransition = skipTransition};
    }
};

// Defined in a unit's group: clips that take the place of the graph's, as an override table had them when this was
// made. Each unit's table has clips of its own, so they are matched by name.
class OverrideAnimations final : public Data {
public:
    explicit OverrideAnimations(const Animation::OverrideTable& table) : overrides(table.Overrides()) {}

    const std::vector<Animation::ClipOverride>& Overrides() const { return overrides; }

    // Puts these into the table; an empty override gives the graph's clip back.
    void Apply(Animation::OverrideTable& table);

private:
    std::vector<Animation::ClipOverride> overrides;
    std::vector<Animation::ClipOverride> replacingOverrides;
};

// Defined in a unit's group: its own table of clips that actions override.
class UnitAnimatorProvider final : public Data {
public:
    explicit UnitAnimatorProvider(Ref<Animation::OverrideTable> table) : table(std::move(table)) {}

    Animation::OverrideTable& OverrideController() const { return *table; }

private:
    Ref<Animation::OverrideTable> table;
};

} // namespace Orvane::Battle
