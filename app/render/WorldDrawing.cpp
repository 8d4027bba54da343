// WorldDrawing.cpp: the board's pieces in drawing order: floor, floor items, shadows, doors,
// walls, devices, crates, blocks, the swiped block, then the effects over them.
#include "app/render/WorldDrawing.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "app/render/BoardArt.h"
#include "app/render/Character.h"
#include "app/render/Effects.h"
#include "app/render/LookKey.h"
#include "app/render/Palette.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/Block.h"
#include "game/board/BoardEffect.h"
#include "game/board/BoardLegend.h"
#include "game/board/Devices.h"
#include "game/board/Level.h"
#include "game/board/Piece.h"

namespace slidegate {
namespace {}  // namespace

struct PieceNode {
    sg::Node* node;
    Piece* piece;
};

/// What the board holds this frame, sorted for drawing.
struct BoardScan {
    std::map<BoardPiece, std::vector<PieceNode>> boardPieces;
    std::map<FloorPiece, std::vector<PieceNode>> floorItems;
    std::vector<BoardEffect*> effects;
    bool playerHidden = false;

    const std::vector<PieceNode>& Kind(BoardPiece kind) const { return Find(boardPieces, kind); }
    const std::vector<PieceNode>& Kind(FloorPiece kind) const { return Find(floorItems, kind); }

  private:
    template <class Kinds>
    static const std::vector<PieceNode>& Find(const Kinds& kinds, typename Kinds::key_type kind) {
        static const std::vector<PieceNode> none;
        auto it = kinds.find(kind);
        return it == kinds.end() ? none : it->second;
    }
};

namespace {

/// Fills `scan` with what the board holds now. Its lists are emptied, not made anew: a look at
/// a board at rest finds the same pieces and so asks for no memory.
void Scan(sg::Node& root, BoardScan& scan) {
    for (auto& kind : scan.boardPieces)
        kind.second.clear();
    for (auto& kind : scan.floorItems)
        kind.second.clear();
    scan.effects.clear();
    scan.playerHidden = false;
    root.Walk(
        [&](sg::Node& n) {
            // The node's piece and effect, found in one pass over its components.
            Piece* piece = nullptr;
            BoardEffect* effect = nullptr;
            for (const auto& c : n.components()) {
                if (c->IsDestroyPending()) continue;
                if (!piece) piece = sg::Node::As<Piece>(c.get());
                if (!effect) effect = sg::Node::As<BoardEffect>(c.get());
            }
            if (!n.activeSelf()) {
                if (piece && piece->board == BoardPiece::Player) scan.playerHidden = true;
                return false;
            }
            if (piece && piece->board != BoardPiece::Nothing)
                scan.boardPieces[piece->board].push_back({&n, piece});
            if (piece && piece->floor != FloorPiece::Nothing)
                scan.floorItems[piece->floor].push_back({&n, piece});
            if (effect) scan.effects.push_back(effect);
            return true;
        },
        true);
}

std::uint32_t Seed(std::string_view id) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(id));
}

/// Draws in a node's frame.
template <class F>
void InFrame(DrawList& d, const sg::Node& node, F draw) {
    DrawList::Kept kept(d);
    d.Transform(NodeFrame(node));
    draw();
}

/// What a piece is drawn as; with the node, it names the piece from frame to frame.
enum class Part : std::uint64_t {
    Button = 1,
    Shadow,
    Door,
    LockBars,
    Spike,
    Spring,
    Crate,
    Character,
    Effect,
    Swallowed,
    Chevrons,
};

/// How far, in the node's units, each part may draw from its node's origin: a cell is one unit
/// across; a character's halo, lean and squash, a spring's pad and the effects reach further.
double Reach(Part part) {
    switch (part) {
        case Part::Character:
        case Part::Spring:
            return 1.0;
        case Part::Effect:
        case Part::Swallowed:
            return 2.5;
        default:
            return 0.7;
    }
}

using Visit = std::function<void(WorldPiece&)>;

