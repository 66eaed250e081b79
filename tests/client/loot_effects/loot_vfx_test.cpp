/*
 * Checks the way of a loot glow from its choice to the screen, and of a legendary mine's
 * collection from one client to another. ChooseLootVFX is first called alone on registries filled
 * from JSON; then a real provider plays built effects, which are counted after a few frames. The
 * controllers are driven by hand: a test sets Current on the Stage fake, sends an event that
 * carries no stage, and reads what Shown recorded, what the animator got or what the relay
 * carried. For the relay, the sender's Update comes first and the receiver's Receive after it.
 */
#include <gmock/gmock.h>

#include "battle/render/objects/mine_objects.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_effect.h"
#include "client/location_state/location_container_group.h"
#include "client/loot_effects/legendary_mine.h"
#include "client/loot_effects/loot_vfx_controllers.h"
#include "client/loot_effects/loot_vfx_providers.h"
#include "client/loot_effects/module.h"
#include "configuration/core/item_registry.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "platform/animation/animator.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/render/module.h"
#include "relay/codecs/codec_registry.h"
#include "relay/network_client.h"
#include "support/built_assets/built_assets.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/relay/loopback_relay.h"
#include "support/relay/wire.h"
#include "support/vfx/playing_effects.h"

namespace Orvane::Client::LootEffects {
namespace {

using Battle::ItemDropLootVFXConfigRegistry;
using Battle::LocationTierLootVFXRestrictionRegistry;
using Battle::LootVFXConfigRegistry;
using Battle::UnitTypeLootVFXRestrictionRegistry;

// The id is derived from the name, so the name has to equal a key of the items JSON for the choice
// to find the item's type and tier.
State::Slot Item(std::string_view name) {
    return State::Item{.Id = Core::IdOf<Core::ItemId>(name), .Count = 1};
}

// Five candidate glows over a tier 3 location: a plain one, one withheld below the best item's tier, one withheld
// above it, one for a rare blade and one for golems' remains.
struct LootVFXChoice : testing::Test {
    LootVFXChoice() {
        // The potion's tier 9 is above all the gear, so a choice that counted consumables would
        // see tier 3 as the lower one and give "higher" where the first case expects "equal".
        Testing::AddEntries(items, R"({"potion": {"Type": "Consumable", "Tier": 9},
            "sword": {"Type": "Weapon", "Tier": 5}, "belt": {"Type": "Belt", "Tier": 2},
            "blade": {"Type": "Weapon", "Tier": 1}})");
    }

    // Asks for the choice at location tier 3 and reduces it to the part of the reference behind
    // "GUID_", so that tests compare short names; "none" stands for an empty choice.
    std::string Chosen(const State::SlotList& slots, std::optional<Core::UnitTypeId> unitType = std::nullopt) const {
        const std::optional<AssetReference> chosen = ChooseLootVFX({.Items = items,
                                                                    .Effects = effects,
                                                                    .RareItems = rare,
                                                                    .TierRestrictions = tiers,
                                                                    .UnitTypeRestrictions = units},
                                                                   slots, 3, unitType);
        return chosen ? chosen->SubObjectName() : "none";
    }

    void Candidates(std::string_view json) { Testing::AddEntries(effects, json); }

    Configuration::ItemRegistry items;
    LootVFXConfigRegistry effects;
    ItemDropLootVFXConfigRegistry rare;
    LocationTierLootVFXRestrictionRegistry tiers;
    UnitTypeLootVFXRestrictionRegistry units;
};

// The three conditions exclude one another, so each case takes away a single effect and the higher
// priority of the other two wins. Location tier 3 against a best item of 5 withholds "lower" and
// leaves priorities 2 and 3: "higher" is chosen. Against a best item of 2 it withholds "higher",
// and "equal" with priority 2 beats "lower" with 1.
TEST_F(LootVFXChoice, TheLocationTierWithholdsOnlyTheEffectsWhoseCaseItIs) {
    Candidates(R"({"lower": {"Priority": 1, "VFXBlueprint": "GUID_lower"},
                   "equal": {"Priority": 2, "VFXBlueprint": "GUID_equal"},
                   "higher": {"Priority": 3, "VFXBlueprint": "GUID_higher"}})");
    // A condition says when its effect is withheld, not when it is shown.
    Testing::AddEntries(tiers, R"({"lower": {"Condition": "LocationTierLowerThanItemTier"},
                                   "equal": {"Condition": "LocationTierEqualsToItemTier"},
                                   "higher": {"Condition": "LocationTierHigherThanItemTier"}})");
    struct Case {
        State::SlotList Slots;
        const char* Expected;
        const char* Why;
    };
    // Without gear the tier is -1, below 3 just as the belt's 2 and the blade's 1 are, so those
    // cases share one answer. The sword stands before the belt to show that the best tier counts:
    // taking the last slot's tier 2 would give "equal".
    const std::vector<Case> cases = {
        {{Item("potion"), std::nullopt}, "equal", "no gear: tier -1 withholds the effect for a higher location tier"},
        {{Item("sword"), Item("belt")}, "higher", "a tier 5 sword in a tier 3 location"},
        {{Item("belt")}, "equal", "a tier 2 belt withholds the effect for a higher location tier"},
        {{std::nullopt}, "equal", "an empty container is as one without gear"},
        {{Item("blade")}, "equal", "a tier 1 blade withholds the effect for a higher location tier"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(Chosen(entry.Slots), entry.Expected) << entry.Why;
    }
    // The helm's tier 3 meets the location's 3, so "equal" drops out and priority 3 wins over 1.
    Testing::AddEntries(items, R"({"helm": {"Type": "Armor", "Tier": 3}})");
    EXPECT_EQ(Chosen({Item("helm")}), "higher") << "the equal tier withholds only the equal condition's effect";
}

