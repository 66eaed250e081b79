#pragma once

#include "platform/base/json/json_options.h"

namespace Orvane {

// The form that a type's description implies. The type's own converter is passed over, those of its parts are not:
// a converter calls these to wrap the plain form or fall back on it.
void ReadDescribedForm(const JsonValue& json, Type type, void* value, const JsonOptions& options);
void WriteDescribedForm(JsonWriter& writer, Type type, const void* value, const JsonOptions& options);

} // namespace Orvane
