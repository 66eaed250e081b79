#pragma once

// The configuration registries and services that headers elsewhere hold by handle, reference or pointer, declared once
// for all of them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of
// declaring it again.

namespace Orvane::Configuration {
class ConfigSerializer;
class IConfigurationLoader;
class ILocalizationProvider;
struct ItemRegistry;
struct LocalizationState;
struct TimeRegistry;
} // namespace Orvane::Configuration
