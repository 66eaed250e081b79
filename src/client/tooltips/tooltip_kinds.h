#pragma once

#include "battle/declarations.h"
#include "client/global_map/declarations.h"
#include "client/tooltips/tooltip_data.h"
#include "configuration/declarations.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/text.h"
#include "rules/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::GlobalMap {
class GlobalMapNodeRankBonusTooltipUIComponent;
class GlobalMapNodeRankBonusesContainerUIComponent;
class HiddenActivityKeysRewardUIComponent;
} // namespace Orvane::Client::GlobalMap

// The kinds of the info tooltip that show a reward or a bonus. Each fills the tooltip's view while the tooltip holds
// data of its own class, and hides otherwise.
namespace Orvane::Client::Tooltips {

struct TooltipKindCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltip;
};

template <class TData>
struct TooltipKindInternalState {
    Ref<TData> TooltipData;
    bool IsActive = false;
};

// The part that every kind shares: it takes the tooltip only when the data is of its class. A kind that reads more of
// the store has a state of its own with the tooltip's snapshot as its InfoTooltip.
template <class TData, class TCurrent = TooltipKindCurrentState>
class TooltipKindRootUIComponent : public UI::RootUIComponent<TCurrent, TooltipKindInternalState<TData>> {
protected:
    void OnStateChanges() override {
        const auto edit = this->UpdateInternalState();
        edit->TooltipData = UI::InfoTooltipNotificationUtils::GetTooltipData<TData>(*this->currentState.InfoTooltip);
        edit->IsActive = static_cast<bool>(edit->TooltipData);
        if (edit->IsActive) {
            OnActiveStateChanges(*edit->TooltipData);
        }
    }

    void OnRender() override {
        root->SetActive(this->internalState.IsActive);
        if (this->internalState.IsActive) {
            OnActiveRender(*this->internalState.TooltipData);
        }
    }

    virtual void OnActiveStateChanges(const TData& /*data*/) {}
    virtual void OnActiveRender(const TData& /*data*/) {}

    Handle<SceneObject> root;
};

// The part of the kinds that draw a badge of rarity, tier and rank: a bonus of a location's rank, the bonuses of a
// final chest and a hidden reward.
template <class TData>
class BadgeTooltipKindRootUIComponent : public TooltipKindRootUIComponent<TData> {
protected:
    // What the badge is drawn with; a reward that is no bonus of a location draws it without bonuses.
    Ref<GlobalMap::RankBonusVisuals> Visuals(const Ref<Rules::LocationBonusRegistry>& bonuses) const;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
};

// A badge kind with the header and the description of the entry that its data names.
template <class TData>
class DescribedBadgeTooltipKindRootUIComponent : public BadgeTooltipKindRootUIComponent<TData> {
protected:
    struct Texts {
        Core::UILocalizationId Header;
        Core::UILocalizationId Description;
    };

    virtual Texts TextsOf(const TData& data) const = 0;
    void OnActiveRender(const TData& data) final;

    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> descriptionText;
};

// The experience rewards: their content is fixed in the scene, and the amount is not shown.
class ExperienceInfoTooltipNotificationRootUIComponent final
    : public TooltipKindRootUIComponent<ExperienceTooltipData> {
    ORVANE_FIELDS(root)
};

class BattlePassExperienceInfoTooltipNotificationRootUIComponent final
    : public TooltipKindRootUIComponent<BattlePassExperienceTooltipData> {
    ORVANE_FIELDS(root)
};

class ClassExperiencePremiumTooltipNotificationRootUIComponent final
    : public TooltipKindRootUIComponent<ClassExperiencePremiumTooltipData> {
    ORVANE_FIELDS(root)
};

// A diary that a reward opens: its fraction's name and emblem.
class OpenDiaryInfoTooltipNotificationRootUIComponent final : public TooltipKindRootUIComponent<OpenDiaryTooltipData> {
    void OnActiveRender(const OpenDiaryTooltipData& data) override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Handle<UI::ContentImage> fractionIcon;
    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> descriptionText;
    Core::UILocalizationId openDiaryRewardLocalizationId;

    ORVANE_FIELDS(root, localizationProvider, diaryRegistry, fractionVisualRegistry, fractionIcon, headerText,
                  descriptionText, openDiaryRewardLocalizationId)
};

// A bonus of a location's rank: its badge, and what it does.
class LocationRankBonusInfoTooltipNotificationRootUIComponent final
    : public DescribedBadgeTooltipKindRootUIComponent<LocationRankBonusTooltipData> {
    void OnActiveStateChanges(const LocationRankBonusTooltipData& data) override;
    Texts TextsOf(const LocationRankBonusTooltipData& data) const override;

    Need<Rules::LocationBonusRegistry> locationBonusRegistry;
    Handle<GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent> bonusPreview;

    ORVANE_FIELDS(root, localizationProvider, locationBonusRegistry, rarityProvider, tierVisualRegistry,
                  rankVisualRegistry, bonusPreview, headerText, descriptionText)
};

// What a location's final chest holds at the shown tier and rank.
class LocationFinalContainerInfoTooltipNotificationRootUIComponent final
    : public BadgeTooltipKindRootUIComponent<LocationFinalContainerTooltipData> {
    void OnActiveStateChanges(const LocationFinalContainerTooltipData& data) override;

    Need<Rules::LocationBonusesPreviewPresetRegistry> locationBonusesPreviewPresetRegistry;
    Need<GlobalMap::LocationRankBonusesProvider> locationRankBonusesProvider;
    Need<Rules::LocationBonusRegistry> locationBonusRegistry;
    Handle<GlobalMap::GlobalMapNodeRankBonusesContainerUIComponent> bonusesContainer;

    ORVANE_FIELDS(root, localizationProvider, locationBonusesPreviewPresetRegistry, locationRankBonusesProvider,
                  locationBonusRegistry, rarityProvider, tierVisualRegistry, rankVisualRegistry, bonusesContainer)
};

// A reward that stays hidden until it is won: its badge, header and description.
class HiddenRewardInfoTooltipNotificationRootUIComponent final
    : public DescribedBadgeTooltipKindRootUIComponent<HiddenRewardTooltipData> {
    void OnActiveStateChanges(const HiddenRewardTooltipData& data) override;
    Texts TextsOf(const HiddenRewardTooltipData& data) const override;

    Need<Battle::HiddenRewardVisualRegistry> hiddenRewardVisualRegistry;
    Handle<GlobalMap::HiddenActivityKeysRewardUIComponent> hiddenRewardView;

    ORVANE_FIELDS(root, localizationProvider, hiddenRewardVisualRegistry, rarityProvider, tierVisualRegistry,
                  rankVisualRegistry, hiddenRewardView, headerText, descriptionText)
};

} // namespace Orvane::Client::Tooltips

ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::OpenDiaryInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::LocationRankBonusInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::LocationFinalContainerInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::HiddenRewardInfoTooltipNotificationRootUIComponent)
