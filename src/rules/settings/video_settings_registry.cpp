/*
 * Holds the single description of VideoSettingsEntry that the header announces.
 */
#include "rules/settings/video_settings_registry.h"

#include "platform/base/types/type_of.h"

ORVANE_DESCRIBE_HERE(Orvane::Rules::VideoSettingsEntry)
