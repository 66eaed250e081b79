#include "services/chat/chat_member_factory.h"

#include "services/contracts/meta.chat.public.pb.h"
#include "services/rooms/connection_wire.h"

namespace Orvane::Services {

Task<std::optional<Model::ConnectionParams>> ChatMemberFactoryServiceGrpc::CreateMemberInGlobalChatAsync() {
    co_return ConnectionOf(co_await connector->Call(meta::chat::public_::ChatPublicService::CreateMemberInGlobalChat));
}

} // namespace Orvane::Services
