/*
 * Makes the sound types known to the module: config registries, startup activators, scene
 * components and the battle's ECS systems. RegisterSoundTypes is the entry point; it plays and
 * loads nothing itself, and only declares what can be created later. The activators, once run,
 * load the package whose registries are declared here, and the effect sound systems read
 * EffectSoundRegistry as a singleton.
 */
#include "battle/render/sound/systems/module.h"

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/sound/audio_controller.h"
#include "battle/render/sound/battle_music.h"
#include "battle/render/sound/object_sound_controllers.h"
#include "battle/render/sound/sound_emitters.h"
#include "battle/render/sound/sound_registries.h"
#include "battle/render/sound/sound_startup.h"
#include "battle/render/sound/systems/registration.h"
#include "battle/render/sound/ui_sound_controllers.h"
#include "battle/render/sound/unit_sound_controllers.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "battle/render/vfx/vfx_effect.h"
#include "configuration/registry/registration.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/player_input_events.h"
#include "model/flow/load_operations_state.h"
#include "platform/audio/components.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/slider.h"
#include "rules/team_signals/team_signals_registry.h"
#include "services/meta_store/store_serializer.h"
#include "state/settings/settings_state.h"

namespace Orvane::Battle {

namespace {

void AddSoundRegistries(Module& module) {
    // This name has to match the one that SoundPackageActivator::Install gives to
    // LoadConfigsActivator, or the loaded package and its registries would not meet.
    const Configuration::PackageRegistries registries(module, "sound");
    // Each call gives the category and then the entry name, which is the type's name without its
    // Registry ending: EffectSoundRegistry goes under "effects" as "EffectSound". The entry names
    // are plain strings, so renaming a type does not change them.
    registries.Add<AnimationSoundRegistry>("sounds", "AnimationSound");
    registries.Add<EffectSoundRegistry>("effects", "EffectSound");
    // The category is the registry's own constant, which holds "items" and not the equipment that
    // the type's name suggests.
    registries.Add<EquipmentSoundRegistry>(EquipmentSoundRegistry::CategoryName, "EquipmentSound");
    registries.Add<InteractionSoundConfigRegistry>("interactions", "InteractionSoundConfig");
    registries.Add<NPCShopSoundRegistry>("npcShops", "NPCShopSound");
    registries.Add<NpcSoundRegistry>("npc", "NpcSound");
    registries.Add<TeamSignalsSoundRegistry>("teamSignals", "TeamSignalsSound");
}

} // namespace

void RegisterSoundTypes(Module& module) {
    AddSoundRegistries(module);
    module.Add<SoundPackageActivator, SoundLookupStateActivator, AudioLoadBankActivator, AudioControllerActivator>();
    module.Add<SoundSettingsController, AdvancedSoundEmitter, AmbientEmitterController>();
    module.Add<BattleMusicLookupAuthoring, LocationSoundController>();
    module.Add<UnitSoundTypeProvider, UnitCustomSoundTypeProvider, UnitSoundController, WeaponSoundParameter,
               UnitAttackSoundController, WeaponIdleSoundController, UnitKnockdownSoundController,
               PlayerSkillSoundController>();
    module.Add<VFXSoundController, VFXSelfSoundController, VFXPhaseSoundController, InteractionSoundController,
               MineSoundController, TeamSignalsSoundController, FinalContainerSoundController>();
    AddUISoundControllers(module);

    // Bound as a reference, so that the systems are added to the registry that BattleSystems()
    // hands out and not to a copy.
    Ecs::SystemRegistry& systems = BattleSystems();
    AddBattleMusicSystems(systems);
    AddBattleSoundSystems(systems);
}

} // namespace Orvane::Battle
