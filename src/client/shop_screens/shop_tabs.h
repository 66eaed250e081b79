/*
 * Declares the tab, its container and the state each is given. Selection is not kept here: it
 * arrives as ActiveTabId in the container's state, is copied to every tab, and a press only
 * reports the section's id to the owner.
 */
#pragma once

#include "client/shop_offers/offer_card_state.h"
#include "client/shop_screens/shop_section_list.h"
#include "platform/canvas/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ShopScreens {

using SectionClick = Callback<void(Core::ConfigId)>;

struct ShopTabCurrentState {
    Core::ConfigId ActiveTabId;
    bool IsHotSaleSection = false;
    Core::ConfigId ShopSectionId;
    // May be null; the icon then stays as it was.
    const Rules::ShopSectionEntry* Entry = nullptr;
    ShopOffers::OrderType OrderType{};
    SectionClick OnClick;
};

// The tab of one section. The selected one cannot be pressed again.
class ShopTabUIComponent final : public UI::UIComponent<ShopTabCurrentState> {
public:
    // Falls back to the component's own rectangle when no separate root is set, so callers always
    // get one to measure.
    Canvas::RectTransform& RootRect() const { return rootRect ? *rootRect : GetRect(); }

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<SceneObject> topSeparator;
    Handle<SceneObject> hotSaleIndicator;
    Handle<Canvas::Button> button;
    Handle<Canvas::RectTransform> rootRect;

    ORVANE_FIELDS(icon, topSeparator, hotSaleIndicator, button, rootRect)
};

struct ShopTabsContainerCurrentState {
    Core::ConfigId ActiveTabId;
    ShopSectionList ActiveSections;
    // Looked up by section id for each row, so its order does not matter.
    ShopSectionIds HotSaleSections;
    SectionClick OnClick;
};

class ShopTabsContainerUIComponent final
    : public UI::ContainerUIComponent<ShopTabsContainerCurrentState, UI::None, ShopTabUIComponent> {
public:
    // The tab at that place, for the selection's marker; none past the end.
    Handle<Canvas::RectTransform> TabRect(int index) const;

private:
    void OnStateChanges() override;
};

} // namespace Orvane::Client::ShopScreens
