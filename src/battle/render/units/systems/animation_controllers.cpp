#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/animation/animation_state.h"
#include "battle/render/units/animation/animator_parameters.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/systems/declarations.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/container/object_component.h"
#include "core/content/content_extensions.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/override_table.h"
#include "platform/animation/tween.h"
#include "platform/base/random/random.h"
#include "platform/base/types/registry.h"
#include "platform/render/camera.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

namespace {

using Animation::Animator;

namespace Parameters = AnimatorParameters;
using AnimatorParameters::MoveMode;

// Plays the unit's attacks, skills and poses, and breaks them off.
class AnimationActionController final : public ObjectComponent {
    void OnCombatActionAnimation(const CombatActionAnimation& action) {
        ResetCustomState();
        animator->ResetTrigger(Parameters::InterruptTrigger);
        animator->SetInteger(Parameters::ActionTypeId, static_cast<int>(action.AttackAnimationType));
        animator->SetFloat(Parameters::ActionTime, action.CombatTimeMultiplier);
        provider->OverrideController().Set("CombatAction", action.Clip);
        if (action.AttackAnimationType == UnitAttackAnimationType::Serial) {
            provider->OverrideController().Set("CombatReturn", action.ReturnClip);
            animator->SetFloat(Parameters::ActionReturnTime, action.ReturnTimeMultiplier);
        }
        if (action.IsFullBodyAnimation) {
            animator->SetTrigger(Parameters::ActionTrigger);
        } else {
            animator->SetTrigger(Parameters::ActionTriggerUpper);
            animator->SetTrigger(Parameters::ActionTriggerLower);
        }
    }

    void StartCustomState(const CustomAnimation& custom) {
        animator->SetTrigger(Parameters::InterruptTrigger);
        customState.Stop();
        animator->ResetTrigger(Parameters::CustomStateInterruptTrigger);
        provider->OverrideController().Set("CustomState", custom.AnimationState.animationClip);
        animator->SetFloat(Parameters::AnimationSpeed, custom.AnimationState.animationSpeed);
        customState = RunCustomState(custom.AnimationState, custom.SkipTransition);
    }

    Routine RunCustomState(AnimationState state, bool skipTransition) {
        const float step = state.duration / static_cast<float>(state.steps);
        for (int index = 0; index < state.steps; ++index) {
            animator->SetTrigger(skipTransition ? Parameters::CustomStateStartWithoutTransition
                                                : Parameters::CustomStateStart);
            co_await Delay(step);
        }
    }

    void OnInterrupt(const InterruptAnimation&) {
        animator->SetTrigger(Parameters::InterruptTrigger);
        ResetCustomState();
    }

    void ResetCustomState() {
        animator->SetTrigger(Parameters::CustomStateInterruptTrigger);
        customState.Stop();
        animator->ResetTrigger(Parameters::CustomStateStart);
        animator->ResetTrigger(Parameters::CustomStateStartWithoutTransition);
    }

    Need<Relay::NetworkObjectId> unitObjectId;
    Need<UnitAnimatorProvider> provider;
    Handle<Animator> animator;
    Routine customState;

    ORVANE_FIELDS(unitObjectId, provider, animator)
    ORVANE_HANDLERS(OnCombatActionAnimation, StartCustomState, OnInterrupt)
};

// Falls in one of three ways, of those that leave the body across the camera's sight; a unit that is crawling in
// knockdown dies where it lies. A body lies as its fall left it for as long as it stays.
class AnimationDeadController final : public ObjectComponent {
    static constexpr int DeadVariants = 3;
    static constexpr int KnockdownDeadIndex = 4;
    static constexpr std::string_view LifeLayer = "Life";
    static constexpr Animation::NameId AliveState = "Alive";
    // Within some 40 degrees of the camera's sight on the ground.
    static constexpr float EndOnCosine = 0.77f;

    void Init() override {
        if (dead) {
            StartDeathAnimation(*dead);
        }
    }

