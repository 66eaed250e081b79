/*
 * Drives three inventory controllers by events and state changes and checks what they do to the
 * sound bank, the player's items and a recording goods pack service. Types, states and services
 * are set up before a controller is created, and a stepped frame later it reports itself inited.
 * The sound tests send events without applying them, so only the reaction is measured. The unequip
 * test swaps the class state and looks at where the items land, while the goods pack tests use a
 * slot and read which packs were requested.
 */
#include <gtest/gtest.h>

#include "client/analytics/analytics_sinks.h"
#include "client/inventory/inventory_sounds.h"
#include "client/inventory/module.h"
#include "client/inventory/unequip_controller.h"
#include "client/inventory/use_item_goods_pack_controller.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/items/item_goods_pack_events.h"
#include "model/locations/runtime_location_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/client_core/reward_registries.h"
#include "state/classes/player_class_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/locations/locations_state.h"
#include "support/built_assets/built_assets.h"
#include "support/player_items/test_player.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::Client::Inventory {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;
using State::AnyContainerEvent;
using State::ItemCountChangedEvent;
using State::ItemMovedEvent;
using State::PresetSlot;
using Testing::InPocket;
using Testing::InPreset;
using Testing::ItemOf;

constexpr std::string_view Sounds[] = {"EquipWeapon", "EquipArmor",      "UnequipWeapon", "UnequipArmor",
                                       "MoveItem",    "TakeFromStorage", "DeleteItem"};

// A positive delta adds pieces and a negative one takes them. The slot travels as a bare 16-bit
// index, so the same helper serves the pockets, as with PresetSlot::Head below.
AnyContainerEvent Counted(PresetSlot slot, int delta) {
    return ItemCountChangedEvent{.SlotId = static_cast<std::uint16_t>(slot), .Delta = delta};
}

// The item is a sword whatever the slot, so the sound expected for a preset slot follows from the
// slot and not from the item.
AnyContainerEvent Moved(std::uint16_t slot) {
    return ItemMovedEvent{.SlotId = slot, .Item = ItemOf("sword")};
}

AnyContainerEvent Moved(PresetSlot slot) {
    return Moved(static_cast<std::uint16_t>(slot));
}

// The controller as the static canvas places it, on the sample game's bank.
struct InventorySounds : Testing::ContainerTest {
    InventorySounds() {
        TypeRegistry::AddModule("orvane.platform.audio", &Audio::RegisterAudioTypes);
        TypeRegistry::AddModule("orvane.client.inventory", &RegisterInventoryTypes);
        Testing::MountBuiltAssets();
        Audio::OpenLoopback();
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);
        store->Dispatch(InitializeState(MakeRef<Model::ScreenState>()),
                        InitializeState(MakeRef<Model::NotificationState>()));
        DefineNew<UI::UIScreensLoaded>();
        // The file exists in the catalog alone and is loaded below by its path without the
        // extension. Each ref names a different sound, so the name PlayedBy returns tells which
        // ref was used.
        Catalog::Get().AddFile("test/inventory_sounds.blueprint", R"(
            <PlayerInventorySoundController name="InventorySounds" equipWeaponRef="EquipWeapon"
                equipArmorRef="EquipArmor" unEquipWeaponRef="UnequipWeapon" unEquipArmorRef="UnequipArmor"
                moveRef="MoveItem" takeFromStorageRef="TakeFromStorage" deleteItemRef="DeleteItem"/>)");
        controller = Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("test/inventory_sounds")), group)
                         ->GetComponent<PlayerInventorySoundController>();
        StepFrames(1);
    }
    // The sound switch is global and outlives the fixture, so it is turned off again for the tests
    // that follow.
    ~InventorySounds() override { Audio::SetSoundEnable(false); }

    // Sets both at once: leaving out the notification closes a window that an earlier call opened,
    // which the second test relies on when it goes back to the bare preset screen.
    void On(ScreenType screen, NotificationType notification = NotificationType::None) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen},
                        Model::ActiveNotificationChangedEvent{.ActiveNotification = notification});
        StepFrames(30);
    }

    // The one sound that the event started, or "" for none.
    template <class Event>
    std::string PlayedBy(const Event& event) {
        // Counted beforehand because a sound from an earlier event may still be playing. With one
        // EquipArmor running before and two after, the difference is 1 and the sound counts as
        // started by this event.
        std::vector<int> before;
        for (const std::string_view sound : Sounds) {
            before.push_back(Audio::CountPlaying(Audio::EventReference::Parse(sound)));
        }
        group->Send(event); // as the store sends each event before it applies it
        std::string played;
        for (std::size_t index = 0; index < std::size(Sounds); ++index) {
            const int started = Audio::CountPlaying(Audio::EventReference::Parse(Sounds[index])) - before[index];
            if (started > 0) {
                EXPECT_EQ(played, "") << "and " << Sounds[index];
                played = Sounds[index];
            }
        }
        StepFrames(30);
        StepSeconds(1);
        return played;
    }

    Handle<PlayerInventorySoundController> controller;
};

