#pragma once

#include "platform/base/json/json_options.h"

namespace Orvane {
class AssetReference;
}

namespace Orvane::Configuration {

// What the names in a hand-written entry stand for. A failure is reported with `where.Fail`.
class INameResolver {
public:
    virtual ~INameResolver() = default;

    // The name is "name" or "section/name". No type is given for a place that takes any number.
    virtual std::int32_t IdOf(std::string_view name, Type idType, const JsonValue& where) = 0;
    // Takes a text that stands where its id belongs: {"En": "Iron sword"}.
    virtual std::int32_t AddText(const JsonValue& text) = 0;
    virtual void CheckAsset(const AssetReference& reference, const JsonValue& where) = 0;
};

// Turns an entry as people write it into the JSON that packages hold: names become ids, and "#rrggbb" a colour.
// Throws when it is no valid entry of the type, which includes members that the type does not have.
std::string TranslateEntry(const JsonValue& source, Type entryType, INameResolver& names);

} // namespace Orvane::Configuration
