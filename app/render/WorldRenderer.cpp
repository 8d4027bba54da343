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
    std::map<std::string, sg::Node*, std::less<>> byId;  // hidden pieces too
    std::vector<sg::Node*> effects;                      // ":impact" and ":hammer" nodes
    bool playerHidden = false;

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
            if (piece) scan.byId[piece->id] = &n;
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

sg::Node* ArtOf(sg::Node& device) {
    return device.Find(device.name + ":art");
}

double Progress(const sg::TrackEntry& e) {
    return e.duration > 0 ? std::clamp(static_cast<double>(e.trackTime / e.duration), 0.0, 1.0)
                          : 1.0;
}

void DrawSwallowing(cairo_t* cr, sg::Node& frameNode, sg::SkeletonAnimation* skeleton,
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
    InFrame(cr, frameNode, [&] { DrawSwallowed(cr, device, entering, Progress(*e), look); });
}

void DrawEffectNode(cairo_t* cr, sg::Node& node, const BoardScan& scan) {
    auto* skeleton = node.GetComponent<sg::SkeletonAnimation>();
    if (!skeleton) return;
    for (int track = 0; track < 4; ++track) {
        const sg::TrackEntry* e = skeleton->GetCurrent(track);
        if (!e || e->IsComplete()) continue;
        if (node.name.ends_with(":hammer")) {
            const std::string id = node.name.substr(0, node.name.size() - 7);
            SkinColors colors = SkinPalette("");
            if (auto it = scan.byId.find(id); it != scan.byId.end())
                if (auto* body = it->second->GetComponent<sg::SkeletonAnimation>())
                    colors = SkinPalette(body->skinName());
            InFrame(cr, node, [&] { DrawHammerStrike(cr, Progress(*e), colors); });
        } else {
            InFrame(cr, node, [&] { DrawImpact(cr, e->animationName, Progress(*e)); });
        }
    }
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
void DrawMoving(cairo_t* cr, const BoardScan& scan, double now) {
    for (const auto& p : scan.Kind("Button")) {
        auto* button = p.node->GetComponent<ButtonLockDoor>();
        const bool pressed = button && LockClosedness(button->lockDoor.get()) < 0.5f;
        InFrame(cr, *p.node, [&] { DrawButton(cr, pressed); });
    }
    for (const char* kind : {"Block", "Player"})
        for (const auto& p : scan.Kind(kind))
            InFrame(cr, *p.node, [&] { DrawCharacterShadow(cr); });

    for (const auto& p : scan.Kind("Door"))
        if (sg::Node* art = ArtOf(*p.node)) InFrame(cr, *art, [&] { DrawDoor(cr, now); });
    for (const auto& p : scan.Kind("LockDoor")) {
        sg::Node* door = p.node->Find(p.node->name + ":door");
        if (door)
            if (sg::Node* art = ArtOf(*door)) InFrame(cr, *art, [&] { DrawDoor(cr, now); });
        const float closed = LockClosedness(p.node->GetComponent<LockDoor>());
        InFrame(cr, *p.node, [&] { DrawLockBars(cr, closed); });
    }
    for (const auto& p : scan.Kind("Spike"))
        if (sg::Node* art = ArtOf(*p.node)) InFrame(cr, *art, [&] { DrawSpike(cr); });
    for (const auto& p : scan.Kind("Spring")) {
        sg::Node* art = ArtOf(*p.node);
        if (!art) continue;
        double bounce = 0;
        if (auto* skeleton = art->GetComponent<sg::SkeletonAnimation>())
            if (const sg::TrackEntry* e = skeleton->GetCurrent(0);
                e && e->animationName == "active" && !e->IsComplete())
                bounce = std::sin(Progress(*e) * std::numbers::pi);
        InFrame(cr, *art, [&] { DrawSpring(cr, bounce); });
    }
    for (const auto& p : scan.Kind("WoodBlock"))
        InFrame(cr, *p.node, [&] { DrawCrate(cr); });

    for (const char* kind : {"Block", "Player"})
        for (const auto& p : scan.Kind(kind)) {
            auto* body = p.node->GetComponent<sg::SkeletonAnimation>();
            const CharacterLook look =
                LookOf(body, p.piece->kind == "Player", now, Seed(p.piece->id));
            InFrame(cr, *p.node, [&] {
                DrawCharacter(cr, look);
                if (sg::Node* square = p.node->Find("SquareBlock"); square && square->activeSelf())
                    DrawHammerTarget(cr, now);
            });
        }

    for (sg::Node* effect : scan.effects)
        DrawEffectNode(cr, *effect, scan);
    for (const auto& p : scan.Kind("Spike"))
        if (sg::Node* art = ArtOf(*p.node))
            DrawSwallowing(cr, *p.node, art->GetComponent<sg::SkeletonAnimation>(),
                           Swallower::Spike, scan, now);
    for (const auto& p : scan.Kind("Door"))
        if (sg::Node* art = ArtOf(*p.node))
            DrawSwallowing(cr, *p.node, art->GetComponent<sg::SkeletonAnimation>(), Swallower::Door,
                           scan, now);
    for (const auto& p : scan.Kind("LockDoor"))
        if (sg::Node* door = p.node->Find(p.node->name + ":door"))
            if (sg::Node* art = ArtOf(*door))
                DrawSwallowing(cr, *door, art->GetComponent<sg::SkeletonAnimation>(),
                               Swallower::Door, scan, now);
}

/// Where the camera looks: a rig that follows a target puts the camera on it after every
/// frame's updates, so a frame drawn before the rig's first update shows it there already.
sg::Vec2 ViewCentre(sg::Camera& camera) {
    sg::Engine& engine = sg::Engine::Current();
    for (sg::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (const auto& root : scene->roots())
            for (auto* rig : root->GetComponentsInChildren<sg::FollowCamera>())
                if (rig->IsActiveAndEnabled() && rig->follow &&
                    (!rig->targetCamera || rig->targetCamera == &camera))
                    return rig->follow->position().xy();
    return camera.node()->position().xy();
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

void WorldRenderer::Draw(cairo_t* cr, sg::Vec2 screen, double now) {
    Saved saved(cr);
    cairo_matrix_t screenMatrix;
    cairo_get_matrix(cr, &screenMatrix);
    sg::Camera* camera = sg::Camera::main();
    auto* level = sg::Engine::Current().FindObjectOfType<Level>();
    const bool board = camera && level && camera->orthographicSize > 0;
    cairo_matrix_t view = screenMatrix;
    if (board) {
        const double ppu = screen.y / (2.0 * camera->orthographicSize);
        const sg::Vec2 eye = ViewCentre(*camera);
        cairo_translate(cr, screen.x / 2, screen.y / 2);
        cairo_scale(cr, ppu, -ppu);
        cairo_translate(cr, -eye.x, -eye.y);
        cairo_get_matrix(cr, &view);
    }
    const BoardScan scan = board ? Scan(*level->node()) : BoardScan{};

    // The sky and the still board are drawn once into an image of the target's size and copied
    // every frame, until the view, the target's size or the board changes.
    cairo_surface_t* target = cairo_get_target(cr);
    const StillKey key{
        cairo_image_surface_get_width(target),
        cairo_image_surface_get_height(target),
        scan.Kind("Wall").size() + scan.Kind("Stone").size() + scan.Kind("Sand").size(),
        {screenMatrix.xx, screenMatrix.yx, screenMatrix.xy, screenMatrix.yy, screenMatrix.x0,
         screenMatrix.y0, view.xx, view.yx, view.xy, view.yy, view.x0, view.y0}};
    sg::Node* levelNode = board ? level->node() : nullptr;
    if (key.width <= 0 || key.height <= 0) {  // not an image: draw it all every time
        DrawSky(cr, screenMatrix, screen);
        if (board) DrawStill(cr, *level, scan);
    } else {
        if (!still_ || !(key == stillKey_) || stillLevel_.get() != levelNode) {
            if (still_) cairo_surface_destroy(still_);
            still_ = cairo_surface_create_similar_image(target, CAIRO_FORMAT_RGB24, key.width,
                                                        key.height);
            cairo_t* layer = cairo_create(still_);
            DrawSky(layer, screenMatrix, screen);
            if (board) {
                cairo_set_matrix(layer, &view);
                DrawStill(layer, *level, scan);
            }
            cairo_destroy(layer);
            stillKey_ = key;
            stillLevel_ = levelNode;
        }
        Saved copy(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, still_, 0, 0);
        cairo_paint(cr);
    }
    if (board) DrawMoving(cr, scan, now);
}

}  // namespace slidegate
