/*
 * Marks the face only while a dialogue is shown and its NpcId equals this character's.
 */
#include "client/npc/speaker_face.h"

#include "client/npc/npc_spawning.h"

namespace Orvane::Client::Npc {

void SpeakerFace::Follow() {
    if (!face) {
        return;
    }
    const auto& shown = dialogue->DialogueParameters;
    face->Mark(shown && shown->NpcId == npcProvider->Id);
}

} // namespace Orvane::Client::Npc
