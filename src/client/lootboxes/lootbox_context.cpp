/*
 * Gives the lootbox widgets the preview state that ItemPreviews builds, so that they need only the
 * context.
 */
#include "client/lootboxes/lootbox_context.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/types/type_of.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/shop/config/loot_box_registries.h"

namespace Orvane::Client::Lootboxes {

ItemWidgets::ItemPreviewCurrentState LootBoxContext::Previews() const {
    return ItemPreviews->Preview();
}

} // namespace Orvane::Client::Lootboxes

// The counterpart of ORVANE_DESCRIBED_ONCE in the header: the description of the type is placed in
// this one source file.
ORVANE_DESCRIBE_HERE(Orvane::Client::Lootboxes::LootBoxContext)
