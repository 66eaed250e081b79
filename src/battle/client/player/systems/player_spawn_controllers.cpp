/*
 * Brings the local player's unit into the battle world and spawns further units on request. The
 * first controller waits for the connection, queues commands that build a unit or adopt an
 * existing one, and a frame later publishes the result as PlayerEntity in the game group. The
 * second controller needs that PlayerEntity, so it starts afterwards; it spawns directly in local
 * play and otherwise sends an event. World changes go through the command buffer of
 * BeginOfInitialization and take effect when that is played back, not at the call. The level bonus
 * goes into the static group and has to be withdrawn when the battle ends.
 */
#include <cstdint>

#include "battle/client/actions/player_action_requests.h"
#include "battle/client/attack/player_targets.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/client/player/player_entity.h"
#include "battle/client/player/player_invulnerability_controller.h"
#include "battle/client/player/systems/registration.h"
#include "battle/client/player/systems/stored_player_reader.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/spawn_network_events.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/scene/location_exit.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "core/ids/ids.h"
#include "core/network/send_event.h"
#include "core/random/random_utils.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/additional_level_data.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/spawn_requests.h"
#include "model/flow/player_location_state_utils.h"
#include "model/locations/current_location_data.h"
#include "model/match/battle_exit_events.h"
#include "model/user/user_storage.h"
#include "platform/base/async/waits.h"
#include "platform/base/math/vector.h"
#include "platform/base/random/xorshift_random.h"
#include "platform/base/types/registry.h"
#include "platform/scene/routine.h"
#include "relay/network_client.h"
#include "rules/battle/location_rank_modifier_registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/maze/maze_registry.h"
#include "rules/skins/customization_utils.h"
#include "rules/stats/stat_levels.h"
#include "state/player/customization_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::Battle {

namespace {

// Makes the local player's unit from the stored player, or takes over the one that is there already.
class PlayerSpawnController final : public StoredPlayerReader {
    void OnFirstFrame() override { Spawn(); }

    Routine Spawn() {
        // Local play has nothing to wait for. A client that is not defined counts like one that is
        // not attached, so the loop goes on until either a NoServer marker or an attached client
        // turns up.
        while (!noServer && !(networkClient && networkClient->IsAttached())) {
            co_await NextFrame();
        }
        // An entity with an AllyId is passed over, even if it carries the other three tags.
        const Query<With<UnitTag, Player, Self>, Without<Core::AllyId>> ownPlayers(world->Value());
        CommandBuffer& commands = world->Value().Commands(Sync::BeginOfInitialization);
        const Entity existing = ownPlayers.FirstEntity();
        // An entity from CreateUnit exists so far only as a command, so until playback it may be
        // used with this buffer but not looked up in the world.
        const Entity player = existing.IsNull() ? CreateUnit(commands) : existing;
        TakeControl(commands, player);
        AddSkills(commands, player);
        SetAutoBalance(commands, player);

        // Gives the buffer time to be played back. After that the query finds a new unit under its
        // real entity, while an adopted one is known already. Publishing earlier would hand out an
        // entity that the world does not have yet.
        co_await NextFrame();
        Define<GameGroup>(MakeRef<PlayerEntity>(existing.IsNull() ? ownPlayers.SingleEntity() : existing));
    }

    Entity CreateUnit(CommandBuffer& commands) const {
        const Entity player = commands.Instantiate(world->Value().Singleton<UnitBlueprints>().Player);
        // The request is an entity of its own that points at the unit, so spawning data stays off
        // the unit itself.
        commands.CreateEntityWith(SpawnRequest{player}, Player{}, Self{}, SpawnAtRandomSpawner{});

        // These come from the same StoredPlayerReader calls that the authorings use, so their
        // comparisons find nothing to write until the stored player changes.
        commands.SetBuffer<Rules::StatsBufferElement>(player) = ReadStats();
        commands.Set(player, ReadWeapons());
        commands.Set(player, ReadArmor());
        commands.Set(player, ReadBackpack());
        commands.Set(player, ReadAccessories());
        commands.Set(player, Rules::CustomizationUtils::GetCustomizationPreset(*customizationState));
        commands.Set(player, Rules::ClassUtils::GetActiveClass(*classState, timeProvider->Current()));
        commands.Set(player, NameParameter{FixedString128Bytes(playerState->Name)});
        commands.Add(player, UserIdComponent{userIdProvider->GetUserId()});
        commands.Set(player, SexParameter{playerState->Sex});

        // Whoever left a battle lying down comes back dead.
        const bool hasFallen = playerState->LifeStatus == State::LifeStatus::Knockdown;
        // Knockdown alone leads to Dead; with any other stored status the unit starts alive.
        commands.Set(player, LifeCycleState{hasFallen ? LifeCycleType::Dead : LifeCycleType::Alive});
        return player;
    }