TEST_F(LootVFXChoice, RareItemsAndUnitTypesNarrowTheCandidatesAndTheFirstOfEqualPriorityWins) {
    // "rare" and "golem" share priority 4, above the 0 of "plain", so either wins as soon as its
    // restriction lets it through. Their order in this JSON decides when both do.
    Candidates(R"({"plain": {"Priority": 0, "VFXBlueprint": "GUID_plain"},
                   "rare": {"Priority": 4, "VFXBlueprint": "GUID_rare"},
                   "golem": {"Priority": 4, "VFXBlueprint": "GUID_golem"}})");
    // A rare entry makes its effect depend on the slots: "rare" is a candidate only when a blade
    // is among them.
    Testing::AddEntries(rare, R"({"rare": {"RareItemIds": ["blade"]}})");
    Testing::AddEntries(units, R"({"golem": {"UnitTypeId": "elite"}})");
    const Core::UnitTypeId elite = Core::IdOf<Core::UnitTypeId>("elite");

    // Neither a blade nor a unit type is given, so both restricted effects drop out and "plain" is
    // left.
    EXPECT_EQ(Chosen({Item("sword")}), "plain");
    EXPECT_EQ(Chosen({Item("blade")}), "rare");
    EXPECT_EQ(Chosen({Item("sword")}, elite), "golem");
    // A unit type other than the one in the entry counts as no match, the same as giving none.
    EXPECT_EQ(Chosen({Item("sword")}, Core::IdOf<Core::UnitTypeId>("beast")), "plain");
    EXPECT_EQ(Chosen({Item("blade")}, elite), "rare") << "equal priorities: the one listed first";

    // The blade and the elite type would let each restricted effect through, so the empty result
    // comes from the empty effects registry alone.
    const LootVFXConfigRegistry none;
    EXPECT_FALSE(ChooseLootVFX(
        {.Items = items, .Effects = none, .RareItems = rare, .TierRestrictions = tiers, .UnitTypeRestrictions = units},
        {Item("blade")}, 3, elite));
}

