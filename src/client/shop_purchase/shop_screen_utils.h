#pragma once

#include "configuration/core/currency_item.h"
#include "core/container/group_component.h"
#include "core/store/store.h"

namespace Orvane::Client::ShopScreenUtils {

// Without a section, at the one of the last visit.
void OpenShop(IStore& store, std::optional<Core::ConfigId> sectionId = std::nullopt);

// Offers packs of the currency that the player lacks. `sourceName` tells analytics who asked.
void ShowNotEnoughCurrencyPopup(IStore& store, GroupComponent& group, Configuration::CurrencyItem item,
                                std::string sourceName, std::string messageOnEmptyOffers = {});

} // namespace Orvane::Client::ShopScreenUtils
