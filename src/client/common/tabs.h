#pragma once

#include <memory>
#include <unordered_map>

#include "battle/render/units/config/visual_registries.h"
#include "client/notifiers/notifiers.h"
#include "configuration/core/item_registry.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Tabs {

struct TabButtonCurrentState {
    bool IsSelected = false;
    bool IsCustomIcon = false;
    bool HasNotifier = false;
    AssetReference CustomIcon;
    Action OnClick;
};

// A tab header. A selected tab cannot be pressed again.
class TabButtonUIComponent final : public UI::UIComponent<TabButtonCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> button;
    Handle<Component> shadow;
    Handle<SceneObject> selectionIndicator;
    Handle<UI::ContentImage> icon;
    Handle<Notifiers::NotifierUIComponent> notifier;

    ORVANE_FIELDS(button, shadow, selectionIndicator, icon, notifier)
};

struct TabRectCurrentState {
    bool IsSelected = false;
    Callback<void(const Handle<Canvas::RectTransform>&)> OnClick;
};

// A tab that reports its own rectangle when pressed.
class TabRectUIComponent final : public UI::UIComponent<TabRectCurrentState> {
public:
    const Handle<Canvas::RectTransform>& RectTransform() const { return rectTransform; }

private:
    void OnCreate() override;
    void OnRender() override { button->SetInteractable(!currentState.IsSelected); }

    Handle<Canvas::Button> button;
    Handle<Canvas::RectTransform> rectTransform;

    ORVANE_FIELDS(button, rectTransform)
};

struct FractionTabsContainerCurrentState {
    UI::SharedList<Core::FractionId> FractionIds;
    // Compared by identity.
    std::shared_ptr<const std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>> FractionToSuitableIds;
    Core::FractionId SelectedFractionId;
    Core::NotifierSectionId CurrentSection;
    Callback<void(Core::FractionId)> OnTabClick;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Handle<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

// A tab for each fraction, and one in front for none when it has one.
class FractionTabsContainerUIComponent final
    : public UI::ContainerUIComponent<FractionTabsContainerCurrentState, UI::None, TabButtonUIComponent> {
    void OnStateChanges() override;

    bool hasDefault = false;
    AssetReference defaultIcon;

    ORVANE_FIELDS(hasDefault, defaultIcon)
};

struct ItemTypeTabsContainerCurrentState {
    UI::SharedList<Configuration::ItemType> ItemTypes;
    Configuration::ItemType SelectedItemType{}; // Resource, whose number is 0, on the tab of every type
    Callback<void(Configuration::ItemType)> OnTabClick;
    Snapshot<Model::ScreenState> ScreenState;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

// A tab for each item type, with the type's icon, and one in front for every type when it has one.
class ItemTypeTabsContainerUIComponent final
    : public UI::ContainerUIComponent<ItemTypeTabsContainerCurrentState, UI::None, TabButtonUIComponent> {
public:
    const AssetReference& IconOf(Configuration::ItemType type) const;

private:
    void OnStateChanges() override;

    bool hasDefault = false;
    AssetReference defaultIcon;
    AssetReference resourceIcon;
    AssetReference weaponIcon;
    AssetReference armorIcon;
    AssetReference backpackIcon;
    AssetReference beltIcon;

    ORVANE_FIELDS(hasDefault, defaultIcon, resourceIcon, weaponIcon, armorIcon, backpackIcon, beltIcon)
};

} // namespace Orvane::Client::Tabs