TEST_F(InventorySounds, ThePresetSoundsItsWeaponItsArmourAndNotAPotionDrunkFromTheBelt) {
    ASSERT_TRUE(controller->Inited()) << "it has all it needs";
    On(ScreenType::Preset);
    // Weapon has its own sounds, and the other slots tried, Weapon2 included, use the armour ones.
    // A move sounds as unequipping and a count change as equipping, even for Ring1 with -1. The
    // exception is a belt pocket losing exactly one piece, which is silent; losing two sounds
    // again.
    const struct {
        AnyContainerEvent Event;
        std::string_view Sound;
    } cases[] = {
        {Counted(PresetSlot::Weapon, 1), "EquipWeapon"},
        {Moved(PresetSlot::Weapon), "UnequipWeapon"},
        {Moved(PresetSlot::Weapon2), "UnequipArmor"},
        {Counted(PresetSlot::Weapon2, 1), "EquipArmor"},
        {Counted(PresetSlot::Pocket2, -1), ""},
        {Counted(PresetSlot::Pocket2, -2), "EquipArmor"},
        {Counted(PresetSlot::Pocket4, 1), "EquipArmor"},
        {Counted(PresetSlot::Ring1, -1), "EquipArmor"},
        {State::ItemDurabilityChangedEvent{.SlotId = 4, .Delta = -0.1f}, ""},
    };
    for (const auto& [event, sound] : cases) {
        EXPECT_EQ(PlayedBy(State::PlayerPresetStateChangedEvent{.ContainerEvent = event}), sound) << sound;
    }
    EXPECT_EQ(PlayedBy(State::PlayerPocketsStateChangedEvent{.ContainerEvent = Moved(3)}), "MoveItem");
    EXPECT_EQ(PlayedBy(State::PlayerPocketsStateChangedEvent{.ContainerEvent = Counted(PresetSlot::Head, 2)}), "");
    EXPECT_EQ(PlayedBy(Analytics::ItemDeleted{}), "DeleteItem");

    On(ScreenType::BoxContainer);
    EXPECT_EQ(PlayedBy(State::PlayerPresetStateChangedEvent{.ContainerEvent = Moved(PresetSlot::Weapon)}), "")
        << "only the preset screen sounds the preset";
}