    // Runs for new and adopted units alike. PlayerControlTarget is among the types, and it is what
    // TryGetPlayerEntity looks for, so the authorings can find the unit once the buffer has been
    // played back.
    static void TakeControl(CommandBuffer& commands, Entity player) {
        const Ecs::Archetype selfPlayerComponents =
            Ecs::ArchetypeOf<Self, IsInLocationExitZoneTag, PlayerControlTarget, InteractTarget, PlayerPerceptedTarget,
                             PlayerVisibleTarget, PlayerActionRequestData, PlayerInputAttackActionRequest,
                             PlayerInputInteractActionRequest, PlayerInputSkillActionRequest, InteractionCooldown,
                             ConsumableCooldown, AttackTarget, TrackTargetBlocker>();
        for (const Ecs::ComponentType type : selfPlayerComponents) {
            commands.Add(player, type);
            // Adding a type could otherwise leave it switched on, and a request or cooldown would
            // then count before anything had set it. Types that cannot be disabled take effect by
            // their presence.
            if (type.IsEnableable()) {
                commands.SetEnabled(player, type, false);
            }
        }
    }

    void AddSkills(CommandBuffer& commands, Entity player) const {
        // Both buffers grow together, so that a skill has its blocker mask with the same id.
        const auto add = [&](Core::SkillId id, SkillSource source) {
            commands.Append(player, ActiveSkill{.Id = id, .Source = source});
            commands.Append(player, ActiveSkillBlockerMask{.Id = id});
        };
        for (const Core::SkillId id : Rules::ClassUtils::GetSelectedSkills(*classState, classState->CurrentClassId)) {
            add(id, SkillSource::Class);
        }
        // Read from the stored player, not from the unit, whose weapons may still be waiting in
        // the command buffer.
        const Rules::WeaponPreset preset = ReadWeapons();
        for (const Rules::WeaponSlot& slot : {preset.Weapon1, preset.Weapon2}) {
            // Empty hands skip the lookup, and an id that the registry does not know gives null as
            // well. Either way the slot adds no skill, nor does a weapon whose SkillId has its
            // default value.
            const auto* weapon =
                slot.Id != Rules::WeaponIdUtils::EmptyHandsWeaponId ? weapons->TryGet(slot.Id) : nullptr;
            if (weapon && weapon->SkillId != Core::SkillId()) {
                add(weapon->SkillId, SkillSource::Weapon);
            }
        }
    }

    void SetAutoBalance(CommandBuffer& commands, Entity player) {
        const DateTime time =
            Model::PlayerLocationStateUtils::GetModifierReferenceTime(*playerLocationState, *timeProvider);
        const float appendix =
            levelAppendix->GetOpponentLevelAppendix({location->Id, location->Tier, location->Rank, time});
        // The fraction is cut off, so an appendix of 2.9 gives 2 levels. The number has to lie
        // between 0 and 65535 to survive the cast.
        const auto levels = static_cast<std::uint16_t>(TruncateToInt(appendix));
        commands.Set(player, LocationAutoBalance{levels, location->Rank, location->Tier});

        // Kept in a field because undefining it later takes this same object.
        additionalLevelData = MakeRef<Model::AdditionalLevelData>(levels);
        StaticGroup::Instance()->Define(additionalLevelData);
    }

    void OnBeforeBattleExit(const Model::BeforeBattleExit&) { WithdrawAdditionalLevel(); }

    // A scene may go without the exit sequence, and the static group would then keep the value for good.
    void OnDestroyed() override {
        // Does nothing if the exit event has already withdrawn the value.
        WithdrawAdditionalLevel();
        StoredPlayerReader::OnDestroyed();
    }

