/*
 * Hands out offer cards by view id and takes them back for reuse. The activator loads a blueprint
 * for each entry of both registries and registers the pool once all of them have loaded. Get
 * prefers an idle card to a new instance; Return hides the card and files it under the id together
 * with its offer, which is what a later Get searches for.
 */
#include "client/shop_offers/shop_offers_pool.h"

#include <algorithm>
#include <iterator>

#include "core/container/group_component.h"
#include "platform/canvas/rect_transform.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/shop/config/catalogue_registries.h"

namespace Orvane::Client {

ShopOffersPool::ShopOffersPool(OrderedMap<int, Ref<SceneObject>> blueprints, Handle<Transform> poolRoot)
    : blueprints(std::move(blueprints)), poolRoot(std::move(poolRoot)) {}

Handle<SceneObject> ShopOffersPool::Get(Core::ShopOfferViewConfigId id, const SceneParent& root,
                                        Core::ShopOfferConfigId offer) {
    return Get(id.Value, root, offer);
}

Handle<SceneObject> ShopOffersPool::Get(Core::ShopOfferNotificationViewConfigId id, const SceneParent& root) {
    return Get(id.Value, root, {});
}

Handle<SceneObject> ShopOffersPool::Get(int id, const SceneParent& root, Core::ShopOfferConfigId offer) {
    const Ref<SceneObject>& blueprint = blueprints.At(id);
    std::vector<IdleCard>& idle = pools[id];
    if (idle.capacity() < DefaultPoolCapacity) {
        idle.reserve(DefaultPoolCapacity);
    }
    // Entries whose handle no longer holds a card go first, so that neither pick below can return
    // one.
    std::erase_if(idle, [](const IdleCard& waiting) { return !waiting.Card; });
    Handle<SceneObject> card;
    // A default offer id means no preference and skips the search. Notification views come in this
    // way.
    if (offer != Core::ShopOfferConfigId()) {
        const auto same =
            std::find_if(idle.rbegin(), idle.rend(), [&](const IdleCard& waiting) { return waiting.Offer == offer; });
        if (same != idle.rend()) {
            card = same->Card;
            // The base of a reverse iterator lies one past its element, hence the step. With idle
            // offers A, B, A a search for A stops at index 2, where same.base() is 3 and
            // std::next(same).base() is 2.
            idle.erase(std::next(same).base());
        }
    }
    if (!card && !idle.empty()) {
        card = idle.back().Card;
        idle.pop_back();
    }
    if (!card) {
        card = Instantiate(*blueprint, SceneParent(poolRoot));
    }
    card->SetParent(root);
    card->SetActive(true);
    if (const Handle<Canvas::RectTransform> rect = card->GetComponent<Canvas::RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
    }
    // The depth scale is kept: (0.5, 0.5, 2) becomes (1, 1, 2).
    const Vector3 scale = card->GetTransform().LocalScale();
    card->GetTransform().SetLocalScale({1, 1, scale.z});
    return card;
}

void ShopOffersPool::Return(int id, Handle<SceneObject> card, Core::ShopOfferConfigId offer) {
    // Comes before the size check, so that a card the full pool does not keep is hidden as well.
    PutAway(*card);
    std::vector<IdleCard>& idle = pools[id];
    if (static_cast<int>(idle.size()) < MaxPoolSize) {
        idle.push_back({std::move(card), offer});
    }
}

void ShopOffersPool::PutAway(SceneObject& card) const {
    card.SetActive(false);
    card.SetParent(SceneParent(poolRoot), true);
}

ShopOffersPoolActivator::ShopOffersPoolActivator(Ref<Rules::ShopOfferViewRegistry> views,
                                                 Ref<Rules::ShopOfferNotificationViewRegistry> notificationViews)
    : views(std::move(views)), notificationViews(std::move(notificationViews)) {}

Task<> ShopOffersPoolActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    OrderedMap<int, Ref<SceneObject>> blueprints;
    for (const auto& [id, entry] : *views) {
        blueprints.Add(id.Value, co_await Content::LoadAsync<SceneObject>(entry.View));
    }
    // Fills the same map by bare number, so the two registries must not share a number.
    for (const auto& [id, entry] : *notificationViews) {
        blueprints.Add(id.Value, co_await Content::LoadAsync<SceneObject>(entry.View));
    }
    GroupComponent& group = tree.TargetGroup();
    tree.Register(MakeRef<ShopOffersPool>(std::move(blueprints), &group.Owner().GetTransform()));
}

} // namespace Orvane::Client
