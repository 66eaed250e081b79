#pragma once

#include <deque>
#include <vector>

#include "client/crafting/recipe_requirement_items.h"
#include "core/store/state.h"
#include "model/crafting/free_craft_state.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"
#include "platform/content/asset_reference.h"
#include "rules/containers/player_items_interface.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "state/quests/quests_state.h"
#include "ui/core/ui_component.h"

namespace Orvane::Animation {
class TimelinePlayer;
}

namespace Orvane::Canvas {
class Button;
class LayoutElement;
class RectTransform;
class Text;
} // namespace Orvane::Canvas

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::UI {
class ContentImage;
}

namespace Orvane::Client::Quests {

class BaseQuestTrackingPreviewDecorationUIComponent;

struct QuestTrackingPreviewCurrentState {
    // Plays the entrance, or the ready look, already at its end.
    bool SkipNewAnimation = false;
    Core::QuestId QuestId;
    // With no quest, the card that says its rewards are ready, instead of nothing.
    bool IsReadyToCollectWhenDefault = false;
    AssetReference CustomIcon;
    bool IsCustomIcon = false;
    Rules::EquatablePlayerItems PlayerItems;
    Action OnClick;
    Crafting::RequirementItemClick OnRequiredItemClick;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::QuestRegistry> QuestRegistry;
    Ref<Rules::QuestVisualRegistry> QuestVisualRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

struct QuestTrackingPreviewInternalState {
    Core::QuestId QuestId;
    AssetReference QuestIcon;
    int CurrentProgress = 0;
    const Rules::QuestEntry* QuestEntry = nullptr;
    const Rules::QuestVisualEntry* QuestVisualEntry = nullptr;
};

// The HUD's card of one quest: its icon and its text with the goal and the progress, marks that it is ready to hand
// in, and blocks for special quests. A change plays one short animation after another: a finished quest's completion
// over its old text, then the next quest's entrance; a change of progress glows over the numbers first.
class QuestTrackingPreviewUIComponent final
    : public UI::UIComponent<QuestTrackingPreviewCurrentState, QuestTrackingPreviewInternalState> {
public:
    // Whether the quest shown can be handed in now.
    bool IsReadyToCollect() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateActions();
    void PlanActions();
    void RunNextAction();
    void Play(Animation::TimelinePlayer* timeline, bool skip);
    void UpdateQuestData();
    void UpdateDefaultState();
    std::string ProgressText() const;
    void UpdateIndicators();
    void UpdateDecorations();
    void UpdateIcon();
    void UpdateLayout();
    void AlignGlow(int index);
    bool IsShowing() const;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> descriptionText;
    Color progressTextColor{1, 1, 1, 1};
    Handle<Canvas::RectTransform> progressChangeBackgroundGlow;
    std::vector<Handle<SceneObject>> readyIndicators;
    Handle<Canvas::Button> button;
    Handle<Canvas::LayoutElement> defaultLayoutElement;
    Handle<Canvas::LayoutElement> bigLayoutElement;
    Handle<Animation::TimelinePlayer> newQuestDirector;
    Handle<Animation::TimelinePlayer> readyToCollectDirector;
    Handle<Animation::TimelinePlayer> progressChangedDirector;
    Handle<Animation::TimelinePlayer> completedQuestDirector;
    std::vector<Handle<BaseQuestTrackingPreviewDecorationUIComponent>> decorations;

    std::deque<Action> actionsQueue;
    Handle<Animation::TimelinePlayer> currentTimelinePlayer;
    Subscription currentTimelineStop;

    ORVANE_FIELDS(icon, descriptionText, progressTextColor, progressChangeBackgroundGlow, readyIndicators, button,
                  defaultLayoutElement, bigLayoutElement, newQuestDirector, readyToCollectDirector,
                  progressChangedDirector, completedQuestDirector, decorations)
};

struct QuestTrackingPreviewDecorationInternalState {
    bool IsActive = false;
    Core::QuestId QuestId;
    const Rules::QuestEntry* QuestEntry = nullptr;
};

// A block of the card for a special case, shown while its rule holds.
class BaseQuestTrackingPreviewDecorationUIComponent
    : public UI::UIComponent<QuestTrackingPreviewCurrentState, QuestTrackingPreviewDecorationInternalState> {
protected:
    virtual bool IsActive() const = 0;
    virtual void UpdateView() = 0;

private:
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;

    ORVANE_FIELDS(root)
};

// The icon of the rewards that wait, on the card of no quest.
class ReadyCollectRewardsQuestTrackingPreviewDecorationUIComponent final
    : public BaseQuestTrackingPreviewDecorationUIComponent {
    bool IsActive() const override;
    void UpdateView() override;

    Handle<SceneObject> iconRoot;
    Handle<UI::ContentImage> icon;

    ORVANE_FIELDS(iconRoot, icon)
};

// The items that a quest of handing over items asks for, with the player's counts.
class SpendItemsQuestTrackingPreviewDecorationUIComponent final : public BaseQuestTrackingPreviewDecorationUIComponent {
    bool IsActive() const override;
    void UpdateView() override;

    Handle<Crafting::RecipeRequirementItemsContainerUIComponent> recipeItems;

    ORVANE_FIELDS(recipeItems)
};

} // namespace Orvane::Client::Quests
