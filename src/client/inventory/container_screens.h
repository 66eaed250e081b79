#pragma once

#include "core/declarations.h"
#include "rules/screens/screen_type.h"

// Each opens a screen with the pockets on the left and the named container on the right.
namespace Orvane::Client::inline ActiveUIContainerStateExtensions {

void ShowPresetScreen(IStore& store);
void ShowLocationContainerScreen(IStore& store, Rules::ScreenType screenType, int containerId);
void ShowEquipmentContainerScreen(IStore& store, int containerId);

} // namespace Orvane::Client::inline ActiveUIContainerStateExtensions
