/*
 * Checks which figure the preview stage shows and how it is dressed for each screen, and what the
 * stage publishes to the rest of the client. The stage reads the store and sends body and weapon
 * updates to its figures, where a recording component keeps the last values for the tests to read.
 * Whatever has to be in place beforehand, such as the player's sex or a glow already given, must
 * be set before ShowStage, and Open then switches the screen.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/lookup_state.h"
#include "battle/render/units/body/unit_body_events.h"
#include "client/loadout/preset_preview.h"
#include "core/ids/id_of_name.h"
#include "platform/render/screen.h"
#include "support/built_content/built_content.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/preview_provider.h"

namespace Orvane::Client::Loadout {
namespace {

using Core::IdOf;
using Rules::ScreenType;

// The same id is given to the player state and to the entry of worn items, which is how the
// preview finds the items of its own player.
const Relay::NetworkObjectId PlayerId = Relay::NetworkObjectId::CreateMemberObjectId(4, 1, 1);

// What a preview character was last dressed in.
struct Dressed final : ObjectComponent {
    void OnBody(const Battle::UpdateUnitBody& body) {
        // The count tells a figure that was never dressed from one dressed without hair, as both
        // have an empty hair reference.
        ++Bodies;
        Hair = body.Parts.hair ? body.Parts.hair->MergableSkinReference : AssetReference();
    }
    void OnWeapons(const Battle::UpdateUnitWeapons& weapons) { Weapon = weapons.WeaponId; }

    int Bodies = 0;
    AssetReference Hair;
    Core::WeaponId Weapon;

    ORVANE_HANDLERS(OnBody, OnWeapons)
};

// The stage starts inactive and its camera disabled, so the tests can see the preview switch them
// on. The glow list names Unit and Player but no Npc, which a test below relies on. Both figures
// carry the recorder.
constexpr std::string_view Stage = R"(
    <PresetPreviewRootUIComponent name="Preview" root="Stage" previewRoot="Stage/Turntable" previewCamera="Stage/Camera"
                                  maleGroup="Stage/Turntable/Male" femaleGroup="Stage/Turntable/Female"
                                  emissionConfigs="Unit #ffffff 0.5; Player #f0b84a 0.25">
      <Object name="Stage" active="false">
        <Camera name="Camera" enabled="false"/>
        <Object name="Turntable">
          <UnitGroup name="Male" with="Dressed"/>
          <UnitGroup name="Female" with="Dressed"/>
        </Object>
      </Object>
    </PresetPreviewRootUIComponent>)";

// The preview root on the sample game's looks, for a player wearing the ember braid with an iron sword.
struct PresetPreview : Testing::UITest {
    PresetPreview() {
        // The markup names this component in its with attributes, so it has to be registered
        // before the stage is shown.
        Register<Dressed>();
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        Build<Battle::UnitCustomizationProvider>();
        auto player = MakeRef<Model::PlayerInGameState>();
        player->Id = PlayerId;
        auto items = MakeRef<Battle::UnitItemsStates>();
        // Creates the player's entry and returns a reference to it, so the lines below write
        // straight into the state that is dispatched.
        Battle::UnitItemsState& worn = items->LookupRef().GetOrCreateRef(PlayerId);
        worn.CustomizationPreset.HeadId = IdOf<Core::UnitCustomizationId>("head_ember");
        worn.WeaponPreset.Weapon1.Id = IdOf<Core::WeaponId>("iron_sword");
        const Rules::ArmorSetEntry& naked =
            group->Cast<Rules::ArmorSetRegistry>()->Get(Rules::ArmorSetUtility::NakedSetId);
        worn.Armor = {{naked.Helmet}, {naked.Boots}, {naked.Pants}, {naked.Body}};
        store->Dispatch(InitializeState(player), InitializeState(items), InitializeState::Of<State::PlayerState>(),
                        InitializeState::Of<Model::ScreenState>());
    }

    // Kept out of the constructor so that a test can still change the store or the group before
    // the stage comes up.
    void ShowStage() {
        Show(Stage);
        StepFrame();
    }
    void Open(ScreenType screen) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        StepFrames(3);
    }
    const Dressed& Figure(std::string_view name) const { return *Named(name).GetComponent<Dressed>(); }
};

TEST_F(PresetPreview, TheLoadoutShowsTheWornLookAndTheCustomizationScreenTheOneBeingChosen) {
    ShowStage();
    EXPECT_FALSE(IsShown("Stage"));
    EXPECT_EQ(Figure("Male").Bodies, 0) << "no screen of the preview is open";

    Open(ScreenType::Preset);
    EXPECT_TRUE(IsShown("Stage"));
    EXPECT_EQ(Figure("Male").Hair, AssetReference("battle/players/skins/hair_ember"));
    EXPECT_EQ(Figure("Male").Weapon, IdOf<Core::WeaponId>("iron_sword")) << "the figure holds the first weapon";

    // Tries on the ashen locks while the loadout is open. The preview state changes, but the
    // figure must keep the ember braid until the customization screen makes the preview its
    // source.
    store->Dispatch(Model::PreviewCustomizationHeadSelectedEvent{{.Id = IdOf<Core::UnitCustomizationId>("head_ash")}});
    StepFrames(3);
    EXPECT_EQ(Figure("Male").Hair, AssetReference("battle/players/skins/hair_ember"))
        << "the loadout shows what is worn";
    Open(ScreenType::Customization);
    EXPECT_EQ(Figure("Male").Hair, AssetReference("battle/players/skins/hair_ash"));

    Open(ScreenType::None);
    EXPECT_FALSE(IsShown("Stage"));
}

TEST_F(PresetPreview, APlayerOfTheSecondSexSeesOnlyTheFemaleFigure) {
    store->Dispatch(State::SexChangedEvent{.Sex = State::Sex::Female});
    ShowStage();
    Open(ScreenType::Preset);
    EXPECT_TRUE(IsShown("Female"));
    EXPECT_FALSE(IsShown("Male"));
    // Exactly one update after the three frames of Open: the figure is dressed once for the change
    // and not again in each frame.
    EXPECT_EQ(Figure("Female").Bodies, 1);
    EXPECT_EQ(Figure("Male").Bodies, 0);
}

TEST_F(PresetPreview, WithoutTheUnitsItemsThePreviewKeepsWhatItShowed) {
    // Replaces the items with an empty state, so there is no entry for the player. The stage still
    // opens, but no body update reaches the figure.
    store->Dispatch(InitializeState::Of<Battle::UnitItemsStates>());
    ShowStage();
    Open(ScreenType::Preset);
    EXPECT_TRUE(IsShown("Stage"));
    EXPECT_EQ(Figure("Male").Bodies, 0);
}

TEST_F(PresetPreview, ItPublishesItsCameraAndItsOwnGlowUnlessAGlowIsGivenAlready) {
    ShowStage();
    const Ref<UI::PresetPreviewProvider> provider = group->Cast<UI::PresetPreviewProvider>();
    ASSERT_TRUE(provider);
    // Compares addresses, so another camera with the same settings would not pass.
    EXPECT_EQ(provider->PreviewCamera.Get(), Named("Camera").GetComponent<Render::Camera>().Get());
    const Ref<Battle::IEmissionConfigProvider> glow = group->Cast<Battle::IEmissionConfigProvider>();
    ASSERT_TRUE(glow);
    const std::optional<Rules::LocationEmissionConfig> player =
        glow->TryGetEmissionConfig(Rules::EmissionObjectType::Player);
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->Intensity, 0.25f);
    // A type without a configured glow yields an empty optional rather than a default one.
    EXPECT_FALSE(glow->TryGetEmissionConfig(Rules::EmissionObjectType::Npc));
}

TEST_F(PresetPreview, TheStageOfTheNextBattleTakesThePlaceOfTheLastOne) {
    ShowStage();
    // Holding this reference keeps the old provider alive to the end of the test. Its address
    // cannot be used again for the new one, so the final comparison of addresses is reliable.
    const Ref<UI::PresetPreviewProvider> first = group->Cast<UI::PresetPreviewProvider>();
    Named("Preview").Destroy();
    StepFrame();
    EXPECT_FALSE(group->Cast<UI::PresetPreviewProvider>()) << "a stage that is gone leaves its camera behind";
    EXPECT_FALSE(group->Cast<Battle::IEmissionConfigProvider>());
    ShowStage();
    ASSERT_TRUE(group->Cast<UI::PresetPreviewProvider>());
    EXPECT_NE(group->Cast<UI::PresetPreviewProvider>().Get(), first.Get());
}

TEST_F(PresetPreview, AGlowGivenAlreadyIsKeptAndNoSecondIsDefined) {
    const Ref<Battle::IEmissionConfigProvider> given = MakeRef<PresetPreviewEmissionConfigProvider>(
        std::vector<Rules::LocationEmissionConfig>{{Rules::EmissionObjectType::Npc, Colors::White, 1}});
    // Defined before the stage is shown, which is the point of the test: the stage then finds a
    // glow in the group and leaves it in place.
    group->Define(given);
    ShowStage();
    EXPECT_EQ(group->Cast<Battle::IEmissionConfigProvider>().Get(), given.Get());
}

} // namespace
} // namespace Orvane::Client::Loadout
