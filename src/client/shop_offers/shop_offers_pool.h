#pragma once

#include <vector>

#include "core/container/activator.h"
#include "core/ids/ids.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Rules {
struct ShopOfferViewRegistry;
struct ShopOfferNotificationViewRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client {

// The offer cards of the whole process, one pool for each view. Card views and popup views share one space of ids.
// Idle cards wait switched off under the pool's root.
class ShopOffersPool final : public Object {
public:
    static constexpr int DefaultPoolCapacity = 2;
    static constexpr int MaxPoolSize = 100;

    ShopOffersPool(OrderedMap<int, Ref<SceneObject>> blueprints, Handle<Transform> poolRoot);

    // An active card of that view under `root`, at its anchor and unscaled. Given the offer it is for, the idle card
    // that showed that offer last comes first: it is shown again without a change, where another card would lay out
    // its parts and texts anew.
    Handle<SceneObject> Get(Core::ShopOfferViewConfigId id, const SceneParent& root,
                            Core::ShopOfferConfigId offer = {});
    Handle<SceneObject> Get(Core::ShopOfferNotificationViewConfigId id, const SceneParent& root);
    // To the pool of the view it was taken with, with the offer it showed. Beyond the idle limit the card is put away
    // but not kept.
    void Return(int id, Handle<SceneObject> card, Core::ShopOfferConfigId offer = {});

private:
    struct IdleCard {
        Handle<SceneObject> Card;
        Core::ShopOfferConfigId Offer;
    };

    Handle<SceneObject> Get(int id, const SceneParent& root, Core::ShopOfferConfigId offer);
    void PutAway(SceneObject& card) const;

    OrderedMap<int, Ref<SceneObject>> blueprints;
    Handle<Transform> poolRoot;
    OrderedMap<int, std::vector<IdleCard>> pools;
};

// Loads the card of every view once, at start, and defines the pool.
class ShopOffersPoolActivator final : public IDependencyActivator {
public:
    ShopOffersPoolActivator(Ref<Rules::ShopOfferViewRegistry> views,
                            Ref<Rules::ShopOfferNotificationViewRegistry> notificationViews);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<Rules::ShopOfferViewRegistry> views;
    Ref<Rules::ShopOfferNotificationViewRegistry> notificationViews;
};

} // namespace Orvane::Client
