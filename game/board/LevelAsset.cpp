// LevelAsset.cpp: one node per piece, named by its id, under the group of its kind; tags,
// layers, colliders and components as the pieces expect them.
#include "game/board/LevelAsset.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/board/Block.h"
#include "game/board/BoardEffect.h"
#include "game/board/BoardLayers.h"
#include "game/board/BoardLegend.h"
#include "game/board/Devices.h"
#include "game/board/GridMovement.h"
#include "game/board/Level.h"
#include "game/board/Piece.h"

namespace slidegate {
namespace {

// One list shared by the loader and LastErrors. As a local static it is constructed on first use,
// so registering a loader early does not depend on the order of static initialisation.
std::vector<std::string>& Errors() {
    static std::vector<std::string> errors;
    return errors;
}

// Turns one parsed level file into a node tree. Build creates the group nodes first, since Place
// hangs pieces under them, then walks the cells; the Add functions look symbols up in the legends
// and attach colliders, skeletons and behaviour. The group pointers, the lock door map and the
// skeleton cache live as long as one builder.
class Builder {
  public:
    // The file is held by reference, so it must outlive the builder.
    explicit Builder(const LevelFile& file) : f_(file) {}

    std::unique_ptr<sg::Node> Build() {
        auto root = sg::Node::Create("Level");
        // The cell size is applied once, on the root. Everything below is placed in whole cells,
        // and Level::CellSize reads the size back from this scale.
        root->SetLocalScale({f_.cellSize, f_.cellSize, 1});
        auto* level = root->AddComponent<Level>();
        level->timeCountDown = f_.timeCountDown;
        sg::Node* center = root->CreateChild("CenterPoint");
        // Cell centres lie on whole numbers from 0 to cols - 1, so the middle is half of cols - 1:
        // 7 columns give 3, 6 columns give 2.5. Dividing by 2.f keeps that half.
        center->SetLocalPosition({(f_.cols - 1) / 2.f, (f_.rows - 1) / 2.f, 0});
        level->centerPoint = center;
        walls_ = root->CreateChild("Walls");
        floor_ = root->CreateChild("Floor");
        devices_ = root->CreateChild("Devices");
        blocks_ = root->CreateChild("Blocks");
        players_ = root->CreateChild("Players");
        effects_ = root->CreateChild("Effects");

        // Lock doors first, so buttons can point at them.
        for (int row = 0; row < f_.rows; ++row)
            for (int col = 0; col < f_.cols; ++col)
                if (BoardLegend(f_.BoardAt(col, row)).piece == BoardPiece::LockDoor)
                    AddLockDoor(col, row);
        for (int row = 0; row < f_.rows; ++row)
            for (int col = 0; col < f_.cols; ++col) {
                // A cell can hold both a floor item and a board piece, as the two are read from
                // separate maps of the file. Buttons are wired here, which is why the lock doors
                // must already be in lockDoors_.
                AddFloorItem(col, row, f_.FloorAt(col, row));
                AddBoardPiece(col, row, f_.BoardAt(col, row));
            }
        return root;
    }

  private:
    /// The node of a piece, named by its id: its character, then its cell ("r@4,1").
    sg::Node* Place(sg::Node* group, char c, int col, int row, std::string_view kind,
                    std::string_view tag, int layer) {
        // "c@col,row", written in place: every piece of every load is named so.
        constexpr int kDigits = 11;  // the longest int, with its sign
        // Room for the character, '@', two numbers and the comma: 2 + 11 + 1 + 11 = 25. No
        // terminator is needed, because the id is built from a pointer range.
        char text[2 + kDigits + 1 + kDigits];
        text[0] = c;
        text[1] = '@';
        // to_chars returns the position just past the last digit, so the comma and the row follow
        // directly whatever the number's length.
        char* end = std::to_chars(text + 2, text + 2 + kDigits, col).ptr;
        *end++ = ',';
        end = std::to_chars(end, std::end(text), row).ptr;
        const std::string id(text, end);
        sg::Node* node = group->CreateChild(id);
        // File rows count downwards while y grows upwards, so the row is flipped: with 8 rows, row
        // 1 lands at y = 6. Level::CellOf and Level::CellCenter use the same formula, and the
        // three must change together.
        node->SetLocalPosition({static_cast<float>(col), static_cast<float>(f_.rows - 1 - row), 0});
        node->tag = tag;
        node->SetLayer(layer);
        auto* piece = node->AddComponent<Piece>();
        piece->id = id;
        piece->kind = kind;
        piece->startCol = col;
        piece->startRow = row;
        return node;
    }

