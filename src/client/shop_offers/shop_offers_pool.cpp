#include "client/shop_offers/shop_offers_pool.h"

#include "core/container/group_component.h"
#include "platform/canvas/rect_transform.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/shop/config/catalogue_registries.h"

namespace Orvane::Client {

ShopOffersPool::ShopOffersPool(OrderedMap<int, Ref<SceneObject>> blueprints, Handle<Transform> poolRoot)
    : blueprints(std::move(blueprints)), poolRoot(std::move(poolRoot)) {}

Handle<SceneObject> ShopOffersPool::Get(Core::ShopOfferViewConfigId id, const SceneParent& root) {
    return Get(id.Value, root);
}

Handle<SceneObject> ShopOffersPool::Get(Core::ShopOfferNotificationViewConfigId id, const SceneParent& root) {
    return Get(id.Value, root);
}

Handle<SceneObject> ShopOffersPool::Get(int id, const SceneParent& root) {
    const Ref<SceneObject>& blueprint = blueprints.At(id);
    std::vector<Handle<SceneObject>>& idle = pools[id];
    if (idle.capacity() < DefaultPoolCapacity) {
        idle.reserve(DefaultPoolCapacity);
    }
    Handle<SceneObject> card;
    while (!card && !idle.empty()) {
        card = idle.back();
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
    const Vector3 scale = card->GetTransform().LocalScale();
    card->GetTransform().SetLocalScale({1, 1, scale.z});
    return card;
}

void ShopOffersPool::Return(int id, Handle<SceneObject> card) {
    PutAway(*card);
    std::vector<Handle<SceneObject>>& idle = pools[id];
    if (static_cast<int>(idle.size()) < MaxPoolSize) {
        idle.push_back(std::move(card));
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
    for (const auto& [id, entry] : *notificationViews) {
        blueprints.Add(id.Value, co_await Content::LoadAsync<SceneObject>(entry.View));
    }
    GroupComponent& group = tree.TargetGroup();
    tree.Register(MakeRef<ShopOffersPool>(std::move(blueprints), &group.Owner().GetTransform()));
}

} // namespace Orvane::Client