    void StartDeathAnimation(const Dead& death) {
        if (!animator) {
            return;
        }
        if (unitIdProvider) {
            const bool crawling = animator->GetInteger(Parameters::MoveMode) == static_cast<int>(MoveMode::Crawl);
            animator->SetInteger(Parameters::DeadIndex, crawling ? KnockdownDeadIndex : ChooseFall());
            animator->SetBool(Parameters::DeadState, true);
            animator->SetTrigger(Parameters::DeadTrigger);
        } else {
            animator->SetInteger(Parameters::DeadIndex, KnockdownDeadIndex);
            animator->SetBool(Parameters::DeadState, true);
            animator->SetTrigger(Parameters::KnockoutTrigger);
            animator->SetInteger(Parameters::MoveMode, static_cast<int>(MoveMode::Crawl));
        }
        // A fall that nobody saw is over by the time the body is shown: an animator switched off out of sight
        // would otherwise keep the body upright until it is drawn again, then let it fall there.
        if (death.WasDead || !animator->IsEnabled()) {
            animator->Advance(100);
        }
    }

    void OnDead(const Dead& death) { StartDeathAnimation(death); }

    // An animator whose object is shown again after it was put out of sight starts over, standing, and the fall's
    // trigger is gone with it: the body is laid down again at once, the way it fell.
    void OnEnabled() override {
        if (!dead || !animator || !IsStanding()) {
            return;
        }
        if (animator->GetInteger(Parameters::DeadIndex) == 0) {
            animator->SetInteger(Parameters::DeadIndex, unitIdProvider ? ChooseFall() : KnockdownDeadIndex);
        }
        animator->SetBool(Parameters::DeadState, true);
        animator->SetTrigger(Parameters::DeadTrigger);
        animator->Advance(100);
    }

    // One of the falls at random, of those that leave the body across the camera's sight. A body that lies along it
    // with its feet nearest is seen end on, face up, and from the battle camera's height it looks like a figure that
    // stands and faces the player.
    int ChooseFall() {
        std::array<int, DeadVariants> open{};
        int count = 0;
        for (int fall = 1; fall <= DeadVariants; ++fall) {
            if (!LiesEndOn(fall)) {
                open[static_cast<std::size_t>(count++)] = fall;
            }
        }
        return count == 0 ? 1 + Random::Shared().Next(DeadVariants)
                          : open[static_cast<std::size_t>(Random::Shared().Next(count))];
    }

    // Where the fall's clip leaves the body is foreseen from the turn that it gives the highest bone above the head
    // that it turns. Clips name their bones by path, of which the last name is the bone's own.
    bool LiesEndOn(int fall) {
        const Handle<Render::Camera> camera = Render::Camera::Main();
        const Ref<Animation::Clip> clip = FallClip(fall);
        const Handle<Orvane::Transform> head = bones ? bones->Head() : nullptr;
        if (!camera || !clip || !head) {
            return false;
        }
        const Orvane::Transform* top = nullptr;
        const Animation::Channel* turn = nullptr;
        const SceneObject* end = &animator->Owner();
        for (const SceneObject* bone = &head->Owner(); bone && bone != end; bone = bone->Parent().Get()) {
            for (const Animation::Channel& channel : clip->Channels()) {
                if (channel.Kind == Animation::PropertyKind::Rotation && Names(channel.Path, bone->Name())) {
                    top = &bone->GetTransform();
                    turn = &channel;
                }
            }
        }
        if (!top) {
            return false;
        }
        const Vector3 body = Inverse(top->Rotation()) * (head->Position() - top->Position());
        const Quaternion above = top->Rotation() * Inverse(top->LocalRotation());
        const Vector3 lying = above * Animation::RotationOfVector(turn->Sample(clip->Length())) * body;
        const Vector3 along(lying.x, 0, lying.z);
        const Vector3 sight = camera->GetTransform().Forward();
        const Vector3 ahead(sight.x, 0, sight.z);
        const bool isFlat = std::abs(lying.y) < Length(along);
        return isFlat && Length(ahead) > 0 && Dot(Normalize(along), Normalize(ahead)) > EndOnCosine;
    }

