#pragma once

#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/global_map/node_data.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

// The registries that every widget of a location bonus reads. Made once by the screen that shows the bonuses.
struct RankBonusVisuals final : Object {
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Rules::LocationBonusRegistry> LocationBonusRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

using BonusIdList = UI::SharedList<Core::LocationBonusId>;

namespace RankBonusTexts {

// The localized mask of the format, with the value as the format type prints it.
std::string GetValueText(const Configuration::ILocalizationProvider& localization,
                         const Rules::LocationBonusPreviewFormat& format, float value);

} // namespace RankBonusTexts

// The base of a widget that shows a reward's picture with its rarity, tier and rank over it: the parts of that badge,
// under the names that scene data gives them. Each part stays hidden where the reward has nothing to show.
class RewardBadgeUIComponentBase : public UI::UIComponentBase {
protected:
    void ShowBadge(Core::RarityType rarity, int tier, std::uint16_t rank, const RankBonusVisuals& visuals) const;

    Handle<UI::ContentImage> icon;
    Handle<UI::ViewToggler> rarityBackgroundRoot;
    Handle<Canvas::Image> rarityBackground;
    Handle<UI::ViewToggler> tierBackgroundRoot;
    Handle<Canvas::Image> tierBackground;
    Handle<UI::ViewToggler> tierTextRoot;
    Handle<Canvas::Text> tierText;
    Handle<UI::ViewToggler> rankRoot;
    Handle<UI::RankPreviewContainerUIComponent> rankContainer;

    ORVANE_FIELDS(icon, rarityBackgroundRoot, rarityBackground, tierBackgroundRoot, tierBackground, tierTextRoot,
                  tierText, rankRoot, rankContainer)
};

struct RankBonusCurrentState {
    LocationRankBonus Bonus;
    Ref<RankBonusVisuals> Visuals;
};

// A bonus at its value now, in its Current look.
class GlobalMapNodeRankBonusUIComponent final : public UI::UIComponent<RankBonusCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;  // may be absent
    Handle<Canvas::Text> labelText; // may be absent
    Handle<Canvas::Text> valueText;

    ORVANE_FIELDS(icon, labelText, valueText)
};

struct RankBonusesContainerCurrentState {
    Core::LocationId LocationId;
    BonusIdList BonusIds;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    Ref<LocationRankBonusesProvider> LocationRankBonusesProvider;
    Ref<RankBonusVisuals> Visuals;
};

// The bonuses of a location at a rank.
class GlobalMapNodeRankBonusesContainerUIComponent final
    : public UI::ContainerUIComponent<RankBonusesContainerCurrentState, UI::None, GlobalMapNodeRankBonusUIComponent> {
    void OnStateChanges() override;

    bool isInactiveBonusesDisabled = false; // leaves out the bonuses worth exactly 0

    ORVANE_FIELDS(isInactiveBonusesDisabled)
};

struct RankBonusDeltaCurrentState {
    LocationRankProgressBonus Bonus;
    bool IsMaxRank = false;
    Ref<RankBonusVisuals> Visuals;
};

// A bonus before and after a rank change, in its Delta look; at the last rank only the value reached.
class GlobalMapNodeRankBonusDeltaUIComponent final : public UI::UIComponent<RankBonusDeltaCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> labelText;
    Handle<UI::ViewToggler> valuesRoot;
    Handle<Canvas::Text> currentValueText;
    Handle<Canvas::Text> nextValueText;
    Handle<UI::ViewToggler> maxRoot;
    Handle<Canvas::Text> maxValueText;

    ORVANE_FIELDS(icon, labelText, valuesRoot, currentValueText, nextValueText, maxRoot, maxValueText)
};

struct RankBonusDeltaContainerCurrentState {
    Core::LocationId CurrentLocationId;
    BonusIdList CurrentBonusIds;
    Core::LocationId NextLocationId;
    BonusIdList NextBonusIds;
    std::uint16_t CurrentRank = 0;
    std::uint16_t NextRank = 0;
    std::uint8_t CurrentTier = 0;
    bool IsMaxRank = false;
    Ref<LocationRankBonusesProvider> LocationRankBonusesProvider;
    Ref<RankBonusVisuals> Visuals;
};

