#!/usr/bin/env python3
"""levelgen.py: proposes campaign levels by random search, scored by the game's own solver.

Draws random closed rooms holding a mix of devices, asks `slidegate solve --json` for the
fewest swipes, and climbs towards a wanted par by moving, adding and removing pieces. A
candidate counts only when it can be won, no swipe of its search depends on timing and the
search stays small enough for `check-levels`. The levels it writes are drafts: look at each
one with `slidegate shot`, name it, and keep the good puzzles.

    tools/levelgen/levelgen.py --solver build/slidegate --par 16 --count 3 --out /tmp/drafts
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

BLOCK_SKINS = "rgbpock"
SPRINGS = "^>v<"


def border_cells(cols, rows):
    """The border cells a door, spike or lock door may take: not the corners."""
    cells = []
    for c in range(1, cols - 1):
        cells += [(c, 0), (c, rows - 1)]
    for r in range(1, rows - 1):
        cells += [(0, r), (cols - 1, r)]
    return cells


def inner_cells(cols, rows):
    return [(c, r) for r in range(1, rows - 1) for c in range(1, cols - 1)]


class Draft:
    """A board and its floor as two grids of characters."""

    def __init__(self, cols, rows):
        self.cols, self.rows = cols, rows
        self.board = [["#" if c in (0, cols - 1) or r in (0, rows - 1) else "."
                       for c in range(cols)] for r in range(rows)]
        self.floor = [["." for _ in range(cols)] for _ in range(rows)]

    def copy(self):
        other = Draft(self.cols, self.rows)
        other.board = [row[:] for row in self.board]
        other.floor = [row[:] for row in self.floor]
        return other

    def free_inner(self):
        return [(c, r) for c, r in inner_cells(self.cols, self.rows)
                if self.board[r][c] == "." and self.floor[r][c] == "."]

    def free_border(self):
        return [(c, r) for c, r in border_cells(self.cols, self.rows) if self.board[r][c] == "#"]

    def count(self, chars):
        return sum(ch in chars for row in self.board for ch in row)

    def to_json(self, name, countdown, par):
        def rows(grid):
            return ",\n".join('    "' + "".join(row) + '"' for row in grid)
        text = '{\n  "format": 1,\n'
        text += '  "name": ' + json.dumps(name) + ',\n'
        text += '  "timeCountDown": %d,\n' % countdown
        if par:
            text += '  "par": %d,\n' % par
        text += '  "board": [\n' + rows(self.board) + '\n  ]'
        if any(ch != "." for row in self.floor for ch in row):
            text += ',\n  "floor": [\n' + rows(self.floor) + '\n  ]'
        return text + "\n}\n"


def place(draft, rng, char, border=False, floor=False):
    cells = draft.free_border() if border else draft.free_inner()
    if not cells:
        return False
    c, r = rng.choice(cells)
    if floor:
        draft.floor[r][c] = char
    else:
        draft.board[r][c] = char
    return True


def random_draft(rng):
    draft = Draft(rng.choice([8, 9]), rng.choice([10, 11]))
    for _ in range(rng.choice([1, 2, 2])):
        place(draft, rng, "D", border=True)
    skins = rng.sample(BLOCK_SKINS, rng.choice([2, 3, 3]))
    for skin in skins:
        place(draft, rng, skin)
    place(draft, rng, "P")
    # Three or four of the devices in each room, so the late campaign mixes them all.
    devices = rng.sample(["stone", "crate", "spring", "spike", "sand", "lock"], rng.choice([3, 4]))
    for _ in range(rng.randint(1, 3)):
        place(draft, rng, "O")
    if "crate" in devices:
        for _ in range(rng.randint(1, 2)):
            place(draft, rng, "W")
    if "spring" in devices:
        for _ in range(rng.randint(1, 2)):
            place(draft, rng, rng.choice(SPRINGS))
    if "spike" in devices:
        for _ in range(rng.randint(1, 2)):
            place(draft, rng, "X", border=True)
    if "sand" in devices:
        for _ in range(rng.randint(2, 4)):
            place(draft, rng, "~", floor=True)
    if "lock" in devices:
        place(draft, rng, "L", border=True)
        place(draft, rng, "_", floor=True)
    return draft


MOVABLE = set("O W P ^ > v <".split()) | set(BLOCK_SKINS)


def mutate(draft, rng):
    """Moves one inner piece or floor item, or a border device along the border."""
    out = draft.copy()
    kind = rng.random()
    if kind < 0.7:
        pieces = [(c, r) for c, r in inner_cells(out.cols, out.rows) if out.board[r][c] in MOVABLE]
        c, r = rng.choice(pieces)
        target = rng.choice(out.free_inner() or [(c, r)])
        out.board[target[1]][target[0]], out.board[r][c] = out.board[r][c], "."
    elif kind < 0.85:
        items = [(c, r) for c, r in inner_cells(out.cols, out.rows) if out.floor[r][c] != "."]
        if items:
            c, r = rng.choice(items)
            target = rng.choice(out.free_inner() or [(c, r)])
            out.floor[target[1]][target[0]], out.floor[r][c] = out.floor[r][c], "."
    elif kind < 0.95:
        devices = [(c, r) for c, r in border_cells(out.cols, out.rows) if out.board[r][c] != "#"]
        c, r = rng.choice(devices)
        target = rng.choice(out.free_border() or [(c, r)])
        out.board[target[1]][target[0]], out.board[r][c] = out.board[r][c], "#"
    else:
        place(out, rng, "O")
    return out


def solve(solver, draft):
    """The solver's verdict on a draft as a dict, or None when it cannot be used."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        f.write(draft.to_json("draft", 100, None))
        path = f.name
    try:
        run = subprocess.run([solver, "solve", path, "--json"], capture_output=True, text=True,
                             timeout=60)
    except subprocess.TimeoutExpired:
        return None
    finally:
        os.unlink(path)
    if run.returncode != 0:
        return None
    result = json.loads(run.stdout)
    if not result.get("solvable") or result.get("timingDependent"):
        return None
    return result


def climb(solver, rng, want, max_positions, steps):
    """A draft whose par is `want` or up to two more, or None when this start does not get
    there."""
    def miss(par):
        return max(want - par, par - want - 2, 0)

    draft, best = None, None
    for _ in range(200):
        draft = random_draft(rng)
        best = solve(solver, draft)
        if best and best["positions"] <= max_positions:
            break
    else:
        return None
    for _ in range(steps):
        if miss(best["par"]) == 0:
            return draft, best
        trial = mutate(draft, rng)
        result = solve(solver, trial)
        if not result or result["positions"] > max_positions:
            continue
        if miss(result["par"]) <= miss(best["par"]):
            draft, best = trial, result
    return (draft, best) if miss(best["par"]) == 0 else None


def countdown(par):
    """Two and a half seconds a swipe over a 50 s base, in steps of five seconds."""
    return -(-(50 + 5 * par // 2) // 5) * 5


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solver", required=True, help="the slidegate binary")
    parser.add_argument("--par", type=int, required=True, help="the least par wanted (up to two more is kept)")
    parser.add_argument("--count", type=int, default=1, help="levels to write")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-positions", type=int, default=60000)
    parser.add_argument("--steps", type=int, default=400, help="mutations per start")
    parser.add_argument("--out", required=True, help="folder for the drafts")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    os.makedirs(args.out, exist_ok=True)
    written = 0
    while written < args.count:
        found = climb(args.solver, rng, args.par, args.max_positions, args.steps)
        if not found:
            continue
        draft, result = found
        name = "par%d-seed%d-%d" % (args.par, args.seed, written)
        path = os.path.join(args.out, name + ".json")
        with open(path, "w") as f:
            f.write(draft.to_json(name, countdown(result["par"]), result["par"]))
        print(path, result["par"], result["positions"], result["solution"], flush=True)
        written += 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