// A glow on an object of its own group, created from the sample game's effects.
struct LootVFXProvider : Testing::ContainerTest {
    LootVFXProvider() {
        TypeRegistry::AddModule("render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("particles", &Animation::RegisterParticleTypes);
        TypeRegistry::AddModule("vfx", &Battle::RegisterVFXTypes);
        TypeRegistry::AddModule("loot_effects", &RegisterLootEffectTypes);
        Testing::MountBuiltAssets();
        Configure<LootVFXConfigRegistry>(
            R"({"glow": {"VFXBlueprint": "vfx/loot_glow"}, "rare": {"VFXBlueprint": "vfx/rare_glow"}})");
        // The object gets a group of its own, so what a test defines on the chest, such as the
        // culling marker, applies to this object and not to the fixture's group.
        const Handle<SceneObject> object = SceneObject::Create("Chest", group->Owner());
        chest = object->AddComponent<GroupComponent>();
        provider = object->AddComponent<SimpleInteractiveObjectVFXProvider>();
        // The provider is given its glow before its first frame runs.
        Name("glow");
        StepFrame();
    }

    // The configured glow that the provider names from now on.
    void Name(std::string_view glow) const {
        *static_cast<Core::LootVFXConfigId*>(
            TypeOf<SimpleInteractiveObjectVFXProvider>().FindField("vfxConfig")->In(provider.Get())) =
            Core::IdOf<Core::LootVFXConfigId>(glow);
    }

    // An effect that has reached its End phase may still be listed as playing; it is left out, so
    // a glow that fades counts as hidden. The method reads nothing of the fixture, which lets a
    // test call it after the object is destroyed.
    static std::size_t Glows(std::string_view name = "LootGlow") {
        std::size_t playing = 0;
        for (const Handle<Battle::VFXEffect>& effect : Testing::PlayingEffects(name)) {
            playing += effect->EffectPhase() != Battle::VFXEffectPhase::End ? 1 : 0;
        }
        return playing;
    }

    Handle<GroupComponent> chest;
    Handle<SimpleInteractiveObjectVFXProvider> provider;
};

// Only SetVisible(true) makes a new choice; the return from the cull brings back the one made
// earlier. The name is changed while the glow is culled to tell the two apart: "LootGlow" returns
// first, and "RareGlow" comes with the next show.
TEST_F(LootVFXProvider, GlowsUntilHiddenAndComesBackUnchosenFromTheCull) {
    ASSERT_TRUE(provider->IsSwitchedOn());
    provider->SetVisible(true);
    // A glow is loaded before it plays, so several frames pass between a call and its count.
    StepFrames(5);
    EXPECT_EQ(Glows(), 1u);

    // Off the screen the glow ends; back on, the same one returns, though the provider now names another.
    chest->Define(MakeRef<Battle::MineRenderingDisabled>());
    StepFrames(5);
    EXPECT_EQ(Glows(), 0u);
    Name("rare");
    // The marker is fetched back from the group, because Undefine is given the very object that
    // was defined.
    chest->Undefine(chest->Cast<Battle::MineRenderingDisabled>());
    StepFrames(5);
    EXPECT_EQ(Glows(), 1u);
    EXPECT_EQ(Glows("RareGlow"), 0u);

    provider->SetVisible(true);
    StepFrames(5);
    EXPECT_EQ(Glows() + Glows("RareGlow"), 1u) << "a new show replaces the glow, never adds one";
    provider->SetVisible(false);
    StepFrames(5);
    EXPECT_EQ(Glows("RareGlow"), 0u);

    provider->SetVisible(true);
    StepFrames(5);
    // No entry of the registry has this name, so the next show has nothing to choose while the
    // rare glow is still playing.
    Name("missing");
    provider->SetVisible(true);
    StepFrames(5);
    EXPECT_EQ(Glows("RareGlow"), 0u) << "a show that finds nothing to choose ends the glow";
}

TEST_F(LootVFXProvider, AGlowStillLoadingWhenHiddenOrCulledNeverShows) {
    // No frame runs between the two calls, so the hide arrives while the load is pending. A load
    // that ignored it would show up in the ten frames that follow.
    provider->SetVisible(true);
    provider->SetVisible(false);
    StepFrames(10);
    EXPECT_EQ(Glows(), 0u);

    chest->Define(MakeRef<Battle::MineRenderingDisabled>());
    provider->SetVisible(true);
    StepFrames(10);
    EXPECT_EQ(Glows(), 0u) << "culled, it waits for the return";

    // The marker goes and the object is destroyed within one frame: the waiting glow is free to
    // return, but its owner is gone first. The chest and provider handles must not be used after
    // this.
    chest->Undefine(chest->Cast<Battle::MineRenderingDisabled>());
    chest->Owner().Destroy();
    StepFrames(10);
    EXPECT_EQ(Glows(), 0u) << "the object went while its glow loaded";
}

// What the stage controllers ask of a glow, and the stage that they read.
struct Shown final : IInteractiveObjectVFXProvider {
    // Repeated values are kept, so a test sees each call and its order, not just the last state.
    void SetVisible(bool visible) override { Calls.push_back(visible); }
    std::vector<bool> Calls;
};

struct Stage final : Battle::IInteractionStageProvider {
    Model::InteractionStage Value() const override { return Current; }
    // Does nothing, so the stage changes only when a test assigns Current.
    void UpdateStage() override {}
    Model::InteractionStage Current = Model::InteractionStage::First;
};

struct StageControllers : Testing::ContainerTest {
    StageControllers() {
        TypeRegistry::AddModule("loot_effects", &RegisterLootEffectTypes);
        const Handle<SceneObject> object = SceneObject::Create("Vein", group->Owner());
        vein = object->AddComponent<GroupComponent>();
        // Both fakes are defined as their interfaces, while the fixture keeps the concrete
        // references to read Calls and set Current. As members they are initialized before this
        // constructor's body runs.
        vein->Define(Ref<IInteractiveObjectVFXProvider>(shown));
        vein->Define(Ref<Battle::IInteractionStageProvider>(stage));
    }