    static sg::BoxCollider* Collide(sg::Node* node, int order, bool trigger = false) {
        auto* collider = node->AddComponent<sg::BoxCollider>();
        collider->queryOrder = order;
        collider->isTrigger = trigger;
        return collider;
    }

    // Missing data is logged but the component is still returned, so callers can store the pointer
    // without a check.
    sg::SkeletonAnimation* Skeleton(sg::Node* node, const char* data, const std::string& skin) {
        auto* skeleton = node->AddComponent<sg::SkeletonAnimation>();
        skeleton->skeletonData = SkeletonData(data);
        if (!skeleton->skeletonData)
            sg::Log::Error(std::string("skeleton data missing: Skeletons/") + data);
        skeleton->initialSkinName = skin;
        return skeleton;
    }

    /// A board has many pieces of a few kinds: each kind's skeleton is looked up once per
    /// build (one that is missing is looked for again, as on its first time).
    std::shared_ptr<sg::SkeletonData> SkeletonData(const char* data) {
        // Keys are compared by their text, not by pointer, so equal names from different call
        // sites share an entry.
        for (const auto& [known, found] : skeletons_)
            if (known == std::string_view(data)) return found;
        auto found = sg::Assets::Load<sg::SkeletonData>(std::string("Skeletons/") + data);
        // The cache keeps a view of the name, not a copy, so `data` must stay valid as long as the
        // builder. The string literals passed here do.
        if (found) skeletons_.emplace_back(data, found);
        return found;
    }

    // Null when the file has no override for the cell. The pointer refers into the file's own map,
    // so nothing is copied.
    const PieceOverride* Override(int col, int row) const {
        auto it = f_.pieces.find({col, row});
        return it == f_.pieces.end() ? nullptr : &it->second;
    }

    // A cell without a facing in the file faces right.
    Direction Facing(int col, int row) const {
        auto it = f_.facings.find({col, row});
        return it == f_.facings.end() ? Direction::Right : it->second;
    }

    /// The art of an oriented device: a child turned to its facing, carrying its skeleton.
    sg::SkeletonAnimation* OrientedArt(sg::Node* node, OrientedDevice* device, Direction facing,
                                       const char* data) {
        // The art is a separate child, so turning it leaves the node that carries the collider and
        // the device component unturned.
        sg::Node* art = node->CreateChild(node->name + ":art");
        device->currentDirection = facing;
        device->PrefabRotation = art;
        // Called after the facing and the art node are set, since it works from the device's own
        // fields.
        device->UpdateDirection();
        return Skeleton(art, data, "default");
    }

    // The shared Place has already added the Piece, so GetComponent finds it; this overload adds
    // which board piece it is.
    sg::Node* Place(sg::Node* group, const BoardChar& c, int col, int row) {
        sg::Node* node = Place(group, c.symbol, col, row, c.kind, c.tag, c.layer);
        node->GetComponent<Piece>()->board = c.piece;
        return node;
    }

    sg::Node* Place(sg::Node* group, const FloorChar& c, int col, int row) {
        sg::Node* node = Place(group, c.symbol, col, row, c.kind, c.tag, c.layer);
        node->GetComponent<Piece>()->floor = c.piece;
        return node;
    }

    /// A node beside or under `piece` that plays one of its effects.
    static sg::Node* Effect(sg::Node* parent, sg::Node* piece, std::string_view suffix,
                            BoardEffect::Shows shows) {
        // The parent may differ from the piece: a player's impact hangs under the player itself, a
        // block's effects under the Effects group. The name and the `piece` link still tie the
        // effect to its piece.
        sg::Node* node = parent->CreateChild(piece->name + std::string(suffix));
        auto* effect = node->AddComponent<BoardEffect>();
        effect->shows = shows;
        effect->piece = piece;
        return node;
    }