/// A part of a piece in its node's frame, its drawing still to be given; `look` holds
/// everything but the frame that decides its pixels.
WorldPiece PartOf(const sg::Node& node, Part part, LookKey look) {
    WorldPiece piece;
    piece.id = LookKey().Add(&node).Add(static_cast<std::uint64_t>(part)).value();
    piece.look = look.Add(static_cast<std::uint64_t>(part)).value();
    piece.frame = NodeFrame(node);
    piece.reach = Reach(part);
    // Effects and pieces swallowed draw through layers of their own.
    piece.intact = part == Part::Effect || part == Part::Swallowed;
    return piece;
}

/// Hands on a part of a piece drawn in its node's frame. `draw` keeps copies of what it draws
/// from: it is called only if the part is drawn again, after this frame's look is over.
template <class F>
void AddInFrame(const Visit& visit, const sg::Node& node, Part part, LookKey look, F draw) {
    WorldPiece piece = PartOf(node, part, look);
    piece.draw = std::move(draw);
    visit(piece);
}

/// The art of a spring, spike or door: the child its device turns to its facing.
sg::Node* ArtOf(sg::Node& device) {
    auto* oriented = device.GetComponent<OrientedDevice>();
    return oriented ? oriented->PrefabRotation.get() : nullptr;
}

/// The door a lock door opens.
sg::Node* DoorOf(sg::Node& lock) {
    auto* door = lock.GetComponentInChildren<Door>(true);
    return door ? door->node() : nullptr;
}

double Progress(const sg::TrackEntry& e) {
    return e.duration > 0 ? std::clamp(static_cast<double>(e.trackTime / e.duration), 0.0, 1.0)
                          : 1.0;
}

void AddSwallowing(const Visit& visit, sg::Node& frameNode, sg::SkeletonAnimation* skeleton,
                   Swallower device, const BoardScan& scan, double now) {
    if (!skeleton) return;
    const sg::TrackEntry* e = skeleton->GetCurrent(0);
    if (!e || e->IsComplete()) return;
    const sg::Vec2 entering = EnteringDirection(e->animationName);
    if (entering == sg::Vec2{}) return;
    CharacterLook look;
    look.colors = SkinPalette(skeleton->skinName());
    // A block leaves happily; the swiped block entering a door is lost.
    look.expression =
        device == Swallower::Door && !scan.playerHidden ? Expression::Laugh : Expression::Cry;
    look.phase = static_cast<float>(now);
    const double progress = Progress(*e);
    AddInFrame(visit, frameNode, Part::Swallowed,
               LookKey()
                   .Add(KeyOf(look))
                   .Add(static_cast<int>(device))
                   .Add(entering.x)
                   .Add(entering.y)
                   .Add(progress),
               [=](DrawList& d) { DrawSwallowed(d, device, entering, progress, look); });
}

void AddEffectNode(const Visit& visit, const BoardEffect& effect) {
    sg::Node& node = *effect.node();
    auto* skeleton = node.GetComponent<sg::SkeletonAnimation>();
    if (!skeleton) return;
    // Every track's effect is drawn in the node's frame, as one piece.
    LookKey key;
    DrawList layers;
    int drawn = 0;
    for (int track = 0; track < 4; ++track) {
        const sg::TrackEntry* e = skeleton->GetCurrent(track);
        if (!e || e->IsComplete()) continue;
        const double progress = Progress(*e);
        key.Add(track).Add(progress);
        if (effect.shows == BoardEffect::Shows::HammerStrike) {
            SkinColors colors = SkinPalette("");
            if (sg::Node* struck = effect.piece.get())
                if (auto* body = struck->GetComponent<sg::SkeletonAnimation>())
                    colors = SkinPalette(body->skinName());
            key.Add(KeyOf(colors));
            DrawList::Kept kept(layers);
            DrawHammerStrike(layers, progress, colors);
        } else {
            const std::string name = e->animationName;
            key.Add(std::string_view(name));
            DrawList::Kept kept(layers);
            DrawImpact(layers, name, progress);
        }
        ++drawn;
    }
    if (drawn == 0) return;
    AddInFrame(visit, node, Part::Effect, key,
               [layers = std::move(layers)](DrawList& d) { d.Append(layers); });
}

