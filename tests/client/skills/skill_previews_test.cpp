/*
 * Checks a row of skill previews: which are greyed, which icon each shows and what a tap reports.
 * The constructor builds an empty row from markup, and ShowSkills gives it a new state, from which
 * the row makes one child per skill. Tests then read the children by position.
 */
#include <gtest/gtest.h>

#include "client/skills/module.h"
#include "client/skills/skill_previews.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Skills {
namespace {

using Core::IdOf;
using Core::SkillId;

// A class's row of skills: greyed where the player cannot use them yet, each tapped for its tooltip.
struct SkillPreviews : Testing::UITest {
    SkillPreviews() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        // Has to come before ShowWidget, which looks up the component type named in the markup.
        TypeRegistry::AddModule("orvane.client.skills", &RegisterSkillTypes);
        row = ShowWidget<SkillPreviewsContainerUIComponent>(
            R"(<SkillPreviewsContainerUIComponent size="400 120" template="@ui/skills/skill_preview"
                                                  with="HorizontalGroup" HorizontalGroup.stretch="false"/>)");
    }

    // An absent disabled list and an empty one are different inputs, and both reach the component
    // as they are. The state is built anew at each call, so nothing carries over from the last
    // one.
    void ShowSkills(std::vector<SkillId> skills, std::optional<std::vector<SkillId>> disabled) {
        SkillPreviewsContainerCurrentState state{
            .FractionId = Core::FractionId(1),
            .OnSkillClick = [this](SkillPreviewUIComponent& preview) { tapped.push_back(preview.SkillId()); },
            .SkillVisualRegistry = visuals,
            .FractionVisualRegistry = fractions};
        state.SkillIds.SetData(std::move(skills));
        if (disabled) {
            state.DisabledSkillIds.emplace().SetData(std::move(*disabled));
        }
        UpdateComponent(row, state);
        StepFrame();
    }
    // The index follows the order of the skill ids and is not checked, so assert the child count
    // first.
    SceneObject& Preview(int index) const { return *row->Owner().Children()[static_cast<std::size_t>(index)]; }
    float AlphaOf(int index) const { return Preview(index).GetComponent<Canvas::CanvasGroup>()->Alpha(); }
    const AssetReference& IconOf(int index) const {
        return Preview(index).GetComponentInChildren<UI::ContentImage>()->Reference();
    }

    // Has no entry for "unknown", which the test uses to reach the fallback icon.
    Ref<Battle::SkillVisualRegistry> visuals = Testing::MakeRegistry<Battle::SkillVisualRegistry>(
        R"({"whirlwind": {"IconPath": "icons/skills/whirlwind"}, "charge": {"IconPath": "icons/skills/charge"}})");
    Ref<Battle::FractionVisualRegistry> fractions = Testing::MakeRegistry<Battle::FractionVisualRegistry>(
        R"({"1": {"Color": "#f0b84a", "SkillBorderColor": "#ffe08a"}})");
    Handle<SkillPreviewsContainerUIComponent> row;
    // Filled by the click callback in the order of the taps.
    std::vector<SkillId> tapped;
};

TEST_F(SkillPreviews, AreGreyedOnlyWhereTheSkillIsDisabledAndForwardTheirTaps) {
    const SkillId whirlwind = IdOf<SkillId>("whirlwind");
    const SkillId charge = IdOf<SkillId>("charge");
    const SkillId unknown = IdOf<SkillId>("unknown");
    ShowSkills({whirlwind, charge, unknown}, std::vector{charge});
    ASSERT_EQ(row->Owner().ChildCount(), 3);
    EXPECT_FLOAT_EQ(AlphaOf(0), 1.0f);
    // Half alpha marks the disabled skill. The unknown one stays at full alpha, since lacking a
    // visual entry does not make it disabled.
    EXPECT_FLOAT_EQ(AlphaOf(1), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(2), 1.0f);
    EXPECT_EQ(IconOf(0), AssetReference::Parse("icons/skills/whirlwind"));
    EXPECT_EQ(IconOf(2), AssetReference::Parse("icons/glyphs/question")) << "a skill without a look";

    // The tapped preview is the greyed one, so being disabled must not stop its click.
    Testing::Player::Tap(Preview(1));
    EXPECT_EQ(tapped, std::vector{charge});

    // Covers no list and an empty list. Charge was at 0.5 before the loop, so the row also has to
    // restore its alpha to 1.
    for (const std::optional<std::vector<SkillId>>& none :
         {std::optional<std::vector<SkillId>>(), std::optional<std::vector<SkillId>>(std::vector<SkillId>())}) {
        ShowSkills({whirlwind, charge}, none);
        EXPECT_FLOAT_EQ(AlphaOf(1), 1.0f);
    }
}

} // namespace
} // namespace Orvane::Client::Skills
