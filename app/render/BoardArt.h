// BoardArt.h: the board's fixed art: floor, walls, stones, sand, buttons, doors, lock doors,
// springs, spikes and crates. Each draws one cell centred on the origin, in cells, y up;
// oriented devices draw facing +x (their art node turns them).
#pragma once

#include <vector>

#include "app/render/DrawList.h"
#include "engine/core/Math.h"
#include "game/board/LevelFile.h"

namespace slidegate {

/// The floor under every cell the board uses, in the level's own frame (cell c,r at
/// (c, rows - 1 - r)), with the board's shadow.
void DrawFloor(DrawList& d, const LevelFile& file);
/// Walls at those cells as one raised mass, in the level's own frame; a wall shows its front
/// face where the cell below it holds none.
void DrawWalls(DrawList& d, const LevelFile& file, const std::vector<LevelCell>& walls);
void DrawStone(DrawList& d, int col, int row);
void DrawSand(DrawList& d, int col, int row);
/// `pressed` while its lock door is open.
void DrawButton(DrawList& d, bool pressed);
/// A door out of the board without its chevrons: its opening faces +x, the way out is -x.
void DrawDoor(DrawList& d);
/// How far through their loop (0 to 1) a door's drifting chevrons are at `time` (seconds).
double DoorChevronsPhase(double time);
/// The chevrons drifting out through a door's opening at that phase of their loop.
void DrawDoorChevrons(DrawList& d, double phase);
/// Where a door's drifting chevrons stay, in its frame: all of the door that moves with time.
sg::Rect DoorChevrons();
/// The bars of a lock door over its door: `closed` from 1 (shut) to 0 (open).
void DrawLockBars(DrawList& d, double closed);
/// A spike plate whose points face +x.
void DrawSpike(DrawList& d);
/// A spring that sends pieces towards +x; `bounce` (0 to 1) pushes its pad out.
void DrawSpring(DrawList& d, double bounce);
void DrawCrate(DrawList& d);
/// The pulsing square around a block the hammer can strike.
void DrawHammerTarget(DrawList& d, double time);

}  // namespace slidegate
