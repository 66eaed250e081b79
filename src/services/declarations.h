#pragma once

// The connectors, services and middlewares that headers elsewhere hold by handle, reference or pointer, declared once
// for all of them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of
// declaring it again.

namespace Orvane::Services {
struct AnonymousConnector;
class ClusterConnector;
struct CompatibilityResult;
class ICompatibilityService;
class IProviderRegistrar;
class IProviderTokenStorage;
class StoreSerializer;
} // namespace Orvane::Services