TEST_F(InventorySounds, UnderAWindowOnlyTheLootAndTheOpenStorageSound) {
    // The storage window lies over the preset screen. The location containers still sound, but the
    // preset, the pockets, the equipment container and the deletion fall silent.
    On(ScreenType::Preset, NotificationType::PlayerStorage);
    EXPECT_EQ(PlayedBy(State::PlayerPresetStateChangedEvent{.ContainerEvent = Counted(PresetSlot::Weapon, 1)}), "");
    EXPECT_EQ(PlayedBy(State::PlayerPocketsStateChangedEvent{.ContainerEvent = Moved(1)}), "");
    EXPECT_EQ(PlayedBy(State::EquipmentContainerStateChangedEvent{.ContainerId = 2, .ContainerEvent = Moved(1)}), "");
    EXPECT_EQ(PlayedBy(State::LocationContainerStateChangedEvent{.ContainerId = 2, .ContainerEvent = Moved(1)}),
              "MoveItem");
    EXPECT_EQ(PlayedBy(Model::RuntimeLocationContainerStateChangedEvent{.ContainerId = 2, .ContainerEvent = Moved(1)}),
              "MoveItem");
    EXPECT_EQ(PlayedBy(State::PlayerStorageItemCountChangedEvent{.ElementId = 1, .ItemIndex = 0, .Delta = -1}),
              "TakeFromStorage");
    EXPECT_EQ(PlayedBy(Analytics::ItemDeleted{}), "");

    // With the window closed the two swap: the storage is silent and the equipment container
    // sounds.
    On(ScreenType::Preset);
    EXPECT_EQ(PlayedBy(State::PlayerStorageItemCountChangedEvent{.ElementId = 1, .ItemIndex = 0, .Delta = -1}), "");
    EXPECT_EQ(PlayedBy(State::EquipmentContainerStateChangedEvent{.ContainerId = 2, .ContainerEvent = Moved(1)}),
              "MoveItem");
}

// A player whose class opens the rings only at rank 2.
struct Unequipping : Testing::PlayerItemsTest {
    Unequipping() {
        TypeRegistry::AddModule("orvane.client.inventory", &RegisterInventoryTypes);
        // The rings are absent from the start slots and unlocked by the second rank, so moving
        // between ranks 1 and 2 changes the right to those two slots and to no others.
        Testing::AddEntries(*player.Classes, R"({
            "ringer": {"StartPresetSlots": ["Head", "Boots", "Pants", "Body", "Weapon", "Weapon2", "Backpack", "Belt",
                                            "Pocket1", "Pocket2", "Pocket3", "Pocket4", "Amulet"],
                       "ClassRanksParameters": [{"Rank": 1}, {"Rank": 2, "UnlockPresetSlots": ["Ring1", "Ring2"]}]}})");
    }

    // Replaces the whole class state instead of changing a rank in it, so the controller has to
    // react to a newly initialized state. The rank is stored under the current class id, which is
    // therefore set first.
    void Become(int rank) {
        const auto state = MakeRef<State::PlayerClassState>();
        state->CurrentClassId = Core::IdOf<Core::ClassId>("ringer");
        state->ClassRanks.Add(state->CurrentClassId, rank);
        store->Dispatch(InitializeState(state));
    }
};

TEST_F(Unequipping, AClassWithoutTheRingSlotsTakesTheRingsOffAndTakingThemBackPutsNothingOn) {
    Become(2);
    player.Put(InPreset(PresetSlot::Ring1), ItemOf("ring"));
    player.Put(InPreset(PresetSlot::Ring2), ItemOf("ring"));
    player.Put(InPreset(PresetSlot::Weapon), ItemOf("sword"));
    player.Put(InPreset(PresetSlot::Head), ItemOf("sword")); // a sword does not suit the head
    // Starts at 1 and leaves pocket 0 as the only free one. The sword from the head takes it, so
    // nothing is free for the rings later.
    for (int slot = 1; slot < State::PlayerInventoryConfig::PocketSlotsCount; ++slot) {
        player.Put(InPocket(slot), ItemOf("wood"));
    }
    const Handle<UnequipController> controller = Add<UnequipController>();
    StepFrames(1);
    ASSERT_TRUE(controller->Inited());
    EXPECT_EQ(player.At(InPocket(0)), ItemOf("sword")) << "the sword on the head comes off at once";
    EXPECT_EQ(player.At(InPreset(PresetSlot::Ring1)), ItemOf("ring"));

    Become(1);
    StepFrames(1);
    EXPECT_FALSE(player.At(InPreset(PresetSlot::Ring1)));
    EXPECT_FALSE(player.At(InPreset(PresetSlot::Ring2)));
    EXPECT_EQ(player.Kits(), std::vector<State::ItemList>({{ItemOf("ring"), ItemOf("ring")}}))
        << "the pockets are full, so the rings go into a kit";
    EXPECT_EQ(player.At(InPreset(PresetSlot::Weapon)), ItemOf("sword"));

    Become(2);
    StepFrames(1);
    EXPECT_FALSE(player.At(InPreset(PresetSlot::Ring1)));
}

} // namespace
} // namespace Orvane::Client::Inventory

