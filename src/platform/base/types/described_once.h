#pragma once

#include "platform/base/types/type.h"

// A type whose description is large and that many files fill or walk is described by one source file of its folder,
// and the others call that instead of building the same tables again. Write after the namespaces of its header (so at
// the top level, with its full name)
//     ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationEntry)
// and in a source file of the header's folder, which includes type_of.h,
//     ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationEntry)
// The entry of every registry is described once so (`Orvane::Rules::QuestRegistry::Entry` names it), in the module
// that registers it when that lies in the header's folder; `tools/source_tree.py check` holds to it.
#define ORVANE_DESCRIBED_ONCE(...) extern template ::Orvane::Type Orvane::TypeOf<__VA_ARGS__>();
#define ORVANE_DESCRIBE_HERE(...) template ::Orvane::Type Orvane::TypeOf<__VA_ARGS__>();