    void WithdrawAdditionalLevel() {
        // The reference is null when Spawn did not get as far as SetAutoBalance, and the group
        // itself may be gone. Exchanging it for null makes a second call harmless, which matters
        // as both the exit event and the destruction lead here.
        if (additionalLevelData && StaticGroup::Instance()) {
            StaticGroup::Instance()->Undefine(std::exchange(additionalLevelData, nullptr));
        }
    }

    Ref<Model::AdditionalLevelData> additionalLevelData;

    Need<Core::ITimeProvider> timeProvider;
    Need<Model::ILocationDataProvider> location;
    Need<Rules::LocationModifierOpponentLevelAppendixProvider> levelAppendix;
    Need<Rules::WeaponRegistry> weapons;
    Need<State::PlayerState> playerState;
    Need<State::CustomizationState> customizationState;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Model::IUserIdProvider> userIdProvider;
    // Optional, together with the marker below, because just one kind of play needs a client;
    // Spawn looks at both again in each frame of its wait.
    Optional<Relay::NetworkClient> networkClient;
    Optional<Core::NoServer> noServer;
    // These are only waited for.
    Need<PlayerPresetInitialized> presetInitialized;
    Need<PlayerStateInitialized> stateInitialized;
    Need<Rules::LocationRankModifierRegistry> rankModifiers;
    Need<Rules::MazeRegistry> mazes;

    ORVANE_FIELDS(timeProvider, location, levelAppendix, weapons, playerState, customizationState, playerLocationState,
                  userIdProvider, networkClient, noServer, presetInitialized, stateInitialized, rankModifiers, mazes)
    ORVANE_HANDLERS(OnBeforeBattleExit)
};

// Spawns a unit that a feature asks for, or has the member that computes the world do it.
class SpawnUnitController final : public ObjectComponent {
    static constexpr float ScatterRadius = 5;

    void OnRequest(const Model::SpawnUnitRequest& request) {
        Ecs::World& entities = world->Value();
        const Vector3 player = entities.Get<LocalTransform>(playerEntity->Value).Position;
        // A zero position stands for none given, so the exact origin cannot be asked for. Such a
        // unit appears at a random point at most 5 from the player.
        const Vector3 position = request.Position != Vector3()
                                     ? request.Position
                                     : Core::RandomUtils::RandomPointInCircle(player, 0, ScatterRadius, random);
        // Zero again stands for not given, so an explicit angle of 0 falls back to the computed
        // one.
        const float eulerY =
            request.EulerY != 0 ? request.EulerY : -AngleBetween(Quaternion(), RotationFacing(player - position));

        // In local play this client makes the unit itself, from the SelfUnit blueprint; otherwise
        // it just sends the wish, addressed to the player's network object.
        if (noServer) {
            SpawnUtils::SpawnUnit(
                entities.Commands(Sync::BeginOfInitialization), entities.Singleton<UnitBlueprints>().SelfUnit,
                SpawnUtils::SelfSpawnUnitRequestComponents(), {request.UnitId, {}, {}, position, eulerY});
        } else if (request.RequestedByScenario()) {
            // A scenario has an event type of its own, which carries the scenario's id; the plain
            // event below has no field for it.
            Core::SendEvent(*networkClient, playerInGameState->Id,
                            ScenarioSpawnUnitNetworkEvent{request.ScenarioId, request.UnitId, position, eulerY});
        } else {
            Core::SendEvent(*networkClient, playerInGameState->Id,
                            SpawnUnitNetworkEvent{position, request.UnitId, eulerY});
        }
    }

    // Kept between requests, so that successive units continue one random sequence instead of
    // restarting it.
    XorshiftRandom random = Core::RandomUtils::CreateFromDateTime();

    Need<EcsWorld> world;
    // Defined by PlayerSpawnController a frame after its commands, so OnRequest can rely on a
    // player's unit to place others around.
    Need<PlayerEntity> playerEntity;
    Need<Model::PlayerInGameState> playerInGameState;
    Optional<Relay::NetworkClient> networkClient;
    Optional<Core::NoServer> noServer;

    ORVANE_FIELDS(world, playerEntity, playerInGameState, networkClient, noServer)
    ORVANE_HANDLERS(OnRequest)
};

} // namespace

void AddPlayerSpawnControllers(Module& module) {
    module.Add<PlayerSpawnController, SpawnUnitController, PlayerInvulnerabilityController>();
}

} // namespace Orvane::Battle
