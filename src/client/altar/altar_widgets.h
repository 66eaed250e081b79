#pragma once

#include <vector>

#include "battle/render/presentation/presentation_registries.h"
#include "client/item_widgets/item_preview_state.h"
#include "configuration/localization/localization_provider.h"
#include "core/ids/rarity_type.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "platform/canvas/rect_transform.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "state/player/player_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/tabs/tabs.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewWithInfoUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Canvas {
class Button;
class Image;
class Text;
} // namespace Orvane::Canvas

namespace Orvane::UI {
class ContentImage;
}

namespace Orvane::Client::Common {
class CurrencyButtonUIComponent;
}

namespace Orvane::Client::Altar {

using ItemClick = Callback<void(const UI::IInfoTooltipTarget&)>;

// The chance of one altar, from the base that every wish has, and what tokens and the premium step add to it.
namespace AltarChance {

// 1 over the items of the wish's list: the chance of the wish with nothing bought.
float Base(const Rules::AltarDesiresConfigEntry& altar, Core::FractionId fraction);
// What tokens have added. The premium step's part is left out once it was bought.
float TokenPart(float additional, bool isPaidChanceUsed, const Rules::AltarDesiresConfigEntry& altar);
// How far tokens may go: the premium step's room is kept whether or not it was bought.
float TokenLimit(float base, const Rules::AltarDesiresConfigEntry& altar);
// Rounded down to hundredths, as the screen shows it, and no more than 1.
float ShownTotal(float base, float additional);

} // namespace AltarChance

struct AltarDesiresProgressCurrentState {
    Core::AltarId AltarId;
    float BaseChance = 0;
    float AdditionalChance = 0;
    bool IsPaidChanceUsed = false;
    Callback<void(int)> OnTokenChanceUpgradeClick;
    Action OnPaidChanceUpgradeClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::AltarDesiresRegistry> AltarDesiresRegistry;
    Ref<Rules::IPlayerItems> PlayerItems;
    Snapshot<State::PlayerState> PlayerState;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    // Changes with the player's items, which the buttons' prices are measured against.
    std::uint64_t ItemsRevision = 0;
};

struct AltarDesiresProgressInternalState {
    float CurrentChance = 0;
    float TokenChanceLimit = 0;
};

// The chance shown as three bars, the base, the premium step and the tokens, with the buttons that buy them.
class AltarDesiresProgressUIComponent final
    : public UI::UIComponent<AltarDesiresProgressCurrentState, AltarDesiresProgressInternalState> {
public:
    static constexpr float BorderMultiplicationLimit = 6;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ProgressUIComponent> baseProgressBar;
    Handle<UI::ProgressUIComponent> paidProgressBar;
    Handle<UI::ProgressUIComponent> tokenProgressBar;
    Handle<Canvas::Image> paidPartImage;
    Handle<Canvas::Text> chanceText;
    std::string chanceMask = "{0:P0}";
    Handle<Common::CurrencyButtonUIComponent> paidUpgrade;
    Handle<Common::CurrencyButtonUIComponent> tokenUpgrade;
    Handle<Common::CurrencyButtonUIComponent> token10Upgrade;
    Handle<Canvas::Text> paidIncreaseText;
    Handle<Canvas::Text> tokenIncreaseText;
    Handle<Canvas::Text> token10IncreaseText;
    Handle<SceneObject> paidPartDisableRoot;
    Handle<SceneObject> paidPartEnableRoot;
    Handle<Canvas::Image> tokenPartImage;
    Color activeColor;
    Color disableColor;
    Color defaultChanceColor;
    Color paidChanceColor;
    Core::UILocalizationId buttonIncreaseTextId;

    ORVANE_FIELDS(baseProgressBar, paidProgressBar, tokenProgressBar, paidPartImage, chanceText, chanceMask,
                  paidUpgrade, tokenUpgrade, token10Upgrade, paidIncreaseText, tokenIncreaseText, token10IncreaseText,
                  paidPartDisableRoot, paidPartEnableRoot, tokenPartImage, activeColor, disableColor,
                  defaultChanceColor, paidChanceColor, buttonIncreaseTextId)
};

struct AltarDesiresDecorationCurrentState {
    Core::AltarId AltarId;
    Ref<Battle::AltarDesiresVisualRegistry> AltarDesiresVisualRegistry;
};

// Tints the altar's ornaments in its colour.
class AltarDesiresDecorationUIComponent final : public UI::UIComponent<AltarDesiresDecorationCurrentState> {
    void OnRender() override;