    static bool Names(std::string_view path, std::string_view name) {
        return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
    }

    // The clip of the state that the fall's trigger leads to in the life layer.
    Ref<Animation::Clip> FallClip(int fall) {
        const int life = animator->FindLayer(LifeLayer);
        const Ref<Animation::Controller>& controller = animator->GetController();
        if (life < 0 || !controller) {
            return nullptr;
        }
        const Animation::Graph& graph = controller->GetGraph();
        const int index = graph.FindParameter(Parameters::DeadIndex);
        const int trigger = graph.FindParameter(Parameters::DeadTrigger);
        const Animation::Layer& layer = graph.Layers[static_cast<std::size_t>(life)];
        for (const Animation::Transition& transition : layer.FromAnyState) {
            const auto leadsFrom = [&](int parameter, float value) {
                return std::ranges::any_of(transition.Conditions, [&](const Animation::Condition& condition) {
                    return condition.Parameter == parameter && condition.HoldsFor(value);
                });
            };
            if (!leadsFrom(trigger, 1) || !leadsFrom(index, static_cast<float>(fall)) ||
                leadsFrom(index, static_cast<float>(fall + 1))) {
                continue;
            }
            const int clip = layer.States[static_cast<std::size_t>(transition.Target)].Plays.Clip;
            return clip == Animation::None ? nullptr : controller->ClipAt(clip);
        }
        return nullptr;
    }

    bool IsStanding() {
        const int life = animator->FindLayer(LifeLayer);
        return life >= 0 && animator->CurrentState(life).Name == AliveState;
    }

    void EndDeathAnimation(const Dead&) {
        if (!animator) {
            return;
        }
        animator->SetInteger(Parameters::DeadIndex, 0);
        animator->SetBool(Parameters::DeadState, false);
        animator->ResetTrigger(Parameters::DeadTrigger);
    }

    Optional<Dead> dead;
    Optional<UnitIdProvider> unitIdProvider;
    Optional<IUnitBonesProvider> bones;
    Handle<Animator> animator;

    ORVANE_FIELDS(dead, unitIdProvider, bones, animator)
    ORVANE_HANDLERS((OnDead, OnDefined), (EndDeathAnimation, OnUndefined))
};

// Lets a dead body sink into the ground after a while and hides it; shows it again when the unit lives.
class AnimationHideCorpseController final : public ObjectComponent {
    void StartDeathAnimation(const Dead&) {
        const Handle<Orvane::Transform> root = bones->Root();
        if (!root) {
            return;
        }
        sequence.Stop();
        Restore();
        sunk = root;
        standing = root->LocalPosition();
        const Vector3 position = root->Position();
        sequence = Animation::Tween::Delay(waitTime)
                       .Then(Animation::Tween::Position(root, position + hideOffset, hideTime))
                       .Call({this, [this] { SetRendererEnabled(false); }});
    }

    void EndDeathAnimation(const Dead&) {
        sequence.Stop();
        Restore();
        SetRendererEnabled(rendererController->IsEnabled());
    }

    // The copy of the unit's place moves the visual, not a skeleton below it: what was sunk is raised here.
    void Restore() {
        if (const Handle<Orvane::Transform> root = std::exchange(sunk, nullptr)) {
            root->SetLocalPosition(standing);
        }
    }

    void SetRendererEnabled(bool value) const {
        if (meshRenderer) {
            meshRenderer->SetEnabled(value);
        }
    }

    void DetachFromCurrentGroup() override {
        sequence.Stop();
        ObjectComponent::DetachFromCurrentGroup();
    }

    Need<IUnitBonesProvider> bones;
    Need<UnitRendererController> rendererController;
    Vector3 hideOffset{0, -3, 0};
    float hideTime = 3;
    float waitTime = 5;
    Handle<Render::Renderer> meshRenderer;
    Animation::Tween sequence;
    Handle<Orvane::Transform> sunk;
    Vector3 standing;

