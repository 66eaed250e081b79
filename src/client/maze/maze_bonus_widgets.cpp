/*
 * Draws the maze's bonuses as cells, as one enlarged pick and as a progress bar. The grid's state
 * pass chooses the index to focus and hands it to UpdateViews, while UpdateView turns one list
 * entry into a cell's state. The cell passes that whole state on to its parts, each of which shows
 * itself only for its own kind of bonus, then sets its red dot and, when rendering, its texts and
 * indicators. The enlarged pick fills the same kind of cell, so a change to the cell shows in both
 * places. A floor equal to a bonus's MinFloorIndex counts as reached throughout.
 */
#include "client/maze/maze_bonus_widgets.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/notifiers/notifiers.h"
#include "configuration/localization/localization_provider.h"
#include "model/maze/maze_utils.h"
#include "platform/base/async/waits.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/maze/maze_visual_registries.h"
#include "state/maze/maze_progress_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Client::Maze {

using Model::MazeBiomBonus;
using Model::MazeProgressBonusParameter;
using Model::MazeRarityChanceBonus;

// A cell may hold parts for several kinds of bonus, and here each one shows or hides its own root.
// A part of the wrong kind returns early from its state pass and keeps its old content, which this
// hides.
void BaseMazeBonusPreviewUIComponent::OnRender() {
    root->SetActive(IsActive());
}

bool MazeBonusPreviewRarityChanceUIComponent::IsActive() const {
    return std::holds_alternative<MazeRarityChanceBonus>(currentState.MazeProgressBonusParameter.MazeBonus);
}

void MazeBonusPreviewRarityChanceUIComponent::OnStateChanges() {
    // The std::get below throws when the variant holds the other kind, so this check has to come
    // first.
    if (!IsActive()) {
        return;
    }
    const auto& bonus = std::get<MazeRarityChanceBonus>(currentState.MazeProgressBonusParameter.MazeBonus);
    valueText->SetText(Core::NumbersUtils::ToFormatted(bonus.Chance, valueFormat));
    // A chance of 0 is still printed if the rarity was above 0 on earlier floors. Only a rarity
    // that has had nothing so far loses its text.
    valueText->Owner().SetActive(bonus.Chance > 0 || bonus.WasChanceAboveZero);
    const Rules::RarityVisualEntry& look =
        currentState.Context->RarityProvider->GetVisualByTypeOrDefault(bonus.RarityType);
    // The gradient is optional and the background is not: the latter is used without a check.
    if (rarityColoredGradient) {
        rarityColoredGradient->SetGradationColors(look.LabyrinthGradientColor1, look.LabyrinthGradientColor2);
    }
    background->SetReference(look.LabyrinthBackground);
}

bool MazeProgressBonusBiomUnlockUIComponent::IsActive() const {
    return std::holds_alternative<MazeBiomBonus>(currentState.MazeProgressBonusParameter.MazeBonus);
}

void MazeProgressBonusBiomUnlockUIComponent::OnStateChanges() {
    if (!IsActive()) {
        return;
    }
    const auto& bonus = std::get<MazeBiomBonus>(currentState.MazeProgressBonusParameter.MazeBonus);
    const Rules::MazeBiomVisualEntry& biom = currentState.Context->MazeBiomVisualRegistry->Get(bonus.MazeBiomId);
    // Set before the check for effectRoot, so that a part built without an effect still shows the
    // biome's picture.
    illsutration->SetReference(biom.Illustration);
    if (!effectRoot) {
        return;
    }
    const Battle::LocationModifierVisualEntry* modifier =
        currentState.Context->LocationModifierVisualRegistry->TryGet(biom.PreviewLocationModifierId);
    // Without a modifier the root is hidden and the icon keeps its previous picture out of sight.
    effectRoot->SetActive(modifier != nullptr);
    if (modifier) {
        effectIcon->SetReference(modifier->HudElement.Icon);
    }
}

float MazeBonusPreviewUIComponent::MinHeight() const {
    return rootRect->Height();
}