    std::vector<Handle<Canvas::Image>> decorations;

    ORVANE_FIELDS(decorations)
};

struct AltarDesiresItemCurrentState {
    Core::AltarId AltarId;
    Core::FractionId FractionId;
    Core::ItemId ItemId;
    Core::RarityType RarityType{};
    ItemClick OnItemClick;
    Callback<void(int)> OnItemStep;     // +1 for the next item of the list, -1 for the one before
    Callback<void(int)> OnFractionStep; // likewise for the lists
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::AltarDesiresVisualRegistry> AltarDesiresVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Rules::RarityProvider> RarityProvider;
    ItemWidgets::ItemPreviewCurrentState Previews;
};

// The wish: the item with its fraction's name, and the buttons that step through the items and the fractions.
class AltarDesiresItemUIComponent final : public UI::UIComponent<AltarDesiresItemCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<AltarDesiresDecorationUIComponent> decorationsView;
    Handle<ItemWidgets::ItemPreviewWithInfoUIComponent> itemPreview;
    Handle<Canvas::Text> fractionNameText;
    Handle<Canvas::Text> epicItemName;
    Handle<Canvas::Text> legendaryItemName;
    Handle<Canvas::Image> vfxBackgroundImage;
    Handle<UI::ContentImage> starImage;
    Handle<Canvas::Button> nextItemButton;
    Handle<Canvas::Button> prevItemButton;
    Handle<Canvas::Button> nextFractionButton;
    Handle<Canvas::Button> prevFractionButton;

    ORVANE_FIELDS(decorationsView, itemPreview, fractionNameText, epicItemName, legendaryItemName, vfxBackgroundImage,
                  starImage, nextItemButton, prevItemButton, nextFractionButton, prevFractionButton)
};

struct AltarDesiresTabCurrentState {
    bool IsSelected = false;
    Core::AltarId AltarId;
    Callback<void(Core::AltarId)> OnClick;
    Ref<Battle::AltarDesiresVisualRegistry> AltarDesiresVisualRegistry;
};

// One altar's tab: its icon in its colour, pressable while another altar is shown.
class AltarDesiresTabUIComponent final : public UI::UIComponent<AltarDesiresTabCurrentState> {
public:
    Canvas::RectTransform& Rect() const { return rect ? *rect : GetRect(); }

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<UI::ContentImage> tabIcon;
    Handle<Canvas::RectTransform> rect;

    ORVANE_FIELDS(button, tabIcon, rect)
};

struct AltarDesiresTabsContainerCurrentState {
    UI::SharedList<Core::AltarId> AltarIds;
    Core::AltarId SelectedId;
    Callback<void(Core::AltarId)> OnTabClick;
    Ref<Battle::AltarDesiresVisualRegistry> AltarDesiresVisualRegistry;
};

// The altars' tabs in their order, with a marker under the selected one.
class AltarDesiresTabsContainerUIComponent final
    : public UI::ContainerUIComponent<AltarDesiresTabsContainerCurrentState, UI::None, AltarDesiresTabUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::TabsSelectionUIComponent> tabsSelectionUIComponent;
    Handle<Canvas::Image> tabSelectionImage;
    Handle<Canvas::Image> tabEmissionImage;

    ORVANE_FIELDS(tabsSelectionUIComponent, tabSelectionImage, tabEmissionImage)
};

} // namespace Orvane::Client::Altar
