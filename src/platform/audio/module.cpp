/*
 * Makes the audio types known to the engine: the two components, event references as text values,
 * and banks as the content of .bank files.
 */
#include "platform/audio/module.h"

#include "platform/audio/bank.h"
#include "platform/audio/components.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/markup/value_syntax.h"

namespace Orvane::Audio {

void RegisterAudioTypes(Module& module) {
    module.Add<EventEmitter, SoundListener>();
    AddValueSyntax<EventReference>();
    Content::AddLoader<Bank>(".bank", [](const AssetFile& file) { return Bank::Parse(file.Read(), file.Path); });
}

} // namespace Orvane::Audio
