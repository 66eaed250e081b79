#pragma once

#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Model {

// What the heads-up display, the battle input, the inventory panel and the back button ask of the open screen.
namespace ScreenTypeExtensions {

bool IsContainerScreen(Rules::ScreenType screenType);
// The container screens and the preset screen.
bool IsScreenWithInventory(Rules::ScreenType screenType);
// False for a number that names no screen.
bool IsScreenWithBack(Rules::ScreenType screenType);
bool IsScreenWithHUD(Rules::ScreenType screenType);
bool IsScreenBlockInput(Rules::ScreenType screenType);

} // namespace ScreenTypeExtensions

namespace NotificationTypeExtension {

bool IsNotificationBlockInput(Rules::NotificationType notificationType);

} // namespace NotificationTypeExtension

} // namespace Orvane::Model
