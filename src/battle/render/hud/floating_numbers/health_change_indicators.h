#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/core/life/health_change.h"
#include "battle/declarations.h"
#include "battle/render/hud/floating_numbers/number_stacks.h"
#include "battle/render/hud/unit_ui/player_relation.h"
#include "battle/render/vfx/keyed_pool.h"
#include "configuration/registry/config_registry.h"
#include "core/container/object_component.h"
#include "platform/animation/tween.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/color.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/random/random.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "platform/ecs/entity.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

class EcsWorld;

// Which changes between whom show a number, and in what colour. Any matches every relation.
struct SourceToTargetIndicatorParameters {
    PlayerRelation Source = PlayerRelation::Any;
    PlayerRelation Target = PlayerRelation::Any;
    Orvane::Color Color = Colors::White;
    bool IsIconActive = false;

    ORVANE_FIELDS(Source, Target, Color, IsIconActive)
};

// One phase of a number's flight.
struct IndicatorAnimationParameters {
    float Duration = 0.2f;
    float InScaleModificator = 1;
    float OutScaleModificator = 1;
    float InAlpha = 1;
    float OutAlpha = 1;
    float MinFlyDirectionX = 0;
    float MaxFlyDirectionX = 0;
    float MinFlyDirectionY = 1;
    float MaxFlyDirectionY = 1;
    float FlyMagnitude = 0.5f;

    ORVANE_FIELDS(Duration, InScaleModificator, OutScaleModificator, InAlpha, OutAlpha, MinFlyDirectionX,
                  MaxFlyDirectionX, MinFlyDirectionY, MaxFlyDirectionY, FlyMagnitude)
};

// A style of floating numbers: the ordinary one of a change type, or one that effects name by id.
struct HealthChangeIndicatorEntry {
    AssetReference Blueprint;
    bool IsCustom = false;
    // Its part after '#' names the sprite put before the number.
    AssetReference IconReference;
    HealthChangeType Type = HealthChangeType::Damage;
    std::vector<SourceToTargetIndicatorParameters> ActiveRelations;
    IndicatorAnimationParameters StartState;
    IndicatorAnimationParameters MidState;
    IndicatorAnimationParameters EndState;

    ORVANE_FIELDS(Blueprint, IsCustom, IconReference, Type, ActiveRelations, StartState, MidState, EndState)
};

struct HealthChangeIndicatorRegistry final
    : Configuration::ConfigRegistry<Core::HealthChangeIndicatorId, HealthChangeIndicatorEntry> {};

// The parts of the screen that a number's flight keeps out of, in pixels, y up, with a gap round each: the player's own
// bar and the other bars shown, and the screen's panels that a count must not lie under (UI::PriceKeepOut, such as the
// target panel at the top); an empty one is kept out of by nothing.
struct ScreenKeepOut {
    Rect Own;
    std::span<const Rect> Others;
    float Gap = 0;
    std::span<const Rect> Panels;
};

// A number that flies off a unit in three phases and fades, then goes back to its pool.
class HealthChangeIndicatorView final : public Component, public IKeyedPoolable<Core::HealthChangeIndicatorId> {
public:
    // Called with the view when its flight is over.
    std::function<void(HealthChangeIndicatorView&)> AnimationEnded;

    void Show(int value, bool isIconActive, const HealthChangeIndicatorEntry& style, const Vector3& startPosition,
              const Vector3& offset, const Color& targetColor, float scale, const ScreenKeepOut& keepOut = {});
    void StopAnimation();

    Core::HealthChangeIndicatorId Key() const override { return key; }
    void SetKey(Core::HealthChangeIndicatorId value) override { key = value; }
    void OnSpawned() override;
    void OnDespawned() override;

    const std::string& Text() const { return text; }

private:
    void OnDisabled() override { StopAnimation(); }
    void Ended(int use);
    float LiftOutOf(const ScreenKeepOut& keepOut, std::span<const Vector3> flight, float largestScale);

    Handle<Canvas::Text> damageText;
    Curve flyCurve = Curve::Straight();
    std::vector<Handle<Component>> renderers;

    Animation::Tween animationSequence;
    std::string text;
    Core::HealthChangeIndicatorId key;
    // Each spawn is a new use: a flight of an earlier use never gives back the view of a later one.
    int use = 0;

    ORVANE_FIELDS(damageText, flyCurve, renderers)
};

// The views of every style, kept for the whole process, with the loaded blueprints they are made from.
class HealthChangeIndicatorViewPool final : public KeyedPool<Core::HealthChangeIndicatorId, HealthChangeIndicatorView> {
public:
    std::vector<Ref<HealthChangeIndicatorView>> LoadedTemplates;
};

// A number that flies along a curve to a target, as a reward counter does.
class SmallNumberView final : public Component {
public:
    Routine Show(Vector3 startPosition, Handle<Transform> target, int value);

private:
    void OnInstantiated() override;

    Handle<Canvas::Text> valueText;
    Curve moveCurve = Curve::Straight();
    Curve scaleCurve = Curve::Constant(1);
    Vector3 midMovePoint;
    float moveDuration = 1;
    Vector3 initialScale{1};

    ORVANE_FIELDS(valueText, moveCurve, scaleCurve, midMovePoint, moveDuration)
};

// Pops up a number for every health change of the battle that the local player should see.
class UnitHealthChangeIndicatorsController final : public ObjectComponent {
public:
    static float CapHealByMaxHealth(HealthChangeType type, float delta, float health, float maxHealth);
    static int GetUIHealthValue(float value);

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    Routine Start();
    Task<> CreatePool();
    void ShowRequest(const struct HealthChangeIndicatorModel& request, const ScreenKeepOut& keepOut);
    PlayerRelation RelationOf(Ecs::Entity unit, int teamId) const;
    ScreenKeepOut ShownBars();

    Need<EcsWorld> ecsWorld;
    Need<MainCamera> mainCamera;
    Need<PlayerEntity> playerEntity;
    Need<HealthChangeIndicatorRegistry> healthChangeIndicatorRegistry;
    Optional<HealthChangeIndicatorViewPool> pool;

    KeyedPoolCapacityConfig<Core::HealthChangeIndicatorId> poolInitialCapacity;
    float maxSpread = 0.3f;
    Vector3 defaultOffset{0, 2.2f, 0};
    Vector3 playerDamageOffset{0.6f, 2.2f, 0};
    float scale = 1;
    // How far each row of a unit's stack of numbers stands above the one below, in the numbers' own space.
    float stackStep = 0.65f;
    // Pixels between a unit's bar and a number that rises over it.
    float barGap = 6;

    OrderedMap<HealthChangeType, std::pair<Core::HealthChangeIndicatorId, const HealthChangeIndicatorEntry*>>
        typeToConfig;
    Ref<HealthChangeIndicatorViewPool> activePool;
    int playerTeamId = 0;
    Ecs::Entity cachedPlayerEntity;
    bool isInitialized = false;
    Random random;
    NumberStacks stacks;
    std::vector<Rect> panels;

    ORVANE_FIELDS(ecsWorld, mainCamera, playerEntity, healthChangeIndicatorRegistry, pool, poolInitialCapacity,
                  maxSpread, defaultOffset, playerDamageOffset, scale, stackStep, barGap)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::HealthChangeIndicatorView)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::SmallNumberView)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::HealthChangeIndicatorViewPool)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitHealthChangeIndicatorsController)

ORVANE_DESCRIBED_ONCE(Orvane::Battle::HealthChangeIndicatorRegistry::Entry)