/// Whether a character moves or is posed this frame: sliding, squashed against what it hit,
/// bouncing with laughter.
bool Glides(const CharacterLook& look) {
    return !(PoseOf(look) == DrawList::Matrix{});
}

float LockClosedness(const LockDoor* lock) {
    if (!lock || !lock->Label) return 1;
    return std::clamp((lock->Label->localScale().y - 1.f) / 0.6f, 0.f, 1.f);
}

/// Everything that can change from frame to frame, over the still layer.
void AddMoving(const Visit& visit, const BoardScan& scan, double now, double step) {
    for (const auto& p : scan.Kind(FloorPiece::Button)) {
        auto* button = p.node->GetComponent<ButtonLockDoor>();
        const bool pressed = button && LockClosedness(button->lockDoor.get()) < 0.5f;
        AddInFrame(visit, *p.node, Part::Button, LookKey().Add(pressed),
                   [pressed](DrawList& d) { DrawButton(d, pressed); });
    }
    // How each character looks this frame, in the order they are drawn.
    std::vector<CharacterLook> looks;
    for (const BoardPiece kind : {BoardPiece::Block, BoardPiece::Player})
        for (const auto& p : scan.Kind(kind))
            looks.push_back(LookOf(p.node->GetComponent<sg::SkeletonAnimation>(),
                                   p.piece->board == BoardPiece::Player, now, Seed(p.piece->id),
                                   step));
    std::size_t next = 0;
    for (const BoardPiece kind : {BoardPiece::Block, BoardPiece::Player})
        for (const auto& p : scan.Kind(kind)) {
            // Gliding, it is shown smoothed: a look of its own.
            const bool glides = Glides(looks[next++]);
            WorldPiece shadow = PartOf(*p.node, Part::Shadow, LookKey().Add(glides));
            shadow.draw = [](DrawList& d) { DrawCharacterShadow(d); };
            if (glides) {
                shadow.glides = true;
                shadow.stillLook = shadow.look;
                shadow.drawStill = shadow.draw;
            }
            visit(shadow);
        }

    // A door's chevrons are a piece of their own over it, so that their steps draw only them
    // again over the door as it was.
    const auto addDoor = [&](sg::Node& art) {
        AddInFrame(visit, art, Part::Door, {}, [](DrawList& d) { DrawDoor(d); });
        WorldPiece chevrons = PartOf(art, Part::Chevrons, {});
        const double phase = DoorChevronsPhase(now);
        chevrons.draw = [phase](DrawList& d) { DrawDoorChevrons(d, phase); };
        chevrons.moves = true;
        chevrons.motion = LookKey().Add(phase).value();
        chevrons.motionBox = DoorChevrons();
        visit(chevrons);
    };
    for (const auto& p : scan.Kind(BoardPiece::Door))
        if (sg::Node* art = ArtOf(*p.node)) addDoor(*art);
    for (const auto& p : scan.Kind(BoardPiece::LockDoor)) {
        if (sg::Node* frame = DoorOf(*p.node))
            if (sg::Node* art = ArtOf(*frame)) addDoor(*art);
        const float closed = LockClosedness(p.node->GetComponent<LockDoor>());
        AddInFrame(visit, *p.node, Part::LockBars, LookKey().Add(closed),
                   [closed](DrawList& d) { DrawLockBars(d, closed); });
    }
    for (const auto& p : scan.Kind(BoardPiece::Spike))
        if (sg::Node* art = ArtOf(*p.node))
            AddInFrame(visit, *art, Part::Spike, {}, [](DrawList& d) { DrawSpike(d); });
    for (const auto& p : scan.Kind(BoardPiece::Spring)) {
        sg::Node* art = ArtOf(*p.node);
        if (!art) continue;
        double bounce = 0;
        if (auto* skeleton = art->GetComponent<sg::SkeletonAnimation>())
            if (const sg::TrackEntry* e = skeleton->GetCurrent(0);
                e && e->animationName == "active" && !e->IsComplete())
                bounce = std::sin(Progress(*e) * std::numbers::pi);
        AddInFrame(visit, *art, Part::Spring, LookKey().Add(bounce),
                   [bounce](DrawList& d) { DrawSpring(d, bounce); });
    }
    for (const auto& p : scan.Kind(BoardPiece::Crate))
        AddInFrame(visit, *p.node, Part::Crate, {}, [](DrawList& d) { DrawCrate(d); });

    next = 0;
    for (const BoardPiece kind : {BoardPiece::Block, BoardPiece::Player})
        for (const auto& p : scan.Kind(kind)) {
            const CharacterLook& look = looks[next++];
            const auto* block = p.node->GetComponent<Block>();
            const bool target = block && block->SquareHammer && block->SquareHammer->activeSelf();
            LookKey key;
            key.Add(KeyOf(look)).Add(target);
            if (target) key.Add(now);
            WorldPiece character = PartOf(*p.node, Part::Character, key);
            character.draw = [look, target, now](DrawList& d) {
                DrawCharacter(d, look);
                if (target) DrawHammerTarget(d, now);
            };
            // The hammer's target over a block is drawn upright: only a block without it
            // glides in its pose.
            if (!target && Glides(look)) {
                const CharacterLook still = Unposed(look);
                character.glides = true;
                character.stillLook = LookKey()
                                          .Add(KeyOf(still))
                                          .Add(static_cast<std::uint64_t>(Part::Character))
                                          .value();
                character.pose = PoseOf(look);
                character.drawStill = [still](DrawList& d) { DrawCharacter(d, still); };
            }
            visit(character);
        }

    for (const BoardEffect* effect : scan.effects)
        AddEffectNode(visit, *effect);
    for (const auto& p : scan.Kind(BoardPiece::Spike))
        if (sg::Node* art = ArtOf(*p.node))
            AddSwallowing(visit, *p.node, art->GetComponent<sg::SkeletonAnimation>(),
                          Swallower::Spike, scan, now);
    for (const auto& p : scan.Kind(BoardPiece::Door))
        if (sg::Node* art = ArtOf(*p.node))
            AddSwallowing(visit, *p.node, art->GetComponent<sg::SkeletonAnimation>(),
                          Swallower::Door, scan, now);
    for (const auto& p : scan.Kind(BoardPiece::LockDoor))
        if (sg::Node* door = DoorOf(*p.node))
            if (sg::Node* art = ArtOf(*door))
                AddSwallowing(visit, *door, art->GetComponent<sg::SkeletonAnimation>(),
                              Swallower::Door, scan, now);
}

