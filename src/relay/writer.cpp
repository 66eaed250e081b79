/*
 * Hands each write to the ffi under this writer's client id and puts the returned code through the
 * checker, so a listed failure leaves as an exception from the very call that met it.
 */
#include "relay/writer.h"

#include "relay/ffi.h"
#include "relay/result_checker.h"

namespace Orvane::Relay {

void Writer::SetLong(const NetworkObjectId& objectId, FieldId::Long field, std::int64_t value) {
    ResultChecker::Check(ffi.Set(clientId, objectId, field, value));
}

void Writer::SetDouble(const NetworkObjectId& objectId, FieldId::Double field, double value) {
    ResultChecker::Check(ffi.Set(clientId, objectId, field, value));
}

void Writer::Delete(const NetworkObjectId& objectId) {
    ResultChecker::Check(ffi.DeleteObject(clientId, objectId));
}

// Sends whatever the shared buffer holds, so Encode must have run just before, as the public
// templates do.
void Writer::SendEncoded(const NetworkObjectId& objectId, FieldId::Structure field) {
    ResultChecker::Check(ffi.Set(clientId, objectId, field, buffer));
}

void Writer::SendEncoded(const NetworkObjectId& objectId, FieldId::Items field) {
    ResultChecker::Check(ffi.AddItem(clientId, objectId, field, buffer));
}

void Writer::SendEncoded(const NetworkObjectId& objectId, FieldId::Event field) {
    ResultChecker::Check(ffi.Send(clientId, objectId, field, buffer));
}

} // namespace Orvane::Relay