float MazeBonusPreviewUIComponent::MinWidth() const {
    return rootRect->Width();
}

void MazeBonusPreviewUIComponent::OnCreate() {
    if (button) {
        // The callback and ViewIndex are read at the moment of the click, not when subscribing. A
        // cell that is later given another state or index therefore needs no new subscription.
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(ViewIndex); });
    }
}

void MazeBonusPreviewUIComponent::OnStateChanges() {
    // Parts of the other kind are updated too, since they have to learn that the bonus has changed
    // in order to hide.
    for (const Handle<BaseMazeBonusPreviewUIComponent>& part : mazeProgressBonuses) {
        UI::UpdateComponent(part, currentState);
    }
    UpdateNotification();
}

void MazeBonusPreviewUIComponent::UpdateNotification() {
    if (!notifier) {
        return;
    }
    const std::int64_t attribute = Model::MazeUtils::GetBonusLongId(currentState.MazeProgressBonusParameter.MazeBonus);
    // The dot needs both the grid's permission and an active notifier. The section and id are the
    // same pair that the screen's OnSelectBonus removes, so they must be changed together or a
    // click would no longer clear the dot.
    UI::UpdateComponent(notifier, {.IsActive = currentState.ShowNotifications &&
                                               currentState.Context->NotifiersProvider->IsNotifierActive(
                                                   Model::MazeUtils::MazeNotifierSectionId, attribute)});
}

void MazeBonusPreviewUIComponent::OnRender() {
    const bool isOpened = currentState.IsOpened;
    if (openedIndicator) {
        openedIndicator->SetActive(isOpened);
    }
    if (closedIndicator) {
        closedIndicator->SetActive(!isOpened);
    }
    if (selectionIndicator) {
        // A selection of -1 stands for none and matches no list index.
        selectionIndicator->SetActive(ViewIndex == currentState.SelectedIndex);
    }
    if (floorNumberText) {
        // Floors are counted from 0 in the data and from 1 on screen: index 9 is shown as 10.
        floorNumberText->SetText(std::to_string(currentState.MazeProgressBonusParameter.MinFloorIndex + 1));
        floorNumberText->SetColor(isOpened ? openedFloorNumberColor : closedFloorNumberColor);
    }
    // Both branches write the tone, because a cell that showed a closed bonus has to get its
    // colours back when it is updated with an open one.
    for (const Handle<Canvas::GraphicEffect>& effect : closedEffects) {
        effect->SetTone(isOpened ? Canvas::ToneFilter::None : Canvas::ToneFilter::Grayscale, isOpened ? 0.0f : 1.0f);
    }
    UpdateNameAndDescription();
}

// Expects one of two kinds of bonus; a third would make the std::get in the else branch throw. The
// biome branch sets the effect's visibility inside GetBiomDescription, the rarity branch sets it
// here.
void MazeBonusPreviewUIComponent::UpdateNameAndDescription() {
    const Configuration::ILocalizationProvider& texts = *currentState.Context->LocalizationProvider;
    std::string name;
    std::string description;
    const Model::MazeBonus& bonus = currentState.MazeProgressBonusParameter.MazeBonus;
    if (const auto* biom = std::get_if<MazeBiomBonus>(&bonus)) {
        name = texts.GetLocalizedString(currentState.Context->MazeBiomVisualRegistry->Get(biom->MazeBiomId).Name);
        description = GetBiomDescription(*biom);
    } else {
        const auto& rarity = std::get<MazeRarityChanceBonus>(bonus);
        const Rules::RarityVisualEntry& look =
            currentState.Context->RarityProvider->GetVisualByTypeOrDefault(rarity.RarityType);
        name = texts.GetLocalizedString(look.MazeNameId);
        description = texts.GetLocalizedString(look.MazeDescriptionId);
        // The cell may have shown a biome before, whose icon would otherwise stay beside the
        // rarity's text.
        if (effectRoot) {
            effectRoot->SetActive(false);
        }
    }
    if (nameText) {
        nameText->SetText(name);
    }
    if (descriptionText) {
        descriptionText->SetText(description);
    }
    // Has to follow SetText, as the position is measured from the first character of the new
    // description.
    if (effectRoot) {
        AlignEffectIconToDescription();
    }
}

