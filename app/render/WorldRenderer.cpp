// WorldRenderer.cpp: the board's pieces in drawing order: floor, floor items, shadows, doors,
// walls, devices, crates, blocks, the swiped block, then the effects over them.
#include "app/render/WorldRenderer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "app/render/BoardArt.h"
#include "app/render/Character.h"
#include "app/render/Draw.h"
#include "app/render/Effects.h"
#include "app/render/FramePieces.h"
#include "app/render/Palette.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/Devices.h"
#include "game/board/Level.h"
#include "game/board/Piece.h"

namespace slidegate {
namespace {

struct PieceNode {
    sg::Node* node;
    Piece* piece;
};

/// What the board holds this frame, sorted for drawing.
struct BoardScan {
    std::map<std::string, std::vector<PieceNode>, std::less<>> byKind;
    std::vector<PieceNode> all;      // hidden pieces too
    std::vector<sg::Node*> effects;  // ":impact" and ":hammer" nodes
    bool playerHidden = false;

    /// The piece of that id (the last one, should two share it), hidden or not.
    sg::Node* ById(std::string_view id) const {
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->piece->id == id) return it->node;
        return nullptr;
    }

    const std::vector<PieceNode>& Kind(std::string_view kind) const {
        static const std::vector<PieceNode> none;
        auto it = byKind.find(kind);
        return it == byKind.end() ? none : it->second;
    }
};

BoardScan Scan(sg::Node& root) {
    BoardScan scan;
    root.Walk(
        [&](sg::Node& n) {
            auto* piece = n.GetComponent<Piece>();
            if (piece) scan.all.push_back({&n, piece});
            if (!n.activeSelf()) {
                if (piece && piece->kind == "Player") scan.playerHidden = true;
                return false;
            }
            if (piece) scan.byKind[piece->kind].push_back({&n, piece});
            if (n.name.ends_with(":impact") || n.name.ends_with(":hammer"))
                scan.effects.push_back(&n);
            return true;
        },
        true);
    return scan;
}

std::uint32_t Seed(std::string_view id) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(id));
}

