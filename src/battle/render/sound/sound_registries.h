#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/audio/event_reference.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

// The sound events that configuration names, package "sound".

// Sounds that animations ask for by number.
struct AnimationSoundEntry {
    Audio::EventReference SoundRef;

    ORVANE_FIELDS(SoundRef)
};

struct AnimationSoundRegistry final : Configuration::ConfigRegistry<Core::ConfigId, AnimationSoundEntry> {};

// What is heard when an effect begins: attached to what it is on, or at the zone it starts from; perhaps only when it
// is on the local player.
struct EffectSoundEntry {
    bool IsAttached = false;
    bool SelfOnly = false;
    Audio::EventReference InitSoundRef;

    ORVANE_FIELDS(IsAttached, SelfOnly, InitSoundRef)
};

struct EffectSoundRegistry final : Configuration::ConfigRegistry<Core::EffectId, EffectSoundEntry> {};

// The sounds of a crafting station and its screens.
struct EquipmentSoundEntry {
    Audio::EventReference OpenEquipmentRef;
    Audio::EventReference RepairEquipmentRef;
    Audio::EventReference UpgradeEquipmentRef;
    Audio::EventReference UpgradeEquipmentProcessRef;
    Audio::EventReference EquipmentUseRef;
    Audio::EventReference StartCraftRef;
    Audio::EventReference PartCraftCompleteRef;
    Audio::EventReference FullCraftCompletedRef;
    Audio::EventReference CollectResultRef;
    Audio::EventReference SpeedUpRef;
    Audio::EventReference CraftIdleRef;

    ORVANE_FIELDS(OpenEquipmentRef, RepairEquipmentRef, UpgradeEquipmentRef, UpgradeEquipmentProcessRef,
                  EquipmentUseRef, StartCraftRef, PartCraftCompleteRef, FullCraftCompletedRef, CollectResultRef,
                  SpeedUpRef, CraftIdleRef)
};

struct EquipmentSoundRegistry final : Configuration::ConfigRegistry<Core::EquipmentId, EquipmentSoundEntry> {
    static constexpr const char* CategoryName = "items";
};

// A loop while a unit works at something, and a sound when it begins.
struct InteractionSoundConfigEntry {
    Audio::EventReference CycleRef;
    Audio::EventReference SingleRef;

    ORVANE_FIELDS(CycleRef, SingleRef)
};

struct InteractionSoundConfigRegistry final
    : Configuration::ConfigRegistry<Core::InteractionId, InteractionSoundConfigEntry> {};

struct NPCShopSoundEntry {
    Audio::EventReference OpenRef;
    Audio::EventReference ExchangeRef;

    ORVANE_FIELDS(OpenRef, ExchangeRef)
};

struct NPCShopSoundRegistry final : Configuration::ConfigRegistry<Core::NpcShopId, NPCShopSoundEntry> {};

struct NpcSoundEntry {
    Audio::EventReference DialogueSoundRef;

    ORVANE_FIELDS(DialogueSoundRef)
};

struct NpcSoundRegistry final : Configuration::ConfigRegistry<Core::NpcId, NpcSoundEntry> {};

struct TeamSignalsSoundEntry {
    Audio::EventReference SoundNotificationRef;

    ORVANE_FIELDS(SoundNotificationRef)
};

struct TeamSignalsSoundRegistry final : Configuration::ConfigRegistry<Core::TeamSignalId, TeamSignalsSoundEntry> {};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::AnimationSoundRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::EffectSoundRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::EquipmentSoundRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::InteractionSoundConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::NPCShopSoundRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::NpcSoundRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TeamSignalsSoundRegistry::Entry)
