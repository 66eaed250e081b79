/*
 * Answers yes or no about a screen or window type from its value alone, with no state read or
 * kept.
 */
#include "model/screens/screen_type_extensions.h"

namespace Orvane::Model {

using Rules::NotificationType;
using Rules::ScreenType;

namespace ScreenTypeExtensions {

bool IsContainerScreen(ScreenType screenType) {
    return screenType == ScreenType::BoxContainer || screenType == ScreenType::UnitContainer ||
           screenType == ScreenType::EquipmentContainer;
}

bool IsScreenWithInventory(ScreenType screenType) {
    return screenType == ScreenType::Preset || IsContainerScreen(screenType);
}

bool IsScreenWithBack(ScreenType screenType) {
    // The four types listed here are refused first; whatever is left must still pass the number
    // check below.
    switch (screenType) {
    case ScreenType::None:
    case ScreenType::LocationInfo:
    case ScreenType::NpcDialogue:
    case ScreenType::MazeSelectAbility:
        return false;
    default:
        break;
    }
    // The screens are numbered 1 to 45, with no 3 and no 16.
    const int number = static_cast<int>(screenType);
    // A value of 16 or 46 gives false, while 45 passes. A screen numbered after NpcItemTierUpgrade
    // is refused until this bound moves.
    return number >= 1 && number <= static_cast<int>(ScreenType::NpcItemTierUpgrade) && number != 3 && number != 16;
}

bool IsScreenWithHUD(ScreenType screenType) {
    return screenType == ScreenType::None;
}

// The exact opposite of IsScreenWithHUD for any value.
bool IsScreenBlockInput(ScreenType screenType) {
    return screenType != ScreenType::None;
}

} // namespace ScreenTypeExtensions

namespace NotificationTypeExtension {

bool IsNotificationBlockInput(NotificationType notificationType) {
    return notificationType == NotificationType::MazeResult;
}

} // namespace NotificationTypeExtension

} // namespace Orvane::Model
