#pragma once

#include "platform/base/async/task.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// Switches to a scene that is entered as a whole, with its logic.
class ISceneLoader : public virtual Object {
public:
    virtual Task<> LoadSceneAsync() = 0;
};

// Two names for one kind, so that each consumer is handed the loader it means.
class IClassSelectionLoader : public virtual ISceneLoader {};
class IGlobalMapLoader : public virtual ISceneLoader {};

} // namespace Orvane::Model