    // The event has no stage in it, so Current must be set first; a handler that asks the provider
    // during Send would otherwise read the old stage.
    void Become(Model::InteractionStage next) {
        stage->Current = next;
        vein->Send(Battle::InteractionStageChangedEvent{});
    }

    Handle<GroupComponent> vein;
    Ref<Shown> shown = MakeRef<Shown>();
    Ref<Stage> stage = MakeRef<Stage>();
};

// The expected calls build up one by one: true once the late first choice is made, false when the
// interaction starts, nothing for the second stage, false for Disabled and true for the return to
// First.
TEST_F(StageControllers, AFreshObjectGlowsAFrameLateUntilItIsUsedAndAgainWhenItComesBack) {
    const Handle<FirstInteractionVFXController> controller =
        vein->Owner().AddComponent<FirstInteractionVFXController>();
    StepFrame();
    EXPECT_TRUE(shown->Calls.empty()) << "the container is rolled on the first frame: the choice waits one more";
    StepFrames(2);
    EXPECT_EQ(shown->Calls, std::vector<bool>{true});

    vein->Send(Battle::ObjectInteractionStarted{});
    Become(Model::InteractionStage::Second);
    EXPECT_EQ(shown->Calls, (std::vector<bool>{true, false})) << "the second stage leaves the glow as it is";
    // The glow is already hidden, yet Disabled sends another false: the controller does not filter
    // out repeated hides.
    Become(Model::InteractionStage::Disabled);
    Become(Model::InteractionStage::First);
    EXPECT_EQ(shown->Calls, (std::vector<bool>{true, false, false, true}));
    controller->SetEnabled(false);
    EXPECT_EQ(shown->Calls.back(), false) << "switched off, it hides";
}

TEST_F(StageControllers, TheSimpleControllerGlowsExactlyInTheFirstStage) {
    // Set before the controller is added, because its first frame reads the stage and reports it
    // without waiting for a change; that is the first false in the expected list.
    stage->Current = Model::InteractionStage::Second;
    vein->Owner().AddComponent<SimpleContainerStageVFXController>();
    StepFrame();
    Become(Model::InteractionStage::First);
    Become(Model::InteractionStage::Disabled);
    EXPECT_EQ(shown->Calls, (std::vector<bool>{false, true, false}));
}

TEST(LegendaryMineOpenedNetworkEvent, IsItsInstanceIdInFourBytesMostSignificantFirst) {
    // The codecs are registered before Build, which makes the registry from what is registered by
    // then.
    RegisterLegendaryMineCodecs();
    const auto registry = Relay::CodecRegistryBuilder::Build();
    // 1000 is 3 * 256 + 232, hence 03 E8 in the low bytes. Negative ids use two's complement, so
    // -2 is FF FF FF FE. The event id is not part of these bytes.
    EXPECT_EQ(Testing::Encoded(*registry, LegendaryMineOpenedNetworkEvent{.InstanceId = 1000}), "00 00 03 E8");
    EXPECT_EQ(Testing::Encoded(*registry, LegendaryMineOpenedNetworkEvent{.InstanceId = -2}), "FF FF FF FE");
    // 07 D3 is 7 * 256 + 211 = 2003.
    EXPECT_EQ(Testing::Decoded<LegendaryMineOpenedNetworkEvent>(*registry, "00 00 07 D3").InstanceId, 2003);
    EXPECT_EQ(LegendaryMineOpenedNetworkEvent::EventId.Id, 2003);
}

// A legendary vein in a room of the relay: this client is the member that collects it, the other one looks on.
struct LegendaryVein : Testing::ContainerTest {
    LegendaryVein() {
        TypeRegistry::AddModule("animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("loot_effects", &RegisterLootEffectTypes);
        const Handle<SceneObject> object = SceneObject::Create("CrystalVein", group->Owner());
        vein = object->AddComponent<LocationState::LocationContainerGroup>();
        vein->SetId(Id);
        vein->Define(Ref<Battle::IInteractionStageProvider>(stage));
        vein->Define(collector);
        const auto player = MakeRef<Model::PlayerInGameState>();
        player->Id = playerObject;
        vein->Define(player);
        // The graph has the two parameters that the controller touches and a single state without
        // transitions. Nothing in it uses up the trigger, so a fired Collect stays set until
        // Collected resets it.
        animator = object->AddComponent<Animation::Animator>(Animation::Graph::Parse(R"(
bool SpawnWhenComplete
trigger Collect
layer Base
  Idle
)",
                                                                                     "vein"));
        // The animator is put into the controller's field by its reflected name before any frame
        // runs, since the first frame already sets SpawnWhenComplete on it.
        const Handle<LegendaryMineVisualController> controller = object->AddComponent<LegendaryMineVisualController>();
        *static_cast<Handle<Animation::Animator>*>(
            TypeOf<LegendaryMineVisualController>().FindField("animator")->In(controller.Get())) = animator;
    }