/// Draws in a node's frame.
template <class F>
void InFrame(cairo_t* cr, const sg::Node& node, F draw) {
    Saved saved(cr);
    ApplyNodeFrame(cr, node);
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

/// Adds a part of a piece drawn under cairo's current matrix, its node's frame; `look` holds
/// everything but the frame that decides its pixels.
void AddPart(cairo_t* cr, FramePieces& list, const sg::Node& node, Part part, LookKey look,
             std::function<void(cairo_t*)> draw) {
    const double reach = Reach(part);
    list.Add(cr, LookKey().Add(&node).Add(static_cast<std::uint64_t>(part)).value(),
             look.Add(static_cast<std::uint64_t>(part)).value(), -reach, -reach, reach, reach,
             std::move(draw));
    // Effects and pieces swallowed draw through layers of their own.
    if (part == Part::Effect || part == Part::Swallowed) list.SetIntact();
}

/// Adds a part of a piece drawn in its node's frame.
void AddInFrame(cairo_t* cr, FramePieces& list, const sg::Node& node, Part part, LookKey look,
                std::function<void(cairo_t*)> draw) {
    Saved saved(cr);
    ApplyNodeFrame(cr, node);
    AddPart(cr, list, node, part, look, std::move(draw));
}

sg::Node* ArtOf(sg::Node& device) {
    return device.Find(device.name + ":art");
}

double Progress(const sg::TrackEntry& e) {
    return e.duration > 0 ? std::clamp(static_cast<double>(e.trackTime / e.duration), 0.0, 1.0)
                          : 1.0;
}

void AddSwallowing(cairo_t* cr, FramePieces& list, sg::Node& frameNode,
                   sg::SkeletonAnimation* skeleton, Swallower device, const BoardScan& scan,
                   double now) {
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
    AddInFrame(cr, list, frameNode, Part::Swallowed,
               LookKey()
                   .Add(KeyOf(look))
                   .Add(static_cast<int>(device))
                   .Add(entering.x)
                   .Add(entering.y)
                   .Add(progress),
               [=](cairo_t* c) { DrawSwallowed(c, device, entering, progress, look); });
}

void AddEffectNode(cairo_t* cr, FramePieces& list, sg::Node& node, const BoardScan& scan) {
    auto* skeleton = node.GetComponent<sg::SkeletonAnimation>();
    if (!skeleton) return;
    // Every track's effect is drawn in the node's frame, as one piece.
    LookKey key;
    std::vector<std::function<void(cairo_t*)>> layers;
    for (int track = 0; track < 4; ++track) {
        const sg::TrackEntry* e = skeleton->GetCurrent(track);
        if (!e || e->IsComplete()) continue;
        const double progress = Progress(*e);
        key.Add(track).Add(progress);
        if (node.name.ends_with(":hammer")) {
            const std::string id = node.name.substr(0, node.name.size() - 7);
            SkinColors colors = SkinPalette("");
            if (sg::Node* struck = scan.ById(id))
                if (auto* body = struck->GetComponent<sg::SkeletonAnimation>())
                    colors = SkinPalette(body->skinName());
            key.Add(KeyOf(colors));
            layers.push_back([=](cairo_t* c) { DrawHammerStrike(c, progress, colors); });
        } else {
            const std::string name = e->animationName;
            key.Add(std::string_view(name));
            layers.push_back([=](cairo_t* c) { DrawImpact(c, name, progress); });
        }
    }
    if (layers.empty()) return;
    AddInFrame(cr, list, node, Part::Effect, key, [layers = std::move(layers)](cairo_t* c) {
        for (const auto& layer : layers) {
            Saved saved(c);
            layer(c);
        }
    });
}

float LockClosedness(const LockDoor* lock) {
    if (!lock || !lock->Label) return 1;
    return std::clamp((lock->Label->localScale().y - 1.f) / 0.6f, 0.f, 1.f);
}

/// What never moves: the floor, sand, walls and stones.
void DrawStill(cairo_t* cr, Level& level, const BoardScan& scan) {
    const LevelFile* file = level.file.get();
    if (file) InFrame(cr, *level.node(), [&] { DrawFloor(cr, *file); });
    for (const auto& p : scan.Kind("Sand"))
        InFrame(cr, *p.node, [&] { DrawSand(cr, p.piece->startCol, p.piece->startRow); });
    if (file) {
        std::vector<LevelCell> walls;
        for (const auto& p : scan.Kind("Wall"))
            walls.push_back({p.piece->startCol, p.piece->startRow});
        InFrame(cr, *level.node(), [&] { DrawWalls(cr, *file, walls); });
    }
    for (const auto& p : scan.Kind("Stone"))
        InFrame(cr, *p.node, [&] { DrawStone(cr, p.piece->startCol, p.piece->startRow); });
}

/// Everything that can change from frame to frame, over the still layer.
void AddMoving(cairo_t* cr, FramePieces& list, const BoardScan& scan, double now) {
    for (const auto& p : scan.Kind("Button")) {
        auto* button = p.node->GetComponent<ButtonLockDoor>();
        const bool pressed = button && LockClosedness(button->lockDoor.get()) < 0.5f;
        AddInFrame(cr, list, *p.node, Part::Button, LookKey().Add(pressed),
                   [=](cairo_t* c) { DrawButton(c, pressed); });
    }
    for (const char* kind : {"Block", "Player"})
        for (const auto& p : scan.Kind(kind))
            AddInFrame(cr, list, *p.node, Part::Shadow, {},
                       [](cairo_t* c) { DrawCharacterShadow(c); });

    const auto addDoor = [&](sg::Node& art) {
        Saved saved(cr);
        ApplyNodeFrame(cr, art);
        AddPart(cr, list, art, Part::Door, {}, [=](cairo_t* c) { DrawDoor(c, now); });
        const sg::Rect chevrons = DoorChevrons();
        list.SetMotion(cr, LookKey().Add(now).value(), chevrons.x, chevrons.y,
                       chevrons.x + chevrons.width, chevrons.y + chevrons.height);
    };
    for (const auto& p : scan.Kind("Door"))
        if (sg::Node* art = ArtOf(*p.node)) addDoor(*art);
    for (const auto& p : scan.Kind("LockDoor")) {
        if (sg::Node* frame = p.node->Find(p.node->name + ":door"))
            if (sg::Node* art = ArtOf(*frame)) addDoor(*art);
        const float closed = LockClosedness(p.node->GetComponent<LockDoor>());
        AddInFrame(cr, list, *p.node, Part::LockBars, LookKey().Add(closed),
                   [=](cairo_t* c) { DrawLockBars(c, closed); });
    }
    for (const auto& p : scan.Kind("Spike"))
        if (sg::Node* art = ArtOf(*p.node))
            AddInFrame(cr, list, *art, Part::Spike, {}, [](cairo_t* c) { DrawSpike(c); });
    for (const auto& p : scan.Kind("Spring")) {
        sg::Node* art = ArtOf(*p.node);
        if (!art) continue;
        double bounce = 0;
        if (auto* skeleton = art->GetComponent<sg::SkeletonAnimation>())
            if (const sg::TrackEntry* e = skeleton->GetCurrent(0);
                e && e->animationName == "active" && !e->IsComplete())
                bounce = std::sin(Progress(*e) * std::numbers::pi);
        AddInFrame(cr, list, *art, Part::Spring, LookKey().Add(bounce),
                   [=](cairo_t* c) { DrawSpring(c, bounce); });
    }
    for (const auto& p : scan.Kind("WoodBlock"))
        AddInFrame(cr, list, *p.node, Part::Crate, {}, [](cairo_t* c) { DrawCrate(c); });

    for (const char* kind : {"Block", "Player"})
        for (const auto& p : scan.Kind(kind)) {
            auto* body = p.node->GetComponent<sg::SkeletonAnimation>();
            const CharacterLook look =
                LookOf(body, p.piece->kind == "Player", now, Seed(p.piece->id));
            const sg::Node* square = p.node->Find("SquareBlock");
            const bool target = square && square->activeSelf();
            LookKey key;
            key.Add(KeyOf(look)).Add(target);
            if (target) key.Add(now);
            AddInFrame(cr, list, *p.node, Part::Character, key, [=](cairo_t* c) {
                DrawCharacter(c, look);
                if (target) DrawHammerTarget(c, now);
            });
        }

    for (sg::Node* effect : scan.effects)
        AddEffectNode(cr, list, *effect, scan);
    for (const auto& p : scan.Kind("Spike"))
        if (sg::Node* art = ArtOf(*p.node))
            AddSwallowing(cr, list, *p.node, art->GetComponent<sg::SkeletonAnimation>(),
                          Swallower::Spike, scan, now);
    for (const auto& p : scan.Kind("Door"))
        if (sg::Node* art = ArtOf(*p.node))
            AddSwallowing(cr, list, *p.node, art->GetComponent<sg::SkeletonAnimation>(),
                          Swallower::Door, scan, now);
    for (const auto& p : scan.Kind("LockDoor"))
        if (sg::Node* door = p.node->Find(p.node->name + ":door"))
            if (sg::Node* art = ArtOf(*door))
                AddSwallowing(cr, list, *door, art->GetComponent<sg::SkeletonAnimation>(),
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

void DrawSky(cairo_t* cr, const cairo_matrix_t& screenMatrix, sg::Vec2 screen) {
    Saved saved(cr);
    cairo_set_matrix(cr, &screenMatrix);
    VerticalGradient(cr, 0, screen.y, palette::kSkyTop, palette::kSkyBottom);
    cairo_rectangle(cr, 0, 0, screen.x, screen.y);
    cairo_fill(cr);
    // Faint blocks float in the background, placed by the screen's shape.
    struct Ghost {
        double x, y, size, turn;
    };
    constexpr Ghost kGhosts[] = {{0.12, 0.1, 0.22, 0.3},   {0.86, 0.2, 0.3, -0.2},
                                 {0.3, 0.86, 0.26, 0.5},   {0.82, 0.78, 0.18, 0.15},
                                 {0.06, 0.55, 0.14, -0.4}, {0.6, 0.06, 0.12, 0.6},
                                 {0.95, 0.5, 0.16, 0.35},  {0.5, 0.95, 0.12, -0.25}};
    SetColor(cr, {1, 1, 1, 0.035f});
    for (const Ghost& g : kGhosts) {
        Saved ghost(cr);
        cairo_translate(cr, g.x * screen.x, g.y * screen.y);
        cairo_rotate(cr, g.turn);
        RoundedSquare(cr, g.size * screen.x, g.size * screen.x * 0.28);
        cairo_fill(cr);
    }
}

}  // namespace

WorldRenderer::~WorldRenderer() {
    if (still_) cairo_surface_destroy(still_);
}

void WorldRenderer::Collect(cairo_t* cr, sg::Vec2 screen, double now, FramePieces& list) {
    Saved saved(cr);
    cairo_matrix_t screenMatrix;
    cairo_get_matrix(cr, &screenMatrix);
    sg::Camera* camera = sg::Camera::main();
    // The board and the camera's rig are looked up in the scenes only when the ones found
    // before are gone or no longer in play: a walk of every scene each frame costs more than
    // drawing what changed.
    if (!level_ || !level_->node()->activeInHierarchy())
        level_ = sg::Engine::Current().FindObjectOfType<Level>();
    Level* level = level_.get();
    const bool board = camera && level && camera->orthographicSize > 0;
    cairo_matrix_t view = screenMatrix;
    if (board) {
        const double ppu = screen.y / (2.0 * camera->orthographicSize);
        // A rig that follows a target puts the camera on it after every frame's updates, so a
        // frame drawn before the rig's first update shows it there already.
        if (!rig_ || !Leads(*rig_, *camera)) rig_ = RigOf(*camera);
        const sg::Vec2 eye = rig_ ? rig_->follow->position().xy() : camera->node()->position().xy();
        cairo_translate(cr, screen.x / 2, screen.y / 2);
        cairo_scale(cr, ppu, -ppu);
        cairo_translate(cr, -eye.x, -eye.y);
        cairo_get_matrix(cr, &view);
    }
    const BoardScan scan = board ? Scan(*level->node()) : BoardScan{};

    // The sky and the still board are drawn once into an image of the target's size and copied
    // where the frame is drawn again, until the view, the target's size or the board changes.
    cairo_surface_t* target = cairo_get_target(cr);
    const StillKey key{
        cairo_image_surface_get_width(target),
        cairo_image_surface_get_height(target),
        scan.Kind("Wall").size() + scan.Kind("Stone").size() + scan.Kind("Sand").size(),
        {screenMatrix.xx, screenMatrix.yx, screenMatrix.xy, screenMatrix.yy, screenMatrix.x0,
         screenMatrix.y0, view.xx, view.yx, view.xy, view.yy, view.x0, view.y0}};
    sg::Node* levelNode = board ? level->node() : nullptr;
    if (!still_ || !(key == stillKey_) || stillLevel_.get() != levelNode) {
        if (still_) cairo_surface_destroy(still_);
        still_ =
            cairo_surface_create_similar_image(target, CAIRO_FORMAT_RGB24, key.width, key.height);
        cairo_t* layer = cairo_create(still_);
        DrawSky(layer, screenMatrix, screen);
        if (board) {
            cairo_set_matrix(layer, &view);
            DrawStill(layer, *level, scan);
        }
        cairo_destroy(layer);
        stillKey_ = key;
        stillLevel_ = levelNode;
        ++stillVersion_;
    }
    {
        Saved copy(cr);
        cairo_identity_matrix(cr);
        cairo_surface_t* still = still_;
        list.AddEverywhere(cr, LookKey().Add(this).value(), stillVersion_, [still](cairo_t* c) {
            cairo_set_source_surface(c, still, 0, 0);
            cairo_paint(c);
        });
    }
    if (board) AddMoving(cr, list, scan, now);
}

}  // namespace slidegate
