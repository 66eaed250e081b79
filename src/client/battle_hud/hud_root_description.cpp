// The description of the HUD's root, with its ninety fields and the registries and widgets they hold, takes as long to
// compile as the root's methods: each has a file of its own, so that they compile side by side.
#include "client/battle_hud/hud_root.h"
#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::HUDRootUIComponent)