// A biome that brings a modifier is described by the modifier's title and text, behind its icon.
std::string MazeBonusPreviewUIComponent::GetBiomDescription(const MazeBiomBonus& bonus) {
    // Besides returning the text, this switches the effect's root and fills its icon. The biome's
    // own description is the fallback when the cell has no effect root or the registry has no
    // modifier for the id. With a modifier titled Fog and described as Less sight, the mask gives
    // an indented line reading Fog: Less sight, with the title coloured.
    const Configuration::ILocalizationProvider& texts = *currentState.Context->LocalizationProvider;
    const Rules::MazeBiomVisualEntry& biom = currentState.Context->MazeBiomVisualRegistry->Get(bonus.MazeBiomId);
    std::string text = texts.GetLocalizedString(biom.Description);
    if (!effectRoot) {
        return text;
    }
    const Battle::LocationModifierVisualEntry* modifier =
        currentState.Context->LocationModifierVisualRegistry->TryGet(biom.PreviewLocationModifierId);
    if (!modifier) {
        effectRoot->SetActive(false);
        return text;
    }
    effectRoot->SetActive(true);
    effectIcon->SetReference(modifier->HudElement.Icon);
    effectIcon->SetColor(modifier->HudElement.Color);
    return FormatText(EffectMask, texts.GetLocalizedString(modifier->HudElement.Title),
                      texts.GetLocalizedString(modifier->HudElement.Description));
}

// The icon stands in the indent of the description's first line, which is known only once the text is laid out.
void MazeBonusPreviewUIComponent::AlignEffectIconToDescription() {
    // A hidden effect needs no place, and without a description there is nothing to align to.
    if (!effectRoot->IsActiveSelf() || !descriptionText) {
        return;
    }
    Canvas::Layout::Flush();
    const Canvas::RectTransform* parent = effectIconRect->ParentRect();
    // Character 0 exists only in a text that is not empty, and the conversion needs a parent. If
    // either is missing, the icon stays where it was.
    if (descriptionText->CharacterCount() == 0 || !parent) {
        return;
    }
    // The character's box is in the description's own space, and the icon is placed in its parent's: the point goes
    // through the screen from one to the other.
    const Rect first = descriptionText->CharacterBox(0);
    // Takes the middle of the character's left edge and moves left by the offset. A box at X 48
    // and Y -20 with height 20 and an offset of 6 gives the point 42, -10.
    const Vector2 point =
        descriptionText->GetRect().LocalToScreen({first.X - effectIconOffset, first.Y + first.Height / 2});
    // An anchored position counts from the anchor, not from the parent's origin, so the anchor's
    // point is subtracted. A local point of 42, -10 with the anchor at -100, 0 becomes 142, -10.
    // If the screen point cannot be converted, the icon is not moved.
    if (const std::optional<Vector2> local = parent->ScreenToLocal(point)) {
        effectIconRect->SetAnchoredPosition(*local - parent->LocalRect().PointAt(effectIconRect->GetAnchors().Min));
    }
}

// Brought to the first bonus that the player has not reached yet, or else to the last.
void MazeBonusesContainerUIComponent::OnStateChanges() {
    const auto& parameters = currentState.MazeProgressBonusParameters;
    const int count = parameters.Count();
    const int opened = currentState.MazeProgressState->OpenedFloorIndex;
    // Starts at the last bonus, which stays the answer if the loop finds none ahead. With floors
    // 0, 5 and 10 and an opened floor of 5, the strict comparison passes over 5 and picks index 2.
    int focus = count - 1;
    for (int index = 0; index < count; ++index) {
        if (parameters[index].MinFloorIndex > opened) {
            focus = index;
            break;
        }
    }
    // An empty list leaves focus at -1, which Max raises to 0.
    UpdateViews(count, Max(focus, 0), currentState.ForceFocus);
}

