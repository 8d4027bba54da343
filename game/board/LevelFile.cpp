// LevelFile.cpp: reads a hand-written level file, checks it, and says where each fault is.
#include "game/board/LevelFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/record/JsonSource.h"
#include "game/board/BoardLegend.h"

namespace slidegate {

/// The sorted kind: its parse of an object is n log n in the number of members, where the
/// ordered kind's is quadratic (a hostile file of a few MB would take minutes). The order in
/// which members are written comes from the source scan instead.
using Json = nlohmann::json;

char LevelFile::BoardAt(int col, int row) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols) return BoardSymbol(BoardPiece::Nothing);
    return board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

char LevelFile::FloorAt(int col, int row) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols) return FloorSymbol(FloorPiece::Nothing);
    return floor[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

namespace {

using sg::CharAt;
using sg::ItemAt;
using sg::SourceMember;
using sg::SourceValue;
using sg::TextPlaces;
using sg::Utf8Length;

/// Level files nest four deep; anything deeper than this is refused before it is parsed.
constexpr int kMaxNesting = 32;
/// Limits that keep a hostile file from taking the machine down: a level file's size, a
/// board's sides and cells (the solver numbers cells in 16 bits), and the cell size (the
/// physics grid has one slot per world unit).
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxSide = 256;
constexpr std::size_t kMaxCells = 32767;
constexpr float kMinCellSize = 0.1f, kMaxCellSize = 4;

// ---------------------------------------------------------------------------------------------
// The words of the format.

constexpr std::array kDirections = {Direction::Up, Direction::Down, Direction::Left,
                                    Direction::Right};

CellRole RoleOf(char c) {
    return BoardLegend(c).role;  // an unknown character is closed: one typo, one fault
}

BoardPiece PieceOf(char c) {
    return BoardLegend(c).piece;
}

/// The block colours, in the legend's order.
std::vector<std::string_view> Skins() {
    std::vector<std::string_view> skins;
    for (const BoardChar& entry : BoardChars())
        if (entry.piece == BoardPiece::Block) skins.push_back(entry.skin);
    return skins;
}

LevelCell Step(LevelCell cell, Direction direction) {
    sg::Vec2 v = DirectionVector(direction);  // world y grows upwards, rows grow downwards
    return {cell.col + static_cast<int>(v.x), cell.row - static_cast<int>(v.y)};
}

std::string CellName(LevelCell cell) {
    return std::to_string(cell.col) + "," + std::to_string(cell.row);
}

std::string Quote(std::string_view text) {
    // Appended piece by piece: GCC 12 warns falsely on "literal" + string here (-Wrestrict).
    std::string quoted(1, '"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

std::string Count(std::size_t n, std::string_view thing) {
    return std::to_string(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

/// A character as a message shows it: 'Q' when printable, U+00E9 otherwise.
std::string ShowChar(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return "'" + std::string(1, static_cast<char>(c)) + "'";
    std::array<char, 8> hex{};
    auto end = std::to_chars(hex.data(), hex.data() + hex.size(), static_cast<unsigned>(c), 16);
    std::string digits(hex.data(), end.ptr);
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char d) { return d >= 'a' ? static_cast<char>(d - 'a' + 'A') : d; });
    return "U+" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

/// A flat value as the file writes it: an object's members in their written order (`source`),
/// a key written twice where it first appears, with the value that is read.
std::string DumpAsWritten(const Json& value, const SourceValue& source) {
    if (!value.is_object()) return value.dump();
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    for (const SourceMember& member : source.members)
        if (auto it = value.find(member.key); it != value.end()) written[member.key] = *it;
    return written.dump();
}

/// What a wrong value is, for "found ...": a short value as written, a long one by its kind.
/// Only a flat value is written out: printing a deeply nested one would recurse without end.
std::string Found(const Json& value, const SourceValue& source) {
    bool flat = std::all_of(value.begin(), value.end(),
                            [](const Json& item) { return item.is_primitive(); });
    if (flat && value.size() <= 4) {
        std::string text = DumpAsWritten(value, source);
        if (text.size() <= 26) return text;
    }
    switch (value.type()) {
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "a string";  // numbers and literals are never that long
    }
}

/// Code points of text that nlohmann::json has already checked is UTF-8.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = std::min(Utf8Length(lead), text.size() - i);
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

/// A whole number that fits an int; nothing for any other value.
std::optional<int> SmallInt(const Json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    return std::nullopt;
}

/// A number above 0 that fits a float; nothing for any other value.
std::optional<float> PositiveFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    auto f = static_cast<float>(value.get<double>());
    if (!(f > 0) || !std::isfinite(f)) return std::nullopt;
    return f;
}

bool IsSkin(std::string_view name) {
    return BlockSymbol(name) != 0;
}

/// "col,row" as a pieces key writes it: two whole numbers and a comma, nothing else.
std::optional<LevelCell> ParseCellKey(std::string_view key) {
    auto comma = key.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int n = 0;
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error != std::errc()) return std::nullopt;
        return n;
    };
    auto col = number(key.substr(0, comma)), row = number(key.substr(comma + 1));
    if (!col || !row) return std::nullopt;
    return LevelCell{*col, *row};
}

/// The text of a parser's complaint without its "[json.exception...] at line ..." preamble.
std::string ParserMessage(std::string_view what) {
    auto column = what.find("column ");
    auto colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    if (colon != std::string_view::npos) return std::string(what.substr(colon + 2));
    auto bracket = what.find("] ");
    return std::string(bracket == std::string_view::npos ? what : what.substr(bracket + 2));
}

// ---------------------------------------------------------------------------------------------
// The checks.

struct Fault {
    std::size_t at;
    std::string message;
};

/// One member of an object: its value, where the value is written and where its key is.
struct Member {
    std::string_view key;
    const Json* value;
    const SourceValue* source;
    std::size_t keyAt;
};

using Members = std::map<std::string_view, Member, std::less<>>;

/// A layer's rows as checked: one char per cell, an unknown character replaced by '?'.
struct Layer {
    std::vector<std::string> rows;
    const SourceValue* source = nullptr;
};

class LevelReader {
  public:
    LevelReader(const Json& root, const SourceValue& source) : root_(root), source_(source) {}

    std::vector<Fault> faults;
    LevelFile level;

    void Read() {
        if (!root_.is_object()) {
            Report(source_.at, "a level must be a JSON object, found " + Found(root_, source_));
            return;
        }
        Members members = ReadObject(root_, source_,
                                     {"format", "name", "timeCountDown", "cellSize", "playerSkin",
                                      "par", "board", "floor", "pieces", "locks"},
                                     "");
        ReadSettings(members);
        if (const Member* board = Required(members, "board", source_)) ReadBoard(*board);
        ReadFloor(Find(members, "floor"));
        ReadPieces(Find(members, "pieces"));
        if (gridOk_) {
            ResolveFacings();
            CheckLinesOfMovement();
        }
        ReadLocks(Find(members, "locks"));
    }

  private:
    void Report(std::size_t at, std::string message) { faults.push_back({at, std::move(message)}); }

    static const Member* Find(const Members& members, std::string_view key) {
        auto it = members.find(key);
        return it == members.end() ? nullptr : &it->second;
    }

    const Member* Required(const Members& members, std::string_view key, const SourceValue& object,
                           std::string_view context = "") {
        const Member* member = Find(members, key);
        if (!member) Report(object.at, std::string(context) + "missing member " + Quote(key));
        return member;
    }

    /// An object's members in written order; a key written twice is a fault (the later value
    /// is the one read, as nlohmann::json keeps it).
    std::vector<Member> Entries(const Json& object, const SourceValue& source,
                                std::string_view context) {
        std::map<std::string_view, const SourceMember*> kept;
        for (const SourceMember& m : source.members)
            kept[m.key] = &m;
        std::set<std::string_view> seen;
        std::vector<Member> entries;
        for (const SourceMember& m : source.members) {
            if (!seen.insert(m.key).second) {
                Report(m.keyAt,
                       std::string(context) + "member " + Quote(m.key) + " is given twice");
                continue;
            }
            auto it = object.find(m.key);
            if (it == object.end()) continue;
            const SourceMember& last = *kept[m.key];
            entries.push_back({last.key, &*it, &last.value, last.keyAt});
        }
        return entries;
    }

    /// An object's members by key; a member not in `known` is a fault, so typos are caught.
    Members ReadObject(const Json& object, const SourceValue& source,
                       std::initializer_list<std::string_view> known, std::string_view context) {
        Members members;
        for (const Member& member : Entries(object, source, context)) {
            if (std::find(known.begin(), known.end(), member.key) == known.end())
                Report(member.keyAt, std::string(context) + "unknown member " + Quote(member.key));
            else
                members.emplace(member.key, member);
        }
        return members;
    }

    void ReadSettings(const Members& members) {
        if (const Member* m = Required(members, "format", source_)) {
            if (SmallInt(*m->value) != 1)
                Report(m->source->at, "format must be 1, found " + Found(*m->value, *m->source));
        }
        if (const Member* m = Required(members, "timeCountDown", source_)) {
            auto seconds = SmallInt(*m->value);
            if (seconds && *seconds > 0)
                level.timeCountDown = *seconds;
            else
                Report(m->source->at,
                       "timeCountDown must be a whole number of seconds above 0, found " +
                           Found(*m->value, *m->source));
        }
        if (const Member* m = Find(members, "name")) {
            if (m->value->is_string())
                level.name = m->value->get<std::string>();
            else
                Report(m->source->at,
                       "name must be a string, found " + Found(*m->value, *m->source));
        }
        if (const Member* m = Find(members, "cellSize")) {
            auto size = PositiveFloat(*m->value);
            if (size && *size >= kMinCellSize && *size <= kMaxCellSize)
                level.cellSize = *size;
            else
                Report(m->source->at, "cellSize must be a number from 0.1 to 4, found " +
                                          Found(*m->value, *m->source));
        }
        if (const Member* m = Find(members, "playerSkin")) {
            if (m->value->is_string() && IsSkin(m->value->get_ref<const std::string&>()))
                level.playerSkin = m->value->get<std::string>();
            else
                Report(m->source->at, "playerSkin must be a colour name (" + SkinList() +
                                          "), found " + Found(*m->value, *m->source));
        }
        if (const Member* m = Find(members, "par")) {
            auto swipes = SmallInt(*m->value);
            if (swipes && *swipes > 0)
                level.par = *swipes;
            else
                Report(m->source->at, "par must be a whole number of swipes above 0, found " +
                                          Found(*m->value, *m->source));
        }
    }

    static std::string SkinList() {
        std::string list;
        for (std::string_view skin : Skins())
            list += (list.empty() ? "" : ", ") + std::string(skin);
        return list;
    }

    /// Reads "board" or "floor": an array of strings of known characters.
    std::optional<Layer> ReadLayer(const std::string& name, const Member& member,
                                   std::string_view known) {
        const Json& value = *member.value;
        if (!value.is_array()) {
            Report(member.source->at, name + " must be an array of rows (strings), found " +
                                          Found(value, *member.source));
            return std::nullopt;
        }
        if (value.empty()) {
            Report(member.source->at, name + " has no rows");
            return std::nullopt;
        }
        if (value.size() > kMaxSide) {
            Report(member.source->at, name + " has " + Count(value.size(), "row") +
                                          "; a board has at most " + std::to_string(kMaxSide));
            return std::nullopt;
        }
        Layer layer;
        layer.source = member.source;
        bool allStrings = true;
        for (std::size_t r = 0; r < value.size(); ++r) {
            const SourceValue& rowSource = ItemAt(*member.source, r);
            if (!value[r].is_string()) {
                Report(rowSource.at, name + " row " + std::to_string(r) +
                                         " must be a string, found " + Found(value[r], rowSource));
                allStrings = false;
                continue;
            }
            if (value[r].get_ref<const std::string&>().size() > kMaxSide * 4) {
                // Even in four-byte characters the row is wider than a board can be.
                Report(rowSource.at, name + " row " + std::to_string(r) +
                                         " is wider than a board's " + std::to_string(kMaxSide) +
                                         " columns");
                allStrings = false;
                continue;
            }
            std::string row;
            for (char32_t c : DecodeUtf8(value[r].get_ref<const std::string&>())) {
                if (c < 0x80 && known.find(static_cast<char>(c)) != std::string_view::npos) {
                    row += static_cast<char>(c);
                    continue;
                }
                LevelCell cell{static_cast<int>(row.size()), static_cast<int>(r)};
                Report(
                    CharAt(rowSource, row.size()),
                    "unknown " + name + " character " + ShowChar(c) + " at cell " + CellName(cell));
                row += '?';
            }
            layer.rows.push_back(std::move(row));
        }
        if (!allStrings) return std::nullopt;
        return layer;
    }

    void ReadBoard(const Member& member) {
        auto layer = ReadLayer("board", member, BoardSymbols());
        if (!layer) return;
        board_ = std::move(*layer);
        std::size_t cols = board_.rows[0].size();
        gridOk_ = cols > 0;
        if (cols == 0) Report(ItemAt(*board_.source, 0).at, "board row 0 is empty");
        for (std::size_t r = 1; r < board_.rows.size(); ++r) {
            if (board_.rows[r].size() == cols) continue;
            Report(ItemAt(*board_.source, r).at, "board row " + std::to_string(r) + " has " +
                                                     Count(board_.rows[r].size(), "character") +
                                                     ", row 0 has " + std::to_string(cols));
            gridOk_ = false;
        }
        if (gridOk_ && (cols > kMaxSide || cols * board_.rows.size() > kMaxCells)) {
            Report(board_.source->at, "board has " + std::to_string(cols) + " columns and " +
                                          Count(board_.rows.size(), "row") +
                                          "; a board has at most " + std::to_string(kMaxSide) +
                                          " columns and " + std::to_string(kMaxCells) +
                                          " cells in all");
            gridOk_ = false;
        }
        if (!gridOk_) return;
        level.rows = static_cast<int>(board_.rows.size());
        level.cols = static_cast<int>(cols);
        level.board = board_.rows;
    }

    void ReadFloor(const Member* member) {
        if (!member) {
            if (gridOk_)
                level.floor.assign(level.board.size(),
                                   std::string(static_cast<std::size_t>(level.cols),
                                               FloorSymbol(FloorPiece::Plain)));
            floorOk_ = gridOk_;
            return;
        }
        auto layer = ReadLayer("floor", *member, FloorSymbols());
        if (!layer || !gridOk_) return;
        floor_ = std::move(*layer);
        floorOk_ = true;
        if (floor_.rows.size() != board_.rows.size()) {
            Report(member->source->at, "floor has " + Count(floor_.rows.size(), "row") +
                                           ", board has " + std::to_string(board_.rows.size()));
            floorOk_ = false;
        }
        for (std::size_t r = 0; r < floor_.rows.size(); ++r) {
            if (floor_.rows[r].size() == static_cast<std::size_t>(level.cols)) continue;
            Report(ItemAt(*floor_.source, r).at, "floor row " + std::to_string(r) + " has " +
                                                     Count(floor_.rows[r].size(), "character") +
                                                     ", board rows have " +
                                                     std::to_string(level.cols));
            floorOk_ = false;
        }
        if (floorOk_) level.floor = floor_.rows;
    }

    bool Inside(LevelCell cell) const {
        return cell.col >= 0 && cell.col < level.cols && cell.row >= 0 && cell.row < level.rows;
    }

    /// Where the board character of a cell is written.
    std::size_t BoardCharAt(LevelCell cell) const {
        return CharAt(ItemAt(*board_.source, static_cast<std::size_t>(cell.row)),
                      static_cast<std::size_t>(cell.col));
    }

    std::size_t FloorCharAt(LevelCell cell) const {
        return CharAt(ItemAt(*floor_.source, static_cast<std::size_t>(cell.row)),
                      static_cast<std::size_t>(cell.col));
    }

    std::string Outside() const {
        return " is outside the board (" + Count(static_cast<std::size_t>(level.cols), "column") +
               ", " + Count(static_cast<std::size_t>(level.rows), "row") + ")";
    }

    void ReadPieces(const Member* member) {
        if (!member) return;
        if (!member->value->is_object()) {
            Report(member->source->at, "pieces must be an object keyed \"col,row\", found " +
                                           Found(*member->value, *member->source));
            return;
        }
        for (const Member& entry : Entries(*member->value, *member->source, "pieces: ")) {
            auto cell = ParseCellKey(entry.key);
            if (!cell) {
                Report(entry.keyAt,
                       "pieces key " + Quote(entry.key) + " is not a cell \"col,row\"");
                continue;
            }
            std::string context = "pieces entry " + CellName(*cell) + ": ";
            if (gridOk_ && !Inside(*cell)) {
                Report(entry.keyAt, "pieces cell " + CellName(*cell) + Outside());
                continue;
            }
            if (level.pieces.contains(*cell)) {
                Report(entry.keyAt, "pieces cell " + CellName(*cell) + " is given twice");
                continue;
            }
            if (!entry.value->is_object()) {
                Report(entry.source->at,
                       context + "must be an object, found " + Found(*entry.value, *entry.source));
                continue;
            }
            level.pieces[*cell] = ReadPiece(*cell, entry, context);
        }
    }

    PieceOverride ReadPiece(LevelCell cell, const Member& entry, const std::string& context) {
        Members members =
            ReadObject(*entry.value, *entry.source, {"skin", "facing", "moveDuration"}, context);
        PieceOverride piece;
        if (const Member* m = Find(members, "skin")) {
            const Json& v = *m->value;
            if (v.is_string() && (v.get_ref<const std::string&>().empty() ||
                                  IsSkin(v.get_ref<const std::string&>())))
                piece.skin = v.get<std::string>();
            else
                Report(m->source->at, context + "skin must be a colour name or \"\", found " +
                                          Found(v, *m->source));
        }
        if (const Member* m = Find(members, "facing")) {
            facingWritten_.insert(cell);
            const Json& v = *m->value;
            if (v.is_string()) piece.facing = ParseDirection(v.get_ref<const std::string&>());
            if (!piece.facing)
                Report(m->source->at, context + "facing must be up, down, left or right, found " +
                                          Found(v, *m->source));
        }
        if (const Member* m = Find(members, "moveDuration")) {
            piece.moveDuration = PositiveFloat(*m->value);
            if (!piece.moveDuration)
                Report(m->source->at,
                       context + "moveDuration must be a number of seconds above 0, found " +
                           Found(*m->value, *m->source));
        }
        if (gridOk_) {
            const char c = level.BoardAt(cell.col, cell.row);
            const BoardPiece held = PieceOf(c);
            const bool empty = held == BoardPiece::Floor || held == BoardPiece::Nothing;
            if (empty) Report(entry.keyAt, context + "the cell holds no piece");
            const Member* facing = Find(members, "facing");
            if (facing && held != BoardPiece::Door && held != BoardPiece::Spike && !empty)
                Report(facing->keyAt, context + "facing is for a door or spike, the cell holds " +
                                          ShowChar(static_cast<unsigned char>(c)));
        }
        return piece;
    }

    bool Open(LevelCell cell) const {
        return Inside(cell) && RoleOf(level.BoardAt(cell.col, cell.row)) != CellRole::Closed;
    }

    /// Springs face their arrow; doors, spikes and lock doors their "facing", else their one
    /// open neighbour.
    void ResolveFacings() {
        static constexpr std::array<std::string_view, 5> kHowMany = {"no", "one", "two", "three",
                                                                     "four"};
        for (int row = 0; row < level.rows; ++row) {
            for (int col = 0; col < level.cols; ++col) {
                LevelCell cell{col, row};
                const BoardChar& c = BoardLegend(level.BoardAt(col, row));
                if (c.facing) level.facings[cell] = *c.facing;
                if (c.piece != BoardPiece::Door && c.piece != BoardPiece::Spike &&
                    c.piece != BoardPiece::LockDoor)
                    continue;
                auto piece = level.pieces.find(cell);
                if (piece != level.pieces.end() && piece->second.facing) {
                    level.facings[cell] = *piece->second.facing;
                    continue;
                }
                if (facingWritten_.contains(cell)) continue;  // its bad "facing" is reported
                std::size_t open = 0;
                Direction toward = Direction::Up;
                for (Direction d : kDirections) {
                    if (!Open(Step(cell, d))) continue;
                    ++open;
                    toward = d;
                }
                if (open == 1) {
                    level.facings[cell] = toward;
                    continue;
                }
                // A lock door opens into the board when it can tell which way that is; one in
                // the middle of the board keeps the plain door's facing.
                if (c.piece == BoardPiece::LockDoor) continue;
                Report(BoardCharAt(cell),
                       std::string(c.piece == BoardPiece::Door ? "door" : "spike") + " at cell " +
                           CellName(cell) + " has " + std::string(kHowMany[open]) +
                           " open neighbour" + (open == 0 ? "" : "s") + "; give \"facing\"");
            }
        }
    }

    /// A slide ends only at something that does not move; one that could run past the edge of
    /// the board, or into a cell of nothing, would never end. Each way out is reported at the
    /// last cell before it, once, however many cells lead there.
    void CheckLinesOfMovement() {
        for (int row = 0; row < level.rows; ++row) {
            for (int col = 0; col < level.cols; ++col) {
                LevelCell cell{col, row};
                const CellRole role = RoleOf(level.BoardAt(col, row));
                if (role != CellRole::Free && role != CellRole::Spring) continue;
                for (Direction d : kDirections) {
                    LevelCell next = Step(cell, d);
                    if (PieceOf(level.BoardAt(next.col, next.row)) != BoardPiece::Nothing) continue;
                    Report(BoardCharAt(cell), "a piece sliding " + std::string(DirectionName(d)) +
                                                  " leaves the board at cell " + CellName(cell));
                }
            }
        }
    }

    /// One end of a lock: a cell [col,row] inside the board holding a button or a lock door.
    /// Returns the cell whenever it names one on the board, even the wrong one, so that the
    /// pairing check does not report the same cell a second time.
    std::optional<LevelCell> ReadLockEnd(const Members& members, std::string_view end,
                                         const SourceValue& entry, const std::string& context) {
        const Member* m = Required(members, end, entry, context);
        if (!m) return std::nullopt;
        const Json& v = *m->value;
        std::optional<int> col, row;
        if (v.is_array() && v.size() == 2) {
            col = SmallInt(v[0]);
            row = SmallInt(v[1]);
        }
        if (!col || !row) {
            Report(m->source->at, context + std::string(end) + " must be a cell [col,row], found " +
                                      Found(v, *m->source));
            return std::nullopt;
        }
        LevelCell cell{*col, *row};
        std::string name = context + std::string(end) + " cell " + CellName(cell);
        if (!gridOk_) return cell;
        if (!Inside(cell)) {
            Report(m->source->at, name + Outside());
            return std::nullopt;
        }
        bool isButton = end == "button";
        if (isButton && !floorOk_) return cell;
        char c = isButton ? level.FloorAt(cell.col, cell.row) : level.BoardAt(cell.col, cell.row);
        const char want =
            isButton ? FloorSymbol(FloorPiece::Button) : BoardSymbol(BoardPiece::LockDoor);
        if (c != want)
            Report(m->source->at, name + " holds " + ShowChar(static_cast<unsigned char>(c)) +
                                      ", not " + (isButton ? "a button " : "a lock door ") +
                                      ShowChar(static_cast<unsigned char>(want)));
        return cell;
    }

    /// Every lock door needs a button and every button a lock door; without "locks", a level
    /// with one lock door has every button open it.
    void ReadLocks(const Member* member) {
        static const std::string kLockShape = R"({"button": [col,row], "door": [col,row]})";
        std::set<LevelCell> doorsNamed, buttonsNamed;
        if (member) {
            const Json& locks = *member->value;
            if (!locks.is_array()) {
                Report(member->source->at, "locks must be an array of " + kLockShape + ", found " +
                                               Found(locks, *member->source));
                return;
            }
            for (std::size_t i = 0; i < locks.size(); ++i) {
                const SourceValue& source = ItemAt(*member->source, i);
                std::string context = "locks entry " + std::to_string(i) + ": ";
                if (!locks[i].is_object()) {
                    Report(source.at, context + "must be an object " + kLockShape + ", found " +
                                          Found(locks[i], source));
                    continue;
                }
                Members members = ReadObject(locks[i], source, {"button", "door"}, context);
                auto button = ReadLockEnd(members, "button", source, context);
                auto door = ReadLockEnd(members, "door", source, context);
                if (button) buttonsNamed.insert(*button);
                if (door) doorsNamed.insert(*door);
                if (button && door) level.locks.push_back({*button, *door});
            }
        }
        if (!floorOk_) return;  // without a sound board and floor, the cells mean nothing

        std::vector<LevelCell> doors, buttons;
        for (int row = 0; row < level.rows; ++row) {
            for (int col = 0; col < level.cols; ++col) {
                if (PieceOf(level.BoardAt(col, row)) == BoardPiece::LockDoor)
                    doors.push_back({col, row});
                if (FloorLegend(level.FloorAt(col, row)).piece == FloorPiece::Button)
                    buttons.push_back({col, row});
            }
        }
        if (!member && doors.size() == 1) {
            for (LevelCell button : buttons) {
                level.locks.push_back({button, doors[0]});
                buttonsNamed.insert(button);
                doorsNamed.insert(doors[0]);
            }
        }
        std::string hint = !member && doors.size() > 1 && !buttons.empty()
                               ? "; with several lock doors give \"locks\""
                               : "";
        for (LevelCell door : doors)
            if (!doorsNamed.contains(door))
                Report(BoardCharAt(door),
                       "lock door at cell " + CellName(door) + " has no button" + hint);
        for (LevelCell button : buttons)
            if (!buttonsNamed.contains(button))
                Report(FloorCharAt(button),
                       "button at cell " + CellName(button) + " opens no lock door" + hint);
    }

    const Json& root_;
    const SourceValue& source_;
    Layer board_, floor_;
    bool gridOk_ = false;   // the board is a rectangle of rows: cells can be looked at
    bool floorOk_ = false;  // ... and the floor (given or not) is the same size
    std::set<LevelCell> facingWritten_;
};

}  // namespace

LevelParse ParseLevelFile(std::string_view text, const std::string& displayPath) {
    TextPlaces places(text);
    LevelParse result;
    auto error = [&](std::size_t at, const std::string& message) {
        result.errors.push_back(displayPath + ":" + places.LineCol(at) + ": " + message);
    };

    if (text.size() > kMaxFileBytes) {
        error(0, "the file has " + std::to_string(text.size()) +
                     " bytes; a level file has at most " + std::to_string(kMaxFileBytes));
        return result;
    }
    if (auto at = sg::TooDeep(text, kMaxNesting)) {
        error(*at, "arrays and objects nested more than " + std::to_string(kMaxNesting) + " deep");
        return result;
    }
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        error(e.byte > 0 ? e.byte - 1 : 0, "invalid JSON: " + ParserMessage(e.what()));
        return result;
    } catch (const Json::exception& e) {
        // A number too large to hold names its text between quotes; that is where it is.
        std::string_view what = e.what();
        auto first = what.find('\''), last = what.rfind('\'');
        std::size_t at = first < last ? text.find(what.substr(first + 1, last - first - 1)) : 0;
        error(at == std::string_view::npos ? 0 : at, "invalid JSON: " + ParserMessage(what));
        return result;
    }

    SourceValue source = sg::ScanJsonSource(text);
    LevelReader reader(root, source);
    reader.Read();

    std::stable_sort(reader.faults.begin(), reader.faults.end(),
                     [](const Fault& a, const Fault& b) { return a.at < b.at; });
    std::set<std::pair<std::size_t, std::string>> seen;
    for (const Fault& fault : reader.faults)
        if (seen.insert({fault.at, fault.message}).second) error(fault.at, fault.message);
    if (result.errors.empty()) result.level = std::move(reader.level);
    return result;
}

}  // namespace slidegate