    void AddBoardPiece(int col, int row, char symbol) {
        // May be null. Of the pieces below, players and blocks make use of it.
        const auto* over = Override(col, row);
        const BoardChar& c = BoardLegend(symbol);
        switch (c.piece) {
            case BoardPiece::Wall:
            case BoardPiece::Stone:
                // Walls and stones are built alike; what sets them apart is the character, kind,
                // tag and layer from the legend.
                Collide(Place(walls_, c, col, row), kPieceOrder);
                return;
            case BoardPiece::Player:
                AddPlayer(c, col, row, over);
                return;
            case BoardPiece::Door: {
                sg::Node* node = Place(devices_, c, col, row);
                // A door's collider is a trigger, unlike those of the spike and the spring below.
                Collide(node, kDeviceOrder, true);
                auto* door = node->AddComponent<Door>();
                door->skeleAnim = OrientedArt(node, door, Facing(col, row), "door");
                return;
            }
            case BoardPiece::Spike: {
                sg::Node* node = Place(devices_, c, col, row);
                Collide(node, kDeviceOrder);
                OrientedArt(node, node->AddComponent<Spike>(), Facing(col, row), "spike");
                return;
            }
            case BoardPiece::Spring: {
                sg::Node* node = Place(devices_, c, col, row);
                Collide(node, kDeviceOrder);
                auto* spring = node->AddComponent<Spring>();
                spring->skeletonAnimation = OrientedArt(node, spring, Facing(col, row), "spring");
                return;
            }
            case BoardPiece::Crate: {
                sg::Node* node = Place(blocks_, c, col, row);
                Collide(node, kPieceOrder);
                node->AddComponent<WoodBlock>()->obstacleLayer = BoardLayers::CrateMask;
                return;
            }
            case BoardPiece::Block:
                AddBlock(c, col, row, over);
                return;
            // These cases place nothing. They are named instead of falling under a default, so a
            // compiler's switch warning can point out a newly added piece.
            case BoardPiece::Floor:
            case BoardPiece::Nothing:
            case BoardPiece::LockDoor:  // placed first, so that buttons can point at it
            case BoardPiece::Unknown:
                return;
        }
    }

    void AddPlayer(const BoardChar& c, int col, int row, const PieceOverride* over) {
        sg::Node* node = Place(players_, c, col, row);
        Collide(node, kPieceOrder);
        // An override may set the move duration alone, so its skin is tested separately; without
        // one the level's player skin applies.
        const std::string skin = over && over->skin ? *over->skin : f_.playerSkin;
        auto* body = Skeleton(node, "player", skin);
        auto* effect = node->AddComponent<EffectSpineAnimation>();
        effect->skeletonAnimation = body;
        auto* move = node->AddComponent<GridMovement>();
        move->obstacleLayer = BoardLayers::PlayerMask;
        move->effect = effect;
        // Without an override the component's own default stays, 0.1 for GridMovement.
        if (over && over->moveDuration) move->moveDuration = *over->moveDuration;
        // The impact node is a child of the player, so it travels with the player as it slides.
        move->skeletonImpact = Skeleton(Effect(node, node, ":impact", BoardEffect::Shows::Impact),
                                        "impact", "default");
    }

    void AddBlock(const BoardChar& c, int col, int row, const PieceOverride* over) {
        sg::Node* node = Place(blocks_, c, col, row);
        Collide(node, kPieceOrder);
        // Unlike a player, a block falls back to the skin its legend character names, not to one
        // set for the whole level.
        const std::string skin = over && over->skin ? *over->skin : std::string(c.skin);
        auto* body = Skeleton(node, "block", skin);
        auto* effect = node->AddComponent<EffectSpineAnimation>();
        effect->skeletonAnimation = body;
        sg::Node* square = node->CreateChild("SquareBlock");
        square->AddComponent<SquareBlock>();
        // The square starts hidden; a new block shows its skeleton alone.
        square->SetActive(false);
        auto* block = node->AddComponent<Block>();
        block->obstacleLayer = BoardLayers::BlockMask;
        block->effect = effect;
        if (over && over->moveDuration) block->moveDuration = *over->moveDuration;
        // Effects outside the block's hierarchy stay visible while the block is hidden.
        sg::Node* impact = Effect(effects_, node, ":impact", BoardEffect::Shows::Impact);
        // Blocks and Effects are sibling groups given no transform of their own, so the same local
        // position means the same spot under either. It is the block's starting position, copied
        // once.
        impact->SetLocalPosition(node->localPosition());
        block->impactAnim = Skeleton(impact, "impact", "default");
        sg::Node* hammer = Effect(effects_, node, ":hammer", BoardEffect::Shows::HammerStrike);
        hammer->SetLocalPosition(node->localPosition());
        block->animHammer = Skeleton(hammer, "hammer", "default");
    }