/// Whether a camera rig puts that camera on what it follows.
bool Leads(const sg::FollowCamera& rig, const sg::Camera& camera) {
    return rig.IsActiveAndEnabled() && rig.follow &&
           (!rig.targetCamera || rig.targetCamera == &camera);
}

/// The first rig in the loaded scenes that leads the camera, or nullptr.
sg::FollowCamera* RigOf(sg::Camera& camera) {
    sg::Engine& engine = sg::Engine::Current();
    for (sg::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (const auto& root : scene->roots())
            for (auto* rig : root->GetComponentsInChildren<sg::FollowCamera>())
                if (Leads(*rig, camera)) return rig;
    return nullptr;
}

}  // namespace

void DrawSky(DrawList& d, sg::Vec2 screen) {
    d.VerticalGradient(0, screen.y, palette::kSkyTop, palette::kSkyBottom);
    d.Rectangle(0, 0, screen.x, screen.y);
    d.Fill();
    // Faint blocks float in the background, placed by the screen's shape.
    struct Ghost {
        double x, y, size, turn;
    };
    constexpr Ghost kGhosts[] = {{0.12, 0.1, 0.22, 0.3},   {0.86, 0.2, 0.3, -0.2},
                                 {0.3, 0.86, 0.26, 0.5},   {0.82, 0.78, 0.18, 0.15},
                                 {0.06, 0.55, 0.14, -0.4}, {0.6, 0.06, 0.12, 0.6},
                                 {0.95, 0.5, 0.16, 0.35},  {0.5, 0.95, 0.12, -0.25}};
    d.SetColor({1, 1, 1, 0.035f});
    for (const Ghost& g : kGhosts) {
        DrawList::Kept ghost(d);
        d.Translate(g.x * screen.x, g.y * screen.y);
        d.Rotate(g.turn);
        d.RoundedSquare(g.size * screen.x, g.size * screen.x * 0.28);
        d.Fill();
    }
}

