#pragma once

#include <string>
#include <string_view>

#include "app/road.h"

namespace Orvane::App {

// The start tutorial's work in Lantern Camp after the old stone: the trader's chest mended and explained, the first
// order at the workbench, and a weapon's level raised at the smith's anvil, each by touches, with pictures of each
// tutorial's steps at 16:9 and 20:9 under the given prefix.
struct CampTutorials {
    static constexpr int Workbench = 101;
    static constexpr int Chest = 102;

    // From the trader's request, read to its end, until the chest is mended, its two steps followed and the trader's
    // thanks read, the workbench refusing the player until then; the workbench's quest is then the active one.
    static void MendTheChest(const std::string& pictures);
    // The player's own crafting opened on the quest's ingot and kept to it; the workbench mended with the chest's wood,
    // its first order started at the framed button, the hurry left to end by itself, the bread refused until the ingot
    // is collected, and the elder's praise read; the smith's quest is then the active one.
    static void WorkTheBench(const std::string& pictures);
    // The first part of that: the own crafting kept to the ingot, the workbench mended and its first order started at
    // the framed button, with its hurry pointed out.
    static void StartTheBenchsOrder(const std::string& pictures);
    // The smith's answer, the weapon and the ingot chosen by the framed taps, and the weapon strengthened for nothing,
    // which brings the class's own draughts; back from the anvil, the elder's word of the road north is read.
    static void RaiseTheBlade(const std::string& pictures);

    static bool IsActive(std::string_view step);
    static bool Viewed(std::string_view tutorial);
    static Core::QuestId ActiveQuest();
    // Taps the open dialogue's next button, as a reader does once each page has typed out, until it closes.
    static void ReadTheDialogueToItsEnd();
    // Closes what is open, by the back key, until the world or a dialogue that came up on the way is in view.
    static void BackToTheWorld();
    // Whether the tracked quest's nearest target is the station, with the compass shown unless the player stands by it,
    // and the station marked on the minimap and in the world.
    static void ExpectPointedAt(int station);
    // A step away from the station, and a tap of the interact button.
    static void Use(int station, const Vector3& side);
    // Whether a tap of the interact button a step away from the station leaves the station's screens shut; what it
    // opens instead (a character standing near) is left, and the player is put back where it stood.
    static bool Refuses(int station, const Vector3& side);
};

} // namespace Orvane::App