    // One lock door carries two colliders on two children: a solid one tagged Wall and a trigger
    // tagged Door. At the start the first is enabled and the second is not, so the cell meets
    // others as a wall.
    void AddLockDoor(int col, int row) {
        sg::Node* node = Place(devices_, BoardLegend(f_.BoardAt(col, row)), col, row);
        auto* lock = node->AddComponent<LockDoor>();
        sg::Node* label = node->CreateChild(node->name + ":label");
        label->SetLocalScale({1, LockDoor::kClosedLabelHeight, 1});
        lock->Label = label;
        sg::Node* blocking = node->CreateChild(node->name + ":lock");
        blocking->tag = "Wall";
        blocking->SetLayer(BoardLayers::Wall);
        lock->BoxLockDoor = Collide(blocking, kDeviceOrder);
        sg::Node* doorNode = node->CreateChild(node->name + ":door");
        doorNode->tag = "Door";
        doorNode->SetLayer(BoardLayers::Door);
        auto* doorBox = Collide(doorNode, kDeviceOrder, true);
        doorBox->SetEnabled(false);  // closed at start
        lock->BoxDoor = doorBox;
        auto* door = doorNode->AddComponent<Door>();
        door->skeleAnim = OrientedArt(doorNode, door, Facing(col, row), "door");
        // Recorded by cell, so a button placed later can find its door.
        lockDoors_[{col, row}] = lock;
    }

    void AddFloorItem(int col, int row, char symbol) {
        const FloorChar& c = FloorLegend(symbol);
        if (c.piece == FloorPiece::Sand) {
            sg::Node* node = Place(floor_, c, col, row);
            // Sand gets a solid collider and a button a trigger one, both at the floor's query
            // order. Other floor characters place nothing.
            Collide(node, kFloorOrder);
            node->AddComponent<Sand>();
        } else if (c.piece == FloorPiece::Button) {
            sg::Node* node = Place(floor_, c, col, row);
            Collide(node, kFloorOrder, true);
            auto* button = node->AddComponent<ButtonLockDoor>();
            // The file links locks and buttons by cell. If several locks name this button, the
            // last one listed is kept; a lock whose door cell has no lock door yields a null
            // pointer.
            for (const auto& lock : f_.locks)
                if (lock.button == LevelCell{col, row}) button->lockDoor = lockDoors_[lock.door];
        }
    }

    const LevelFile& f_;
    // Null until Build creates them, so no piece can be placed before that.
    sg::Node *walls_ = nullptr, *floor_ = nullptr, *devices_ = nullptr, *blocks_ = nullptr,
             *players_ = nullptr, *effects_ = nullptr;
    // Plain pointers: the lock doors belong to the tree being built.
    std::map<LevelCell, LockDoor*> lockDoors_;
    std::vector<std::pair<std::string_view, std::shared_ptr<sg::SkeletonData>>> skeletons_;
};

}  // namespace

// Each call builds a fresh tree from the same parsed file, and the caller owns the result.
std::unique_ptr<sg::Node> LevelAsset::Build() const {
    auto root = Builder(*file_).Build();
    // The level shares ownership of the file, so it can outlive this asset. Its cell mapping needs
    // the row count from here; without a file it counts 0 rows.
    root->GetComponent<Level>()->file = file_;
    return root;
}

void LevelAsset::RegisterLoader() {
    sg::Assets::RegisterLoader<LevelAsset>(
        {"json"}, [](const std::filesystem::path& path, const std::string& assetPath) {
            // A file that cannot be opened leaves the text empty, and the parser then gets an
            // empty string.
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            // Cleared before parsing, so after a successful load LastErrors is empty and does not
            // show an earlier file's errors.
            Errors().clear();
            LevelParse parse = ParseLevelFile(text.str(), path.string());
            if (!parse.level) {
                for (const auto& error : parse.errors)
                    sg::Log::Error(error);
                Errors() = parse.errors;
                // The null pointer is spelled with its type because both returns of the lambda
                // must deduce the same one.
                return std::shared_ptr<LevelAsset>();
            }
            // The parsed level is moved, not copied, into a const object that the asset and the
            // levels built from it can share.
            auto file = std::make_shared<const LevelFile>(std::move(*parse.level));
            return std::make_shared<LevelAsset>(assetPath, file);
        });
}

// Returns the live list, which the next level load clears; copy it to keep the messages longer.
const std::vector<std::string>& LevelAsset::LastErrors() {
    return Errors();
}

}  // namespace slidegate
