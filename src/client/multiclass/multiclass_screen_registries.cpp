/*
 * Expands the description of MulticlassScreenRegistries in this one source file, the counterpart
 * of the declaration at the end of its header. The includes bring in the registries' own headers,
 * since the class header relies on forward declarations for its member types.
 */
#include "client/multiclass/multiclass_screen_registries.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/types/type_of.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "rules/ranks/rank_visual_registry.h"

ORVANE_DESCRIBE_HERE(Orvane::Client::Multiclass::MulticlassScreenRegistries)