// The bonuses that a rank change alters. At the last rank they are compared with rank 0 of the current location.
class GlobalMapNodeRankBonusDeltaContainerUIComponent final
    : public UI::ContainerUIComponent<RankBonusDeltaContainerCurrentState, UI::None,
                                      GlobalMapNodeRankBonusDeltaUIComponent> {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> contentRoot;
    bool isDisabledWhenEmpty = false;

    ORVANE_FIELDS(contentRoot, isDisabledWhenEmpty)
};

struct RankBonusCustomPreviewCurrentState {
    Rules::LocationBonusFormatSource Source = Rules::LocationBonusFormatSource::Delta;
    LocationRankBonus Bonus;
    Ref<RankBonusVisuals> Visuals;
};

struct RankBonusCustomPreviewInternalState {
    Rules::LocationBonusCustomPreview Preview;
    bool IsCustom = false;
    bool IsValueShown = false;
    std::string ValueText;
    std::string LabelText;
};

// The picture that replaces a bonus's default look where its format asks for one.
class GlobalMapNodeRankBonusCustomPreviewUIComponent final
    : public UI::UIComponent<RankBonusCustomPreviewCurrentState, RankBonusCustomPreviewInternalState,
                             RewardBadgeUIComponentBase> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> root;
    Handle<UI::ViewToggler> valueTextRoot;
    Handle<Canvas::Text> valueText;
    Handle<UI::ViewToggler> labelTextRoot;
    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(root, valueTextRoot, valueText, labelTextRoot, labelText)
};

class GlobalMapNodeRankBonusTooltipUIComponent;
using RankBonusClick = Callback<void(const GlobalMapNodeRankBonusTooltipUIComponent&)>;

struct RankBonusTooltipCurrentState {
    LocationRankBonus Bonus;
    RankBonusClick OnBonusClick;
    Ref<RankBonusVisuals> Visuals;
};

// A bonus in its Tooltip look; a tap asks for its tooltip.
class GlobalMapNodeRankBonusTooltipUIComponent final : public UI::UIComponent<RankBonusTooltipCurrentState> {
public:
    const LocationRankBonus& Bonus() const { return currentState.Bonus; }
    const Canvas::RectTransform& RootRect() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<UI::ViewToggler> defaultRoot;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Image> coloredBackground;
    Handle<Canvas::Text> valueText;
    Handle<GlobalMapNodeRankBonusCustomPreviewUIComponent> customPreview;
    Handle<Canvas::Button> button; // may be absent

    ORVANE_FIELDS(rootRect, defaultRoot, icon, coloredBackground, valueText, customPreview, button)
};

struct NextRankBonusTooltipsCurrentState {
    Core::LocationId CurrentLocationId;
    BonusIdList CurrentBonusIds;
    std::uint16_t CurrentLocationRank = 0;
    Core::LocationId NextLocationId;
    BonusIdList NextBonusIds;
    std::uint16_t NextLocationRank = 0;
    std::uint8_t LocationTier = 0;
    RankBonusClick OnBonusClick;
    Ref<LocationRankBonusesProvider> LocationRankBonusesProvider;
    Ref<RankBonusVisuals> Visuals;
};

// What the next rank adds, as bonus tooltips worth the increase.
class GlobalMapNodeNextRankBonusTooltipsContainerUIComponent final
    : public UI::ContainerUIComponent<NextRankBonusTooltipsCurrentState, UI::None,
                                      GlobalMapNodeRankBonusTooltipUIComponent> {
    void OnStateChanges() override;
    void OnBonusClick(const GlobalMapNodeRankBonusTooltipUIComponent& tooltip);

    bool isLimitElementsCount = false;
    int maxElementsCount = 0;

    ORVANE_FIELDS(isLimitElementsCount, maxElementsCount)
};

struct CurrentRankParametersCurrentState {
    Core::LocationId LocationId;
    Rules::GlobalMapNodeData GlobalMapNodeData;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::LocationModifierExperienceMultiplierProvider> ExperienceMultiplierProvider;
    Ref<Rules::LocationModifierOpponentLevelAppendixProvider> OpponentLevelAppendixProvider;
    Handle<Core::ITimeProvider> TimeProvider;
};

// The extra experience and the opponents' extra levels of the selected rank.
class GlobalMapNodeCurrentRankParametersUIComponent final : public UI::UIComponent<CurrentRankParametersCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> experienceText;
    Handle<Canvas::Text> levelText;
    Core::UILocalizationId levelMask;

    ORVANE_FIELDS(experienceText, levelText, levelMask)
};

} // namespace Orvane::Client::GlobalMap