    // The events of the kind that the other member received.
    std::vector<std::int32_t> HeardByTheOnlooker() const {
        std::vector<std::int32_t> heard;
        const Relay::Reader& reader = Testing::LoopbackRelay::Receive(*onlooker);
        for (const auto& event :
             reader.GetEvents<LegendaryMineOpenedNetworkEvent>(LegendaryMineOpenedNetworkEvent::EventId)) {
            EXPECT_EQ(event.ObjectId, playerObject) << "sent on another object than the collector's player";
            heard.push_back(event.Data.InstanceId);
        }
        return heard;
    }

    // Whether this frame fired the collection; the trigger is taken back for the next look.
    bool Collected() const {
        // A set trigger reads as a number other than 0. Without the reset below, one firing would
        // be found again by the next look.
        const bool fired = animator->GetFloat("Collect") != 0;
        animator->ResetTrigger("Collect");
        return fired;
    }

    // The frame after the collector's client has taken in what the relay brought.
    void ReceiveAndStep() {
        // Receiving comes before the frame, so the controller finds the new events when it runs.
        Testing::LoopbackRelay::Receive(*collector);
        StepFrame();
    }

    void Become(Model::InteractionStage next) {
        stage->Current = next;
        vein->Send(Battle::InteractionStageChangedEvent{});
    }

    static constexpr int Id = 233;
    // The members from here to playerObject are initialized in this order, and each needs an
    // earlier one: the relay takes the codecs, the clients join the relay, and the collector
    // builds the object. Moving one up would use a member before it exists.
    Ref<Relay::CodecRegistry> codecs = [] {
        RegisterLegendaryMineCodecs();
        return Relay::CodecRegistryBuilder::Build();
    }();
    Testing::LoopbackRelay relay{codecs};
    Ref<Relay::NetworkClient> collector = relay.Join();
    Ref<Relay::NetworkClient> onlooker = relay.Join();
    Relay::NetworkObjectId playerObject =
        collector->NewObjectBuilder(100, Testing::LoopbackRelay::AllGroups).Build().ObjectId;
    Handle<LocationState::LocationContainerGroup> vein;
    Handle<Animation::Animator> animator;
    Ref<Stage> stage = MakeRef<Stage>();
};

TEST_F(LegendaryVein, ItsCollectionHereIsSentToTheRoomOnceItIsSpent) {
    StepFrame();
    EXPECT_TRUE(animator->GetBool("SpawnWhenComplete")) << "the first frame readies the spawn after the collection";
    Become(Model::InteractionStage::Second);
    // Update lets the collector's client send whatever the controller wrote, so an empty result
    // means that the second stage wrote nothing.
    collector->Update();
    EXPECT_TRUE(HeardByTheOnlooker().empty()) << "only a spent vein is told of";

    Become(Model::InteractionStage::Disabled);
    collector->Update();
    EXPECT_EQ(HeardByTheOnlooker(), std::vector<std::int32_t>{Id});
}

TEST_F(LegendaryVein, EachCollectionThatAMemberTellsOfThisVeinPlaysOnceAndAnotherVeinsNot) {
    StepFrame();
    // The event goes out on a room object, not on the collector's player, and the second one is
    // still accepted. The vein is recognized by InstanceId alone: 265 is not this vein's 233.
    onlooker->Writer.SendEvent(Relay::NetworkObjectId::CreateRoomObjectId(1), LegendaryMineOpenedNetworkEvent::EventId,
                               LegendaryMineOpenedNetworkEvent{.InstanceId = 265});
    onlooker->Update();
    ReceiveAndStep();
    EXPECT_FALSE(Collected()) << "another vein's collection";

    onlooker->Writer.SendEvent(Relay::NetworkObjectId::CreateRoomObjectId(1), LegendaryMineOpenedNetworkEvent::EventId,
                               LegendaryMineOpenedNetworkEvent{.InstanceId = Id});
    onlooker->Update();
    ReceiveAndStep();
    EXPECT_TRUE(Collected());
    // Nothing new was sent, so this frame would fire again only if the controller read the earlier
    // event twice.
    ReceiveAndStep();
    EXPECT_FALSE(Collected()) << "an event plays once, not every frame after it";
}

} // namespace
} // namespace Orvane::Client::LootEffects