DrawList::Matrix NodeFrame(const sg::Node& node) {
    const sg::Vec2 origin = node.TransformPoint({0, 0});
    const sg::Vec2 ax = node.TransformPoint({1, 0}) - origin;
    const sg::Vec2 ay = node.TransformPoint({0, 1}) - origin;
    return {ax.x, ax.y, ay.x, ay.y, origin.x, origin.y};
}

WorldDrawing::WorldDrawing() : scan_(std::make_unique<BoardScan>()) {}
WorldDrawing::~WorldDrawing() = default;

bool WorldDrawing::Look(sg::Vec2 screen) {
    sg::Camera* camera = sg::Camera::main();
    // The board and the camera's rig are looked up in the scenes only when the ones found
    // before are gone or no longer in play: a walk of every scene each frame costs more than
    // drawing what changed.
    if (!level_ || !level_->node()->activeInHierarchy())
        level_ = sg::Engine::Current().FindObjectOfType<Level>();
    Level* level = level_.get();
    shown_ = camera && level && camera->orthographicSize > 0;
    if (!shown_) {
        *scan_ = BoardScan{};
        return false;
    }
    // A rig that follows a target puts the camera at its offset from it after every frame's
    // updates, so a frame drawn before the rig's first update shows it there already.
    if (!rig_ || !Leads(*rig_, *camera)) rig_ = RigOf(*camera);
    view_.pixelsPerUnit = screen.y / (2.0 * camera->orthographicSize);
    view_.eye =
        rig_ ? rig_->follow->position().xy() + rig_->offset : camera->node()->position().xy();
    Scan(*level->node(), *scan_);
    return true;
}

sg::Node* WorldDrawing::board() const {
    return shown_ ? level_->node() : nullptr;
}

std::size_t WorldDrawing::StillPieces() const {
    return scan_->Kind(BoardPiece::Wall).size() + scan_->Kind(BoardPiece::Stone).size() +
           scan_->Kind(FloorPiece::Sand).size();
}

void WorldDrawing::DrawStill(DrawList& d) const {
    if (!shown_) return;
    const BoardScan& scan = *scan_;
    Level& level = *level_;
    const LevelFile* file = level.file.get();
    if (file) InFrame(d, *level.node(), [&] { DrawFloor(d, *file); });
    for (const auto& p : scan.Kind(FloorPiece::Sand))
        InFrame(d, *p.node, [&] { DrawSand(d, p.piece->startCol, p.piece->startRow); });
    if (file) {
        std::vector<LevelCell> walls;
        for (const auto& p : scan.Kind(BoardPiece::Wall))
            walls.push_back({p.piece->startCol, p.piece->startRow});
        InFrame(d, *level.node(), [&] { DrawWalls(d, *file, walls); });
    }
    for (const auto& p : scan.Kind(BoardPiece::Stone))
        InFrame(d, *p.node, [&] { DrawStone(d, p.piece->startCol, p.piece->startRow); });
}

void WorldDrawing::ForEachPiece(double now, const std::function<void(WorldPiece&)>& visit,
                                double step) const {
    if (shown_) AddMoving(visit, *scan_, now, step);
}

}  // namespace slidegate
