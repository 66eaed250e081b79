#pragma once

#include "platform/base/exception.h"

namespace Orvane {

// A file of the content is wrong. The message begins with "file:line: " where that is known.
ORVANE_EXCEPTION(ContentException, Exception);

// The catalog has nothing of the wanted kind under a reference.
ORVANE_EXCEPTION(AssetNotFoundException, KeyNotFoundException);

} // namespace Orvane
