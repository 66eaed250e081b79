#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "model/maze/maze_ability_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/callback.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/scroll/scroll_ui_component.h"

namespace Orvane::Rules {
struct MazeAbilityVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Maze {

struct MazeAbilityAnimatorCurrentState {
    Core::MazeAbilityId AbilityId;
    AssetReference StartElement;
    AssetReference EndElement;
    UI::SharedList<AssetReference> FillElements;
};

struct MazeAbilityAnimatorInternalState {
    int Index = 0; // the next fill element
};

// The reel over one ability card: it rests on the first icon, spins through all of them and stops on the ability's.
class MazeAbilityAnimatorUIComponent final
    : public UI::ScrollUIComponent<MazeAbilityAnimatorCurrentState, MazeAbilityAnimatorInternalState,
                                   UI::ContentImage> {
public:
    // The chosen card plays its selected timeline, the others their not-selected one.
    void SelectedElement(Core::MazeAbilityId id);

private:
    void OnEnabled() override;
    void OnStateChanges() override;
    void UpdateElement(UI::ContentImage& element, UI::ReelElementKind kind) override;

    Handle<Animation::TimelinePlayer> selectedTimeline;
    Handle<Animation::TimelinePlayer> notSelectedTimeline;

    ORVANE_FIELDS(selectedTimeline, notSelectedTimeline)
};

// The timeline track whose clips spin an ability reel.
class MazeAbilityAnimatorUIComponentPlayableTrack final : public UI::ScrollUIComponentPlayableTrack {};

struct MazeSelectAbilityAnimatorCurrentState {
    Core::MazeAbilityId SelectedAbilityId; // none while the reveal runs
    Core::RarityType TargetRarity{};
    Model::MazeAbilitiesRoll MazeAbilitiesRoll;
    Callback<void()> OnCompleted;
    Ref<Rules::MazeAbilityVisualRegistry> MazeAbilityVisualRegistry;
};

struct MazeSelectAbilityAnimatorInternalState {
    UI::SharedList<AssetReference> RollQueue; // built once
    Handle<Animation::TimelinePlayer> CurrentTimeline;
};

// The reveal of the three rolled abilities: one timeline for the rarity spins the three reels, and its end is told to
// the owner; a choice then plays the reels' own timelines.
class MazeSelectAbilityAnimatorUIComponent final
    : public UI::UIComponent<MazeSelectAbilityAnimatorCurrentState, MazeSelectAbilityAnimatorInternalState> {
public:
    Animation::TimelinePlayer* GetTimeline() const;

private:
    void OnEnabled() override;
    void OnStateChanges() override;
    void InitScrollAnimation();
    void PlayTimeline();
    void OnCompleteTimeline();

    Handle<Animation::TimelinePlayer> commonTimeline;
    Handle<Animation::TimelinePlayer> rareTimeline;
    Handle<Animation::TimelinePlayer> epicTimeline;
    Handle<Animation::TimelinePlayer> legendaryTimeline;
    std::vector<Handle<MazeAbilityAnimatorUIComponent>> animators;
    ScopedSubscription stopped;

    ORVANE_FIELDS(commonTimeline, rareTimeline, epicTimeline, legendaryTimeline, animators)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeAbilityAnimatorUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeAbilityAnimatorUIComponentPlayableTrack)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSelectAbilityAnimatorUIComponent)
