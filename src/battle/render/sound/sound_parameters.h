#pragma once

#include <cstdint>

#include "platform/base/types/fields.h"

namespace Orvane::Battle {

// The names of the parameters that the sound events read, and the numbers they take.
namespace SoundParameters {

inline constexpr const char* LowHealthVariantParameter = "LowHealthVariant";
inline constexpr const char* ContainerVariant = "OpenContainerVariant";
inline constexpr const char* MineVariant = "MineVariant";
inline constexpr const char* LootBoxMute = "LootBoxMute";
inline constexpr const char* ClassParameter = "SelectedClass";
inline constexpr const char* HasTargetParameter = "HasTarget";
inline constexpr const char* SurfaceParameter = "Surface";
inline constexpr const char* UnitSize = "UnitSize";

} // namespace SoundParameters

// The theme of the music, as the global parameter "MusicType".
enum class LocationMusicVariant : std::int32_t { Main = 0, Battle = 1, Loading = 2 };
ORVANE_ENUM_BY_NAME(LocationMusicVariant, Main, Battle, Loading)

// Whether an attack sounds when its animation starts or at the animation's hit.
enum class PlaySoundTime : std::int32_t { OnAnimationEvent = 0, OnAnimationStart = 1 };
ORVANE_ENUM_BY_NAME(PlaySoundTime, OnAnimationEvent, OnAnimationStart)

enum class MineSoundVariant : std::int32_t { General = 0, Tree = 1, Stone = 2, Trash = 3, Iron = 4, SlotMachine = 5 };
ORVANE_ENUM_BY_NAME(MineSoundVariant, General, Tree, Stone, Trash, Iron, SlotMachine)

enum class ContainerSoundVariant : std::int32_t { Fabric = 0, Iron = 1, Plastic = 2, Wood = 3, Car = 4, Body = 5 };
ORVANE_ENUM_BY_NAME(ContainerSoundVariant, Fabric, Iron, Plastic, Wood, Car, Body)

enum class SurfaceSoundVariant : std::int32_t { Dirt = 0, Wood = 1, Infection = 2, Water = 3, Concrete = 4 };
ORVANE_ENUM_BY_NAME(SurfaceSoundVariant, Dirt, Wood, Infection, Water, Concrete)

} // namespace Orvane::Battle