// The click goes through this container's own state when it happens, so a cell follows a replaced
// OnClick without being updated again.
void MazeBonusesContainerUIComponent::UpdateView(int index, MazeBonusPreviewUIComponent& view) {
    const MazeProgressBonusParameter& parameter = currentState.MazeProgressBonusParameters[index];
    UI::UpdateComponent(Handle<MazeBonusPreviewUIComponent>(&view),
                        {.IsOpened = currentState.MazeProgressState->OpenedFloorIndex >= parameter.MinFloorIndex,
                         .SelectedIndex = currentState.SelectedIndex,
                         .ShowNotifications = currentState.ShowNotifications,
                         .MazeProgressBonusParameter = parameter,
                         .OnClick = {this, [this](int clicked) { currentState.OnClick(clicked); }},
                         .ActiveNotifiersState = currentState.ActiveNotifiersState,
                         .Context = currentState.Context});
}

void MazeBonusSelectedPreviewUIComponent::OnStateChanges() {
    const int selected = currentState.SelectedIndex;
    activeRoot->SetActive(selected >= 0);
    inactiveRoot->SetActive(selected < 0);
    // A negative index must not reach the list below, so only the two roots are switched in that
    // case.
    if (selected < 0) {
        return;
    }
    const MazeProgressBonusParameter& parameter = currentState.CurrentParameters[selected];
    // Only these four fields are assigned. Selection, red dot and click callback are left alone,
    // and the dot is off by default, so the enlarged bonus shows none.
    const auto edit = UI::UpdateComponent(selectedBonus);
    edit->IsOpened = currentState.MazeProgressState->OpenedFloorIndex >= parameter.MinFloorIndex;
    edit->MazeProgressBonusParameter = parameter;
    edit->ActiveNotifiersState = currentState.ActiveNotifiersState;
    edit->Context = currentState.Context;
}

// Needs at least two milestones, as the step divides by their count less one, in strictly
// ascending floors, so that the span after a passed milestone is never 0. Starting at minus one
// step puts the first milestone at 0. With floors 0, 10 and 20 and 15 opened, the step is 0.5: two
// milestones passed give 0.5, half of the next span adds 0.25, and the result is 0.75 with next at
// 20. Once all are passed, the result is about 1 and next stays -1.
float MazeProgressUIComponent::Progress(std::span<const MazeProgressBonusParameter> milestones, int opened, int& next) {
    const float step = 1.0f / static_cast<float>(CountOf(milestones) - 1);
    float progress = -step;
    int previous = 0;
    next = -1;
    for (const MazeProgressBonusParameter& milestone : milestones) {
        if (opened < milestone.MinFloorIndex) {
            progress +=
                step * static_cast<float>(opened - previous) / static_cast<float>(milestone.MinFloorIndex - previous);
            next = milestone.MinFloorIndex;
            break;
        }
        previous = milestone.MinFloorIndex;
        progress += step;
    }
    return progress;
}

void MazeProgressUIComponent::OnStateChanges() {
    const int opened = currentState.MazeProgressState->OpenedFloorIndex;
    int next = -1;
    const float progress = Progress(currentState.DeltaParameters.Elements(), opened, next);
    UI::UpdateComponent(progressUIComponent,
                        {.PlayerState = currentState.PlayerState, .CurrentValue = progress, .MaxValue = 1});
    nextBonusText->Owner().SetActive(next >= 0);
    // The mask receives the floors still to go, not the target: next at 20 with 15 opened gives 5.
    if (next >= 0) {
        nextBonusText->SetText(
            FormatText(currentState.LocalizationProvider->GetLocalizedString(nextBonusMaskId), next - opened));
    }
}

} // namespace Orvane::Client::Maze

// These match the classes that the header marks with ORVANE_DESCRIBED_ONCE. The abstract base is
// in neither list, as no object can be of exactly that type.
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeBonusPreviewRarityChanceUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeProgressBonusBiomUnlockUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeBonusPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeBonusesContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeBonusSelectedPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeProgressUIComponent)
