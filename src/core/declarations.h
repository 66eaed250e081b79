#pragma once

// The core services and events, the container's and the store's, that headers elsewhere hold by handle, reference or
// pointer, declared once for all of them (in the manner of <iosfwd>). A header that needs one of them only by name
// includes this instead of declaring it again.

namespace Orvane::Core {
class ContentInitialized;
class ITimeProvider;
class OnlineServicesActivated;
class RouterUrlSettings;
} // namespace Orvane::Core

namespace Orvane::inline Tessark {
class DependencyTree;
class GroupBuilderState;
class GroupComponent;
} // namespace Orvane::inline Tessark

namespace Orvane::inline EventSourcing {
class IStore;
} // namespace Orvane::inline EventSourcing
