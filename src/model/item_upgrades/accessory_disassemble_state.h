#pragma once

#include "core/store/event_source.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Model {

// The accessory chosen on the disassembly screen and its recipe; all zero while none is, the recipe all zero for an
// accessory that has none.
struct DisassembleSelectionInfo {
    Rules::TargetItem TargetItem;
    Rules::RecipeDisassemblyParametersEntry Recipe;
};

struct AccessoryDisassembleState final : IMutableState {
    DisassembleSelectionInfo SelectionInfo;
};

// An empty selection clears it.
struct AccessoryDisassembleSelectTargetEvent : EventSource<AccessoryDisassembleState> {
    DisassembleSelectionInfo SelectionInfo;

    void ApplyTo(AccessoryDisassembleState& state) const { state.SelectionInfo = SelectionInfo; }
};

} // namespace Orvane::Model
