#pragma once

// The classes of the client's features that headers of several folders hold by handle or reference, declared once for
// all of them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of
// declaring it again.

namespace Orvane::Client::Common {
class AdsButtonUIComponent;
class CurrencyButtonUIComponent;
class MoveItemsButtonUIComponent;
class SortItemsButtonUIComponent;
} // namespace Orvane::Client::Common

namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
} // namespace Orvane::Client::FractionReputation
namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers
namespace Orvane::Client::ShopScreens {
class CurrencyItemContainerUIComponent;
} // namespace Orvane::Client::ShopScreens
