#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_widgets/item_preview_state.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
struct AltarDesiresRegistry;
struct LootBoxGroupRegistry;
struct LootBoxPackRegistry;
struct LootBoxRegistry;
struct LootBoxVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Lootboxes {

// What the lootbox widgets read, gathered once, so that their states compare one object. The client core defines it
// as soon as all of it is there.
class LootBoxContext final : public Data {
public:
    // The registries of an item's preview, without an item.
    ItemWidgets::ItemPreviewCurrentState Previews() const;

    Need<ItemWidgets::ItemPreviewRegistries> ItemPreviews;
    Need<Configuration::ILocalizationProvider> LocalizationProvider;
    Need<Configuration::ItemRegistry> ItemRegistry;
    Need<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Need<Rules::RarityProvider> RarityProvider;
    Need<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Need<Rules::LootBoxRegistry> LootBoxRegistry;
    Need<Rules::LootBoxVisualRegistry> LootBoxVisualRegistry;
    Need<Rules::LootBoxGroupRegistry> LootBoxGroupRegistry;
    Need<Rules::LootBoxPackRegistry> LootBoxPackRegistry;
    Need<Rules::AltarDesiresRegistry> AltarDesiresRegistry;

    ORVANE_FIELDS(ItemPreviews, LocalizationProvider, ItemRegistry, ItemVisualRegistry, RarityProvider,
                  FractionVisualRegistry, LootBoxRegistry, LootBoxVisualRegistry, LootBoxGroupRegistry,
                  LootBoxPackRegistry, AltarDesiresRegistry)
};

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxContext)
