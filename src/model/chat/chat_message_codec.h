#pragma once

namespace Orvane::Model {

// Makes every codec registry built afterwards able to carry chat lines.
void RegisterChatCodecs();

} // namespace Orvane::Model
