// Every colour of the power station. A level is shaded afterwards, so its walls are pale here.
#pragma once

#include "bake/paint/ink.h"

namespace tarn::bake::palette {

inline constexpr Rgba White = Hex(0xffffff);
inline constexpr Rgba Black = Hex(0x000000);

// Pure black, to merge with whatever the frame is cleared to beside it.
inline constexpr Rgba Terrain = Black;

// The wall, and all that is fixed to it.
inline constexpr Rgba WallLight = Hex(0xeafcf8);
inline constexpr Rgba Wall = Hex(0xb3d8e3);
inline constexpr Rgba WallShade = Hex(0x74abbd);
inline constexpr Rgba WallDeep = Hex(0x3f7189);

// Machines.
inline constexpr Rgba Outline = Hex(0x06090d);
inline constexpr Rgba SteelDark = Hex(0x141c25);
inline constexpr Rgba Steel = Hex(0x2c3a48);
inline constexpr Rgba SteelLight = Hex(0x647b8c);
inline constexpr Rgba SteelShine = Hex(0xc4d6de);

// Each of these means one thing and is used for nothing else.
inline constexpr Rgba Danger = Hex(0xff4418);  // kills
inline constexpr Rgba DangerHot = Hex(0xffb066);
inline constexpr Rgba DangerDeep = Hex(0x9c1a08);
inline constexpr Rgba Foothold = Hex(0xf0fdff);  // can be stood on
inline constexpr Rgba Gold = Hex(0xffbf26);      // is to be collected
inline constexpr Rgba GoldLight = Hex(0xfff6c0);
inline constexpr Rgba GoldDeep = Hex(0xe07c08);
inline constexpr Rgba Signal = Hex(0x27f0dc);  // is harmless and helps
inline constexpr Rgba SignalDeep = Hex(0x0b7f85);
inline constexpr Rgba Blood = Hex(0xb80d14);

inline constexpr Rgba Lamplight = Hex(0xffdfb4);

// The lake overhead, and the monitor's dark glass.
inline constexpr Rgba LakeLight = Hex(0xd8fffc);
inline constexpr Rgba Shallows = Hex(0xa6cade);
inline constexpr Rgba Lake = Hex(0x12404f);
inline constexpr Rgba Night = Hex(0x06141c);

// The lake and its mountains at dawn, as the menus show them.
inline constexpr Rgba Sky = Hex(0x86bcd2);
inline constexpr Rgba Dawn = Hex(0xffedcc);
inline constexpr Rgba Crag = Hex(0x3d7391);
inline constexpr Rgba Dusk = Hex(0x1c5c96);
inline constexpr Rgba Water = Hex(0x2b93a3);
inline constexpr Rgba Window = Hex(0xffc978);

// The air of each world's illustration.
inline constexpr Rgba IntakeAir = Hex(0x35b4d0);
inline constexpr Rgba TurbineAir = Hex(0x4fbd8c);
inline constexpr Rgba PressAir = Hex(0xe89a3c);
inline constexpr Rgba CoreAir = Hex(0xc85a9c);

}  // namespace tarn::bake::palette
