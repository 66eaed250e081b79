#pragma once

#include "platform/base/object.h"

namespace Orvane::Model {

// One step of leaving a location. Steps of higher priority run first; one that interrupts stops those after it.
class ILocationExitOperation : public virtual Object {
public:
    virtual int Priority() const = 0;
    // Read after the step has run.
    virtual bool Interrupt() const = 0;
    virtual void ExecuteLocationExit() = 0;
};

// A step that, once the player has agreed to leave the location's rewards behind, may know itself where the way out
// goes: the question then leads there rather than on to the choice of where to go.
class ILocationExitAfterConfirmation : public virtual Object {
public:
    // True when it has chosen the destination.
    virtual bool TryLeadOn() = 0;
};

// The priorities of the steps in use, highest first.
namespace LocationExitPriorities {
inline constexpr int ShopSpecialOfferExitTrigger = 100;
inline constexpr int ShopSpecialOfferPreview = 99;
inline constexpr int RateUs = 98;
inline constexpr int TutorialFastTravel = 2;
inline constexpr int MazeExitTrigger = 1;
inline constexpr int ExitFromLocation = 0;
} // namespace LocationExitPriorities

} // namespace Orvane::Model
