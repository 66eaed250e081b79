#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/collections/ordered_set.h"
#include "platform/base/file.h"

// Ids for the configs that tools create.
namespace Orvane::Configuration {
namespace ConfigIdGenerator {

std::int32_t GenerateId(std::string_view path);
// The id of the path, or a random one when that is taken. The caller adds it to the set.
std::int32_t GenerateUniqueId(std::string_view path, const OrderedSet<std::int32_t>& ids);
OrderedSet<std::int32_t> GetAllIds(const Path& contentRoot);

} // namespace ConfigIdGenerator

namespace IdGenerator {

// From the current time.
std::int32_t Generate();

} // namespace IdGenerator
} // namespace Orvane::Configuration
