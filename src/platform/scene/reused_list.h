#pragma once

#include <vector>

#include "platform/base/object.h"

namespace Orvane {

class Component;

// A list of this thread's, empty, that goes back to be used again once its walk is over. The walks over an object's
// components copy them first, since a hook may change what is walked, and may start another walk.
class ReusedComponentList {
public:
    ReusedComponentList();
    ReusedComponentList(const ReusedComponentList&) = delete;
    ReusedComponentList& operator=(const ReusedComponentList&) = delete;
    ~ReusedComponentList();

    std::vector<Ref<Component>>& operator*() { return list; }

private:
    std::vector<Ref<Component>> list;
};

} // namespace Orvane