namespace Orvane::Client::Inventory {
namespace {

// Keeps what it was asked to open.
class OpenedPacks final : public Model::IClientGoodsPackService {
public:
    // Answers with an empty result and adds one entry to each list per call, so entry 0 of Opened
    // and entry 0 of Sources describe the same call.
    Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                           Rules::UnpackingSource source,
                                           const Rules::GoodsPackDecorations& /*decorations*/) override {
        Opened.push_back(ids);
        Sources.push_back(source);
        return {};
    }
    void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult& /*result*/,
                              Rules::UnpackingSource /*source*/) override {}

    std::vector<std::vector<Core::GoodsPackConfigId>> Opened;
    std::vector<Rules::UnpackingSource> Sources;
};

struct GoodsPackItemUse : Testing::PlayerItemsTest {
    GoodsPackItemUse() {
        TypeRegistry::AddModule("orvane.client.inventory", &RegisterInventoryTypes);
        Testing::AddEntries(*player.Items, R"({"scroll": {"Type": "Resource", "StackSize": 10}})");
        group->Define(Testing::MakeRegistry<Rules::ItemGoodsPackRegistry>(R"({"scroll": {"GoodsPackConfigId": 7}})"));
        group->Define(packs);
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::UILocalizationId(5), "Opened"}});
        store->Dispatch(InitializeState(MakeRef<Configuration::LocalizationState>()),
                        InitializeState(MakeRef<State::PlayerClassState>()));
        controller = Add<UseItemGoodsPackController>();
        StepFrames(1);
    }

    // The event carries just the slot, so the controller must look up the item itself. No frame is
    // stepped here, so the handling has to be finished when Send returns.
    void Use(State::SlotReference slot) { group->Send(Model::ItemGoodsPackUsedEvent::WithValues(slot)); }

    // Member initializers run before the constructor body, so the service exists when the body
    // defines it in the group. The fixture keeps its own reference for reading the calls.
    const Ref<OpenedPacks> packs = MakeRef<OpenedPacks>();
    Handle<UseItemGoodsPackController> controller;
};

TEST_F(GoodsPackItemUse, TheWholeStackOpensOnePackAPieceAndAnEmptiedSlotOpensNothing) {
    ASSERT_TRUE(controller->Inited());
    player.Put(InPocket(2), ItemOf("scroll", 3));
    Use(InPocket(2));
    EXPECT_FALSE(player.At(InPocket(2)));
    ASSERT_EQ(packs->Opened.size(), 1u);
    // Three scrolls give one call with three ids, {7, 7, 7}, and not three calls; likewise one
    // message is queued for the whole stack.
    EXPECT_EQ(packs->Opened[0], std::vector<Core::GoodsPackConfigId>(3, Core::GoodsPackConfigId(7)));
    EXPECT_EQ(packs->Sources[0], Rules::UnpackingSource::Item);
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 1u);

    // The slot is empty now, so the event passes without a throw and without another call.
    Use(InPocket(2));
    EXPECT_EQ(packs->Opened.size(), 1u);
}

TEST_F(GoodsPackItemUse, AnItemWithoutAPackFailsBeforeItLeavesItsSlot) {
    player.Put(InPocket(0), ItemOf("wood", 4));
    // The exception passes through Send to the test. All 4 pieces being there afterwards shows
    // that the pack is looked up before anything is taken.
    EXPECT_ANY_THROW(Use(InPocket(0)));
    EXPECT_EQ(player.At(InPocket(0)), ItemOf("wood", 4));
    EXPECT_TRUE(packs->Opened.empty());
}

} // namespace
} // namespace Orvane::Client::Inventory