    ORVANE_FIELDS(bones, rendererController, hideOffset, hideTime, waitTime, meshRenderer)
    ORVANE_HANDLERS((StartDeathAnimation, OnDefined | HandleIfDisabled),
                    (EndDeathAnimation, OnUndefined | HandleIfDisabled))
};

// Falls into knockdown and crawls; gets up when raised.
class AnimationKnockdownController final : public ObjectComponent {
    void StartKnockdown(const Knockdown&) {
        if (!animator || animator->GetInteger(Parameters::MoveMode) == static_cast<int>(MoveMode::Crawl)) {
            return;
        }
        animator->SetInteger(Parameters::MoveMode, static_cast<int>(MoveMode::Crawl));
        animator->ResetTrigger(Parameters::RevivingTrigger);
        animator->SetTrigger(Parameters::KnockoutTrigger);
    }

    void StartReviving(const Resurrect&) {
        if (!animator) {
            return;
        }
        if (animator->GetInteger(Parameters::MoveMode) != static_cast<int>(MoveMode::Run)) {
            animator->SetTrigger(Parameters::RevivingTrigger);
            animator->SetInteger(Parameters::MoveMode, static_cast<int>(MoveMode::Run));
        }
        animator->SetInteger(Parameters::DeadIndex, 0);
    }

    Handle<Animator> animator;

    ORVANE_FIELDS(animator)
    ORVANE_HANDLERS((StartKnockdown, OnDefined), StartReviving)
};

// How fast this figure's walk and run clips play.
class AnimationOverrideParametersController final : public ObjectComponent {
    void Init() override {
        if (animator) {
            animator->SetFloat(Parameters::MoveAnimationSpeedMultiplier, moveSpeedAnimationMultiplier);
            animator->SetFloat(Parameters::RunAnimationSpeedMultiplier, runSpeedAnimationMultiplier);
        }
    }

    Handle<Animator> animator;
    float moveSpeedAnimationMultiplier = 1;
    float runSpeedAnimationMultiplier = 1;

    ORVANE_FIELDS(animator, moveSpeedAnimationMultiplier, runSpeedAnimationMultiplier)
};

// How much of the upper body its own layer moves.
class AnimationMaskController final : public Component {
    void OnFirstFrame() override {
        if (!animator) {
            return;
        }
        const int layer = animator->FindLayer("UpperBody");
        if (layer >= 0) {
            animator->SetLayerWeight(layer, upperBodyWeight);
        }
    }

    Handle<Animator> animator;
    float upperBodyWeight = 1;

    ORVANE_FIELDS(animator, upperBodyWeight)
};

// The animator follows the unit's eased movement and stance.
class SetAnimatorMoveSystem final : public System {
    void OnUpdate() override {
        for (const auto [move, animator] : visuals) {
            animator->SetFloat(Parameters::MoveAxisX, move.Direction.x);
            animator->SetFloat(Parameters::MoveAxisY, move.Direction.y);
            animator->SetFloat(Parameters::MoveSpeed, move.Force);
        }
    }

    Query<CurrentMoveData, Animator, Changed<CurrentMoveData>> visuals{*this, Required};
};

class SetAnimatorCombatStateSystem final : public System {
    void OnUpdate() override {
        for (const auto [state, animator] : visuals) {
            animator->SetFloat(Parameters::CombatState, state.CombatStateTransition);
        }
    }

    Query<CurrentInCombatState, Animator, Changed<CurrentInCombatState>> visuals{*this, Required};
};

} // namespace

void AddAnimationControllers(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<AnimationHideCorpseController>();
    module.Add<AnimationActionController, AnimationDeadController, AnimationKnockdownController,
               AnimationOverrideParametersController, AnimationMaskController>();
    systems.Add<SetAnimatorMoveSystem>().After<Systems::ConvertMoveToVisualSystem>();
    systems.Add<SetAnimatorCombatStateSystem>().After<Systems::ConvertInCombatToVisualSystem>();
}

} // namespace Orvane::Battle
