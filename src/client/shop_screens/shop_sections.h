#pragma once

#include <vector>

#include "client/shop_offers/offer_card_state.h"
#include "client/shop_screens/shop_section_list.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/declarations.h"
#include "platform/canvas/insets.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"
#include "ui/layout/flow_layout_groups.h"

namespace Orvane::Canvas {
class LayoutElement;
}

namespace Orvane::Client::ShopOffers {
class ShopOfferUIComponent;
}

namespace Orvane::Client::ShopScreens {

// Told by the scroll which part of it is in view, in pixels from its left edge.
class IShopSection {
public:
    virtual void UpdateContentVisibility(bool isVisible, float start, float end) = 0;
    // Gives back the cards of what is out of view, before any section takes cards for what comes into it.
    virtual void PutAwayHidden(bool isVisible, float start, float end) = 0;

protected:
    ~IShopSection() = default;
};

// What every section and card of the shop is given, besides the section's own offers.
struct ShopCardInputs {
    ShopOffers::OfferClick OnClick;
    ShopOffers::GoodsPackElementClick OnItemClick;
    ShopOffers::ItemPreviewClick OnItemPreviewClick;
    ShopOffers::ShopOfferSnapshots Snapshots;
    Ref<ShopOffers::ShopOfferCardContext> Context;
};

struct ShopSectionCurrentState {
    UI::SharedList<Core::ShopOfferConfigId> Offers;
    Core::ConfigId ShopSectionId;
    const Rules::ShopSectionEntry* ShopSection = nullptr;
    ShopCardInputs Cards;
};

// A titled block of the shop, its cards in columns. Only the cards in view exist; the others wait in the pool.
class ShopSectionUIComponent final : public UI::UIComponent<ShopSectionCurrentState>, public IShopSection {
public:
    static constexpr int INITIAL_VISIBLE_INDEXES_CAPACITY = 10;

    Core::ConfigId SectionId() const { return currentState.ShopSectionId; }
    Canvas::RectTransform& RootRect() const;
    void UpdateContentVisibility(bool isVisible, float start, float end) override;
    void PutAwayHidden(bool isVisible, float start, float end) override;
    // For tests and measurements: how many cards exist now.
    int ActiveCardCount() const;

private:
    struct IdToView {
        Core::ShopOfferViewConfigId Id;
        Handle<SceneObject> View;
        Handle<ShopOffers::ShopOfferUIComponent> Card;
        // The offer it shows, with which it goes back to the pool.
        Core::ShopOfferConfigId Offer;
    };

    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    Vector2 SizeOf(Core::ShopOfferConfigId offer);
    Core::ShopOfferViewConfigId ViewOf(Core::ShopOfferConfigId offer) const;
    void FindVisible(float start, float end);
    void ReturnCard(int index);
    void CreateCard(int index, int childPosition);
    void Place(const IdToView& view, int index) const;
    void FeedCard(int index);

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> title;
    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::LayoutElement> offersLayout;
    Canvas::Insets padding;
    Vector2 spaces{16, 16};

    OrderedMap<Core::ShopOfferConfigId, Vector2> offersToSizes;
    std::vector<UI::LayoutTransform> offersTransforms;
    std::vector<std::optional<IdToView>> activeViews;
    std::vector<int> visibleIndexes;
    std::vector<int> nextVisible;

    ORVANE_FIELDS(icon, title, rootRect, offersLayout, padding, spaces)
};

struct ShopSectionsContainerCurrentState {
    ShopSectionList ActiveSections;
    UI::SharedList<Core::ShopOfferConfigId> ActiveOffers;
    ShopCardInputs Cards;
};

// All the sections side by side, each with its offers of the catalogue that are on sale, in the catalogue's order.
class ShopSectionsContainerUIComponent final
    : public UI::ContainerUIComponent<ShopSectionsContainerCurrentState, UI::None, ShopSectionUIComponent> {
public:
    int Count() const { return views.Count(); }
    ShopSectionUIComponent& Section(int index) const { return views[index]; }

private:
    void OnStateChanges() override;
};

} // namespace Orvane::Client::ShopScreens
