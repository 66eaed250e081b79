#pragma once

#include "platform/base/bytes.h"
#include "platform/base/json/json.h"
#include "platform/base/text/base64.h"

namespace Orvane::Services {

// An attachment is UTF-8 JSON with the members of its record.
namespace CustomPartyAttachmentSerializer {

template <class Attachment>
std::string Serialize(const Attachment& attachment) {
    return ToJson(attachment);
}

// Throws JsonException: the bytes come from another player.
template <class Attachment>
Attachment Deserialize(const Base64Bytes& data) {
    return FromJson<Attachment>(AsText(data.Bytes));
}

} // namespace CustomPartyAttachmentSerializer

} // namespace Orvane::Services
