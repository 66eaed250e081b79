/*
 * Plays the maze's ability reveal on the built sample content and checks what reaches the screen.
 * The fixture puts a class and its start parameters into the store and then shows the preview,
 * which stays hidden until a test runs its StartStopPreview command. From there the tests only
 * step frames, waiting for the view to appear or hide, and read the cards, reels and buttons from
 * the scene. Expected abilities and values are looked up in the same registries that the content
 * defines, so no ability is named here.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/maze/maze_abilities_roll_service.h"
#include "client/maze/maze_select_ability_screen.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "client/unit_parameters/unit_parameter_groups.h"
#include "configuration/localization/localization_provider.h"
#include "model/maze/maze_ability_state.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/development_commands.h"
#include "rules/battle/calculate_unit_parameter_value_utils.h"
#include "rules/battle/maze_ability_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/maze/maze_visual_registries.h"
#include "state/classes/player_class_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Maze {
namespace {

using Core::RarityType;

// The reveal's preview on the sample game's abilities, as the battle's screens hold it.
struct MazeAbilityPreview : Testing::UITest {
    // The order matters: the class is read from the content's registry, the parameter state has to
    // be in the store before SeatThePlayer writes into it, and the preview is shown last, over a
    // player who is already seated.
    MazeAbilityPreview() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        Build<Rules::RarityProvider>();
        Build<UnitParameters::UnitParametersProvider>();
        Build<MazeAbilitiesRollService>();
        const auto classes = MakeRef<State::PlayerClassState>();
        // Takes whichever class the registry lists first. The tests name no class, and the
        // expected values come from the same entry by way of classStart.
        const auto& [classId, classEntry] = *group->Cast<Rules::ClassConfigRegistry>()->begin();
        classes->CurrentClassId = classId;
        store->Dispatch(InitializeState(classes), InitializeState::Of<Battle::PlayerBattleParametersState>());
        SeatThePlayer(classEntry.BattleParameters);
        preview = Show(R"(<UICanvas name="Screens" order="10"><Use from="ui/maze/select_ability_preview"/></UICanvas>)")
                      ->GetComponentInChildren<MazeSelectAbilityAnimationPreviewRootUIComponent>();
        StepFrames(2);
    }

    // The player as the battle copies it at the start of a floor: every parameter at its class's start value, capped
    // at its configured bound.
    void SeatThePlayer(const Rules::BattleParameters& start) {
        // A mutable reference into the state that the store already holds, so the loop below
        // changes the player in place.
        Battle::PlayerBattleParametersLookup& lookup = store->Get<Battle::PlayerBattleParametersState>()->LookupRef();
        const auto provider = group->Cast<UnitParameters::UnitParametersProvider>();
        // Goes through the parameter types by number, from 0 up to and including
        // ATTACK_EXPLOSION_CHANCE. A type numbered above it would not be seated, so this bound has
        // to follow the last one in the enum.
        for (int index = 0; index <= static_cast<int>(Rules::UnitParameterType::ATTACK_EXPLOSION_CHANCE); ++index) {
            const auto type = static_cast<Rules::UnitParameterType>(index);
            // The lookup by type hands out a pointer to const. The state behind it is reached
            // through a mutable reference, so casting the const away to write is allowed. The
            // pointer is null for a type that the state has no place for.
            auto* parameter = const_cast<Battle::ParameterReflection*>(
                UnitParameters::UnitParametersInfoUtils::GetParameterByType(type, lookup.State));
            if (!parameter) {
                continue;
            }
            const Rules::UnitParameterLimit limit = provider->GetLimitOrDefault(type);
            // Base and full value are made equal, as for a player whom nothing has raised yet.
            parameter->BaseValue = parameter->FullValue =
                Rules::ParametersUtilsJobs::GetParameterStartValue(start, type);
            // NaN stands for no upper bound. Value and bound are both set before Cap is called,
            // since capping works on the two together.
            parameter->UpperBoundValue = limit.IsLimited ? limit.UpperBound : std::numeric_limits<float>::quiet_NaN();
            parameter->Cap();
        }
        // The state was written in place, so the revision is raised by hand to mark the change. No
        // event is sent, as the preview is not shown yet.
        ++lookup.Revision;
        classStart = start;
    }

    // Asks the View child and not the preview's own object, because the view is what comes and
    // goes while the preview goes on running its rounds.
    bool IsShown() const { return preview->Owner().FindChild("View")->IsActiveInHierarchy(); }
    // The abilities the cards name, in card order.
    std::vector<const Rules::MazeAbilityVisualEntry*> Cards() const {
        // A card is matched to its ability by the localized name written on it. Every entry is
        // compared without stopping at a match, so if two abilities shared a name, the later one
        // in the registry would be returned.
        const auto visuals = group->Cast<Rules::MazeAbilityVisualRegistry>();
        const auto texts = group->Cast<Configuration::ILocalizationProvider>();
        std::vector<const Rules::MazeAbilityVisualEntry*> cards;
        for (const char* card : {"View/Cards/Card1/Name", "View/Cards/Card2/Name", "View/Cards/Card3/Name"}) {
            const std::string& name = preview->Owner().FindChild(card)->GetComponent<Canvas::Text>()->GetText();
            const Rules::MazeAbilityVisualEntry* named = nullptr;
            for (const auto& [id, visual] : *visuals) {
                if (texts->GetLocalizedString(visual.FullName) == name) {
                    named = &visual;
                }
            }
            // Added even when nothing matched, so the result has three entries in card order and a
            // null tells which card failed. Callers check for null before they use an entry.
            cards.push_back(named);
        }
        return cards;
    }
    // The tests compare the reel at an index with the card at the same index, so the reels have to
    // stand in the hierarchy in the order of the cards.
    std::vector<Handle<MazeAbilityAnimatorUIComponent>> Reels() const {
        return preview->Owner().GetComponentsInChildren<MazeAbilityAnimatorUIComponent>();
    }
    // The second card's button answers for all three; the other two are not read.
    bool IsTakeable() const {
        return preview->Owner().FindChild("View/Cards/Card2/Take")->GetComponent<Canvas::Button>()->IsInteractable();
    }

    // The icon whose middle stands nearest the middle of the reel's window, on the screen.
    static AssetReference InTheMiddle(const MazeAbilityAnimatorUIComponent& reel) {
        // Works on screen rectangles, so it tells what a player would see in the window whatever
        // the reel's own position says. The first of equally near icons wins, and a reel without
        // icons gives an empty reference.
        const Vector2 middle = Testing::Player::ScreenRectOf(reel.Owner()).Center();
        AssetReference icon;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& view : reel.GetComponentsInChildren<UI::ContentImage>()) {
            const Vector2 at = Testing::Player::ScreenRectOf(view->Owner()).Center();
            if (const float distance = Distance(at, middle); distance < nearest) {
                nearest = distance;
                icon = view->Reference();
            }
        }
        return icon;
    }

    // Checks the condition before each frame, so one that already holds costs no frame, and once
    // more after the last frame. The limit counts stepped frame time, not the clock on the wall,
    // so a slow machine does not run out of it.
    template <class Condition>
    bool StepUntil(Condition condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += FrameSeconds) {
            if (condition()) {
                return true;
            }
            StepFrame();
        }
        return condition();
    }

    Handle<MazeSelectAbilityAnimationPreviewRootUIComponent> preview;
    // What SeatThePlayer was given, kept because shares in percent are counted from the class's
    // start values.
    Rules::BattleParameters classStart;
};

// Started by its development command, the preview reveals a roll of each rarity that the maze rolls, in turn and round
// again: the reels
// spin with the cards not takeable, stop on the rolled abilities, the middle card is taken and the view hides for two
// seconds before the next rarity. The command again stops it at once.
TEST_F(MazeAbilityPreview, ItRevealsEachRarityInTurnUntilStopped) {
    EXPECT_FALSE(IsShown()) << "the preview shows before it is started";
    ASSERT_TRUE(DevelopmentCommands::FindNearest("StartStopPreview", {}));
    DevelopmentCommands::Run(*preview, "StartStopPreview");
    // The sample game rolls Rare and Epic abilities only: the others are passed over.
    for (const RarityType rarity : {RarityType::Rare, RarityType::Epic, RarityType::Rare, RarityType::Epic}) {
        SCOPED_TRACE(static_cast<int>(rarity));
        // Three seconds leave room for the two seconds that the view stays hidden between
        // rarities.
        ASSERT_TRUE(StepUntil([this] { return IsShown(); }, 3)) << "the next rarity did not come";
        StepFrames(3);
        // The cards name the outcome while the reels still spin. They are read now and compared
        // with the icons once the reels have stopped.
        const std::vector<const Rules::MazeAbilityVisualEntry*> cards = Cards();
        for (std::size_t card = 0; card < cards.size(); ++card) {
            ASSERT_TRUE(cards[card]) << "card " << card << " names no ability";
            EXPECT_EQ(cards[card]->Rarity, rarity) << "card " << card;
        }
        EXPECT_FALSE(IsTakeable()) << "the cards look takeable while the reels spin";
        const std::vector<Handle<MazeAbilityAnimatorUIComponent>> reels = Reels();
        ASSERT_EQ(reels.size(), 3u);
        std::vector<float> before(reels.size());
        // The positions are noted, eight frames pass, and each reel must then stand somewhere
        // else. Comparing one by one catches a single reel that is stuck while the others turn.
        std::ranges::transform(reels, before.begin(), [](const auto& reel) { return reel->NormalizedPosition(); });
        StepFrames(8);
        for (std::size_t index = 0; index < reels.size(); ++index) {
            EXPECT_NE(reels[index]->NormalizedPosition(), before[index]) << "reel " << index << " does not spin";
        }
        if (rarity == RarityType::Rare) {
            Testing::Picture::Take("maze_ability_preview_spinning");
        }

        // Covers the rest of the reveal: the spin, the stop and the taking of the middle card,
        // after which the view hides.
        ASSERT_TRUE(StepUntil([this] { return !IsShown(); }, 5)) << "the reveal never ended";
        for (int index = 0; index < 3; ++index) {
            // Read after the view has hidden. Hiding does not move the icons, so the one nearest
            // the middle is still the one the reel stopped on.
            EXPECT_EQ(InTheMiddle(*reels[index]).Describe(), cards[index]->IconReference.Describe())
                << "reel " << index << " stopped off its ability";
        }
        EXPECT_TRUE(IsTakeable()) << "the reveal is over and the cards are still off";
        // Hidden for the pause before the next rarity.
        StepFrames(30);
        EXPECT_FALSE(IsShown()) << "the next rarity came before the pause was over";
    }

    // Waits for one more reveal, so that the stop falls on a visible view. Given during the pause,
    // the command would leave nothing to see, as the view is hidden then anyway.
    ASSERT_TRUE(StepUntil([this] { return IsShown(); }, 3));
    DevelopmentCommands::Run(*preview, "StartStopPreview");
    StepFrame();
    EXPECT_FALSE(IsShown()) << "stopped, the preview still shows";
    // One hidden frame could also be the usual pause, so the view is looked at again much later,
    // when a further rarity would show.
    StepFrames(180);
    EXPECT_FALSE(IsShown()) << "stopped, the preview went on";
}

// What the preview shows while the reels spin, at 16:9 and 20:9.
TEST_F(MazeAbilityPreview, ItIsSeenAtBothWidths) {
    DevelopmentCommands::Run(*preview, "StartStopPreview");
    for (const auto [width, name] :
         {std::pair{1920, "maze_ability_preview"}, std::pair{2400, "maze_ability_preview_wide"}}) {
        // Set while the view is hidden, before the first reveal and again after it has ended, so
        // each picture shows a reveal that ran wholly at its own width.
        Render::Screen::SetSize(width, 1080);
        ASSERT_TRUE(StepUntil([this] { return IsShown(); }, 3));
        StepFrames(10);
        Testing::Picture::Take(name);
        // Without waiting for the end, the next round would find the same reveal still shown and
        // take its picture in the middle of a resize.
        ASSERT_TRUE(StepUntil([this] { return !IsShown(); }, 5));
    }
}

// Dealt to the seated player, every ability of the sample game reads back on its card: a line for each of its buffs
// with the buff's value in its format, and beside it the parameter that the buff changes as the player would have it
// once the ability is taken, within its cap.
TEST_F(MazeAbilityPreview, EveryCardReadsBackItsAbilitysValues) {
    // The reveal is started only to bring the cards on screen; the abilities it rolled are
    // replaced below.
    DevelopmentCommands::Run(*preview, "StartStopPreview");
    ASSERT_TRUE(StepUntil([this] { return IsShown(); }, 3));
    const auto abilities = group->Cast<Rules::MazeAbilityRegistry>();
    const auto modifiers = group->Cast<Rules::MazeAbilityParameterRegistry>();
    const auto looks = group->Cast<Rules::MazeAbilityModifierVisualRegistry>();
    const auto texts = group->Cast<Configuration::ILocalizationProvider>();
    const auto provider = group->Cast<UnitParameters::UnitParametersProvider>();
    const Battle::UnitBattleParametersState player = store->Get<Battle::PlayerBattleParametersState>()->Parameters();
    std::vector<Core::MazeAbilityId> ids;
    for (const auto& [id, ability] : *abilities) {
        ids.push_back(id);
    }
    // With fewer than three abilities, the unsigned subtraction below would wrap around to a huge
    // index.
    ASSERT_GE(ids.size(), 3u);
    const auto cards = preview->Owner().GetComponentInChildren<MazeSelectAbilityContainerUIComponent>();
    for (std::size_t first = 0; first < ids.size(); first += 3) {
        // The last deal is moved back so that it still fills three cards. With 8 abilities the
        // deals start at 0, 3 and 5, so the one at 5 is dealt twice and none is left out.
        const std::size_t at = std::min(first, ids.size() - 3);
        UI::UpdateComponent(cards)->RolledAbilities = {ids[at], ids[at + 1], ids[at + 2]};
        StepFrame();
        for (int card = 0; card < 3; ++card) {
            const Core::MazeAbilityId id = ids[at + card];
            SCOPED_TRACE(testing::Message() << "ability " << at + card);
            std::vector<std::string> lines;
            std::vector<std::string> deltas;
            for (const Core::MazeAbilityModifierId modifier : abilities->Get(id).Modifiers) {
                const Rules::MazeAbilityModifierVisualEntry& look = looks->Get(modifier);
                // Only buffs are expected in the lines and deltas, as only the card's Buffs and
                // Deltas are read below.
                if (look.ModifierKind != Rules::EffectKind::Buff) {
                    continue;
                }
                // Expects at least one row, and that the first is the one the card's delta
                // follows. For a modifier of several rows, that is the row whose parameter the
                // player has highest.
                const Rules::MazeParameterModifier& row = modifiers->Get(modifier).Parameters.front();
                lines.push_back(
                    FormatText(texts->GetLocalizedString(look.Description),
                               UnitParameters::UnitParametersInfoUtils::GetMaskedValue(row.Value, look.ValueFormat)));
                const Battle::ParameterReflection& now =
                    *UnitParameters::UnitParametersInfoUtils::GetParameterByType(row.UnitParameterType, player);
                // A flat value is added as it is, a percentage as a share of the class's start
                // value: a full value of 500 with 0.25 of a start of 320 becomes 580.
                const float taken =
                    now.FullValue +
                    Rules::CalculateUnitParameterValueUtils::GetParameterValue(
                        row.Value, row.ParameterChangeType,
                        Rules::ParametersUtilsJobs::GetParameterStartValue(classStart, row.UnitParameterType));
                deltas.push_back(UnitParameters::UnitParametersInfoUtils::GetParameter(row.UnitParameterType, *provider,
                                                                                       *texts, now, taken, true)
                                     .NextValueText);
            }
            const auto view = cards->Owner().FindChild("Card" + std::to_string(card + 1));
            std::vector<std::string> shownLines;
            for (const auto& line :
                 view->FindChild("Buffs")->GetComponentsInChildren<MazeAbilityModifierUIComponent>()) {
                // A row that is switched off does not count as shown, so one left over from an
                // ability with more buffs does no harm as long as it is inactive.
                if (line->Owner().IsActiveInHierarchy()) {
                    shownLines.push_back(line->Owner().FindChild("Text")->GetComponent<Canvas::Text>()->GetText());
                }
            }
            std::vector<std::string> shownDeltas;
            for (const auto& delta :
                 view->FindChild("Deltas")->GetComponentsInChildren<MazeAbilityModifierDeltaUIComponent>()) {
                if (delta->Owner().IsActiveInHierarchy()) {
                    shownDeltas.push_back(delta->Owner().FindChild("Value")->GetComponent<Canvas::Text>()->GetText());
                }
            }
            // Whole lists are compared, so a missing, extra or misplaced line fails too. The order
            // is that of the ability's modifiers.
            EXPECT_EQ(shownLines, lines);
            EXPECT_EQ(shownDeltas, deltas);
        }
    }
}

} // namespace
} // namespace Orvane::Client::Maze
