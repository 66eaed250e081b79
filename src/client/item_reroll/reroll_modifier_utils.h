#pragma once

#include <optional>
#include <vector>

#include "configuration/declarations.h"
#include "core/declarations.h"
#include "model/item_upgrades/reroll_modifier_state.h"
#include "model/popups/popup_state.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
class IItemModifierService;
}

namespace Orvane::Client::ItemReroll::RerollModifierUtils {

// A tap on a candidate: the chosen one again clears the choice; a stack, an empty slot and an item that the shop
// cannot reroll change nothing.
void SelectItem(const Rules::TargetItem& targetItem, IStore& store,
                const Rules::RerollModifierEntry& rerollModifierEntry,
                const Model::RerollModifierState& rerollModifierState, const Configuration::ItemRegistry& itemRegistry,
                Rules::IPlayerItems& playerItems, const Rules::IItemModifierService& itemModifierService);

// The filled slots of the first `maxModifiersCount`, in order, and the one of them that was rerolled before; a later
// flagged slot wins.
std::vector<State::Modifier> GetModifiers(const State::Item& item, int maxModifiersCount,
                                          std::optional<std::uint8_t>& lockedIndex);

// Whether the reroll can be paid now; always on a free screen.
bool CanRerollItem(const Model::RerollInfo& recipe, Rules::IPlayerItems& playerItems);

void ShowMessage(IStore& store, const Configuration::ILocalizationProvider& localizationProvider,
                 Core::UILocalizationId messageId, Model::MessagePopupPosition position);

} // namespace Orvane::Client::ItemReroll::RerollModifierUtils
