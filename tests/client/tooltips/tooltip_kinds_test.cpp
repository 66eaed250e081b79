/*
 * Opens tooltips with three kinds of data one after another over the info tooltip dialog and
 * checks what is visible after each. The fixture prepares registries, states and scene, and Open
 * then sends data through the store and waits for the dialog to follow. Nothing closes a tooltip
 * between the steps, so the later steps also check that one kind gives way to the next.
 */
#include <gtest/gtest.h>

#include "client/tooltips/client_info_tooltips.h"
#include "core/ids/id_of_name.h"
#include "model/flow/load_operations_state.h"
#include "model/items/inventory_selection_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "support/built_content/built_content.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::Tooltips {
namespace {

using Canvas::RectTransform;

// The tooltip as the sample game has it, over the sample game's registries and English texts.
struct TooltipKinds : Testing::UITest {
    TooltipKinds() {
        Testing::MountBuiltContent();
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        DefineNew<UI::MobileInput>();
        // Both casts are dereferenced, so the two registries have to be in the group by now;
        // DefineBuiltContent has put them there.
        group->Define(MakeRef<Rules::RarityProvider>(*group->Cast<Configuration::RarityRegistry>(),
                                                     *group->Cast<Rules::RarityVisualRegistry>()));
        store->Dispatch(InitializeState::Of<UI::InfoTooltipState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::InventorySelectionState>());
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        Show(R"(<Object with="RectTransform" anchor="Stretch">
                  <Image name="Target" anchor="Center" size="120 120" at="-500 0"/>
                  <Use from="ui/dialogs/info_tooltip"/>
                </Object>)");
        StepFrame();
    }

    // Places the tooltip by the Target image. The two frames let the dialog take up the data
    // before a test looks at it.
    void Open(Ref<UI::ITooltipData> data) {
        ClientInfoTooltipUtils::ShowInfoTooltip(*store, std::move(data), *RectTransform::Of(Named("Target")));
        StepFrames(2);
    }

    std::string TextIn(std::string_view kind, std::string_view path) const {
        return Named(kind).FindChild(path)->GetComponent<Canvas::Text>()->GetText();
    }

    // Asks about the whole hierarchy, so a Root that is on below a parent that is off counts as
    // hidden.
    bool ShownIn(std::string_view kind) const { return Named(kind).FindChild("Root")->IsActiveInHierarchy(); }
};

TEST_F(TooltipKinds, EachKindShowsItsOwnDataAndHandsOverToTheNextInOneUpdate) {
    Open(MakeRef<HiddenRewardTooltipData>(Core::IdOf<Core::HiddenRewardId>("crypt_arms")));
    ASSERT_TRUE(ShownIn("HiddenRewardInfo"));
    EXPECT_FALSE(TextIn("HiddenRewardInfo", "Root/Head/Header").empty());
    EXPECT_FALSE(TextIn("HiddenRewardInfo", "Root/Description").empty());
    EXPECT_FALSE(IsShown("TooltipPanel")) << "the kind of plain texts stays away";

    Open(MakeRef<ExperienceTooltipData>(120));
    EXPECT_FALSE(ShownIn("HiddenRewardInfo"));
    EXPECT_TRUE(ShownIn("ExperienceInfo"));

    // The header is empty and the description filled; the last step turns this round, so both
    // parts are seen shown and hidden.
    Open(MakeRef<InfoTooltipData>("", "Only a line", AssetReference()));
    EXPECT_FALSE(ShownIn("ExperienceInfo"));
    EXPECT_TRUE(IsShown("TooltipPanel"));
    EXPECT_FALSE(IsShown("TooltipHeaderRow")) << "an empty header hides its row";
    EXPECT_EQ(TextOf("TooltipDescription"), "Only a line");

    Open(MakeRef<InfoTooltipData>("A header", "", AssetReference()));
    EXPECT_TRUE(IsShown("TooltipHeaderRow"));
    EXPECT_FALSE(IsShown("TooltipDescription")) << "an empty description hides its block";
}

} // namespace
} // namespace Orvane::Client::Tooltips
