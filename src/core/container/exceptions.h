#pragma once

#include "platform/base/exception.h"

namespace Orvane::inline Tessark {

ORVANE_EXCEPTION(MustNotBeNullException, Exception);
ORVANE_EXCEPTION(MultiDefinitionNotAllowedException, Exception);
ORVANE_EXCEPTION(ParentGroupAlreadyDefinedException, Exception);
ORVANE_EXCEPTION(ParentGroupNotDefinedException, Exception);
ORVANE_EXCEPTION(DependencyTreeValidationException, Exception);

} // namespace Orvane::inline Tessark
