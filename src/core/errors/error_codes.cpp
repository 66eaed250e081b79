/*
 * Builds the table of error names on the first call and returns the same one from then on. A code
 * that is not listed has no entry, so callers must allow for that.
 */
#include "core/errors/error_codes.h"

namespace Orvane::Core::ErrorCodes {

const OrderedMap<int, std::string>& All() {
    static const OrderedMap<int, std::string> names{
        {1000, "NoContainer"},        {1001, "NotEnoughItems"},
        {1002, "EmptySlot"},          {2000, "ContactsLimitReached"},
        {2001, "InviteLimitReached"}, {2002, "AlreadyInFriends"},
        {2003, "AlreadyInvited"},     {2004, "FailedToAddOrInvite"},
        {4000, "RevisionMismatch"},   {4100, "ACLReject"},
    };
    return names;
}

} // namespace Orvane::Core::ErrorCodes
