#include <gtest/gtest.h>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/battle_hud/battle_screens_fixture.h"
#include "client/multiclass/client_multiclass_service.h"
#include "client/multiclass/module.h"
#include "client/multiclass/multiclass_create_screen.h"
#include "client/multiclass/multiclass_screen_registries.h"
#include "client/notifiers/module.h"
#include "client/screens/module.h"
#include "model/multiclass/multiclass_create_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/render/screen.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/multiclass/multiclass_service.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/quests/quests_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::Multiclass {
namespace {

using Rules::ScreenType;

const Core::ClassId Warden = Core::IdOf<Core::ClassId>("warden");
const Core::ClassId Ranger = Core::IdOf<Core::ClassId>("ranger");

struct NoGoodsPacks final : Services::IGoodsPackPlayerServiceApi {
    Task<Rules::GoodsPackUnpackStatus> ResetClassStatsAsync(Core::ClassId) override { co_return {}; }
    Task<Rules::GoodsPackUnpackStatus> ChangeNameAsync(std::string) override { co_return {}; }
    Task<Rules::GoodsPackUnpackStatus> SkipMulticlassQuestAsync() override { co_return {}; }
    Task<Rules::GoodsPackUnpackStatus> CreateMulticlassAsync(std::vector<Core::ClassId>) override { co_return {}; }
};

// The warden at level 3 and a ranger not yet opened, which together make a mystic here; both need level 2, and the
// quest before the first multiclass is done.
struct MulticlassCreateScreen : HUD::BattleScreens {
    MulticlassCreateScreen() {
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.notifiers", &Notifiers::RegisterNotifierTypes);
        TypeRegistry::AddModule("orvane.client.multiclass", &RegisterMulticlassTypes);
        TypeRegistry::AddModule("orvane.client.screens", &Screens::RegisterScreenTypes);
        Configure<Rules::ClassMulticlassPairRegistry>(
            R"({"mystic": {"ClassReference1": "warden", "ClassReference2": "ranger"}})");
        Testing::AddEntries(*group->Cast<Rules::ClassConfigRegistry>(),
                            R"({"ranger": {"UnitParameters": {"Role": "defender", "Fraction": "wardens"}},
                                "mystic": {"UnitParameters": {"Role": "defender", "Fraction": "wardens"}}})");
        Testing::AddEntries(*group->Cast<Battle::ClassVisualRegistry>(), R"({"ranger": {}, "mystic": {}})");
        Configure<Rules::MulticlassRegistry>(R"({"1": {"MinClassLevel": 2, "QuestsRestrictions": [{"QuestId": 1}]}})");
        Configure<Rules::MulticlassVisualRegistry>(
            R"({"1": {"FractionId": "wardens", "DefaultMulticlassRole": "defender"}})");
        Configure<Rules::QuestRegistry>();
        Configure<Rules::QuestVisualRegistry>();
        Configure<Battle::ClassTalentVisualRegistry>();
        Configure<Rules::ClassTalentConfigRegistry>();
        Configure<Rules::ItemCategoryVisualRegistry>();
        store->Dispatch(InitializeState::Of<State::PlayerClassProgressState>(),
                        InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<State::QuestsState>(), InitializeState::Of<Model::MulticlassCreateState>());
        store->Dispatch(State::QuestAddedEvent{.QuestId = Core::QuestId{1}},
                        State::QuestCompletedEvent{.QuestId = Core::QuestId{1}},
                        State::PlayerClassOpenedEvent{.ClassId = Warden},
                        State::PlayerClassLevelChangedEvent{.ClassId = Warden, .LevelDelta = 2});
        if (!group->Cast<UI::IScreenInput>()) {
            group->Define(Ref<UI::IScreenInput>(MakeRef<UI::MobileInput>()));
        }
        group->Define(Ref<Services::IGoodsPackPlayerServiceApi>(MakeRef<NoGoodsPacks>()));
        group->Define(Ref<Services::IMetaStoreTransactionOrchestrator>(
            MakeRef<Services::StubMetaStoreTransactionOrchestrator>()));
        Build<Rules::MulticlassService>();
        Build<ClientMulticlassService>();
        Build<MulticlassScreenRegistries>();
        Show(R"(<Use from="ui/multiclass/multiclass_create"/>)");
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::MultiClassCreate});
        StepSeconds(0.3);
        screen = Named("MulticlassCreate").GetComponent<MulticlassCreateRootUIComponent>();
    }

    std::vector<Handle<MulticlassCreateSelectionClassUIComponent>> Cards() const {
        return screen->Owner().GetComponentsInChildren<MulticlassCreateSelectionClassUIComponent>();
    }
    const std::vector<Core::ClassId>& Picked() const {
        return store->Get<Model::MulticlassCreateState>()->SelectedClasses;
    }
    void TapCard(std::size_t index) {
        Testing::Player::Tap(Cards().at(index)->Owner());
        StepSeconds(0.2);
    }
    bool IsShown(std::string_view path) const { return screen->Owner().FindChild(path)->IsActiveInHierarchy(); }
    bool CanApply() const {
        return screen->Owner().FindChild("View/Description/Apply")->GetComponent<Canvas::Button>()->IsInteractable();
    }

    Handle<MulticlassCreateRootUIComponent> screen;
};

// The ranger, too low, is listed after the warden and dimmed with the reason, and can still be picked: the pair then
// shows why it makes nothing and cannot be applied. A second tap on a picked card takes it out again.
TEST_F(MulticlassCreateScreen, ListsTheEligibleFirstAndTellsWhyAPairMakesNothing) {
    ASSERT_TRUE(IsShown("View")) << "the screen is not shown";
    Testing::Picture::Take("multiclass_create");
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FALSE(cards[0]->Owner().FindChild("Restriction")->IsActiveSelf()) << "the warden is not first";
    EXPECT_TRUE(cards[1]->Owner().FindChild("Restriction")->IsActiveSelf()) << "the ranger is not marked too low";

    TapCard(0);
    TapCard(1);
    EXPECT_EQ(Picked(), (std::vector{Warden, Ranger}));
    EXPECT_TRUE(IsShown("View/Description/Error")) << "no reason for the pair is given";
    EXPECT_FALSE(CanApply());
    TapCard(1);
    EXPECT_EQ(Picked(), (std::vector{Warden}));
    EXPECT_FALSE(IsShown("View/Description/Error")) << "one class needs no reason";
    TapCard(0);
    EXPECT_TRUE(Picked().empty());
}

// With both classes high enough the pair applies, and the button opens the window that makes it; back leads to the
// class change screen, and leaving empties the choice.
TEST_F(MulticlassCreateScreen, AValidPairOpensTheConfirmationAndLeavingEmptiesTheChoice) {
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Ranger},
                    State::PlayerClassLevelChangedEvent{.ClassId = Ranger, .LevelDelta = 1});
    StepSeconds(0.2);
    TapCard(0);
    TapCard(1);
    ASSERT_TRUE(CanApply());
    Testing::Player::Tap(*screen->Owner().FindChild("View/Description/Apply"));
    StepSeconds(0.2);
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::MulticlassCreateConfirmation);

    screen->Back();
    StepSeconds(0.2);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::ClassChange);
    EXPECT_TRUE(Picked().empty());
}

} // namespace
} // namespace Orvane::Client::Multiclass
