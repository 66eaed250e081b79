#pragma once

#include <string>

#include "core/ids/user_id.h"
#include "core/store/store.h"
#include "platform/base/async/task.h"
#include "platform/canvas/declarations.h"
#include "services/ratings/rating_provider.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Client::Tooltips {

// Opens the card of another player beside a rectangle: loads the player's name, classes and maze progress and the
// places of the classes, under the loading overlay. A player whose name or classes cannot be loaded gets a warning
// and no card. Does nothing while the overlay is up.
Task<> ShowPlayerCardAsync(Ref<IStore> store, Ref<State::IMetaStoreService> metaStoreService,
                           Ref<Services::RatingProvider> ratingProvider, Core::UserId userId,
                           const Canvas::RectTransform& rect, std::string source, CancellationToken token);

} // namespace Orvane::Client::Tooltips
