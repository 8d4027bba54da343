// Snapshot.cpp: gathers the run's state (scene, record, pieces, panels, timer, energy, hearts)
// as JSON.
#include "app/headless/Snapshot.h"

#include "app/headless/HeadlessDriver.h"
#include "app/headless/SimAds.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/record/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/Devices.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/board/Piece.h"
#include "game/board/TimeCountDownUI.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/HeartManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelFields.h"

namespace slidegate {
namespace {

// Builds one JSON object from whatever parts of the game are present in the current engine.
// TakeSnapshot looks each manager up by type and writes its section only when it is found, so a
// missing key means the object was not there, not that its value was zero. AddBoard adds the
// level's pieces and doors and needs a manager whose level is set. Script expectations address
// these keys by JSON pointer, so renaming one breaks the scripts that use it.
void AddBoard(sg::Json& out, LevelMananger& manager) {
    Level& level = *manager.level;
    out["blocksLeft"] = manager.lsBlock->size();
    sg::Json pieces = sg::Json::object();
    sg::Json lockDoors = sg::Json::object();
    level.node()->Walk([&](sg::Node& node) {
        auto* piece = node.GetComponent<Piece>();
        if (!piece) return true;
        // Other pieces are listed only if they are lock doors; the rest are left out. Entries are
        // keyed by id, so a second piece with the same id replaces the first.
        if (piece->Movable()) {
            const auto cell = level.CellOf(node.position());
            sg::Json entry = {{"kind", piece->kind},
                              {"cell", {cell[0], cell[1]}},
                              {"active", node.activeInHierarchy()}};
            if (auto* skeleton = node.GetComponent<sg::SkeletonAnimation>())
                entry["skin"] = skeleton->skinName();
            entry["moving"] = PieceMoving(node);
            pieces[piece->id] = std::move(entry);
        } else if (auto* lock = node.GetComponent<LockDoor>()) {
            // A door without a BoxDoor is reported as not open.
            lockDoors[piece->id] = {{"open", lock->BoxDoor && lock->BoxDoor->enabled()}};
        }
        return true;
    });
    out["pieces"] = std::move(pieces);
    out["lockDoors"] = std::move(lockDoors);
}

}  // namespace

sg::Json TakeSnapshot() {
    // Needs a current engine, so call this only while a session is up.
    sg::Engine& engine = sg::Engine::Current();
    sg::Json out = sg::Json::object();
    out["scene"] = engine.activeScene().name();
    auto* manager = engine.FindObjectOfType<LevelMananger>();
    auto* game = engine.FindObjectOfType<GameManager>();
    if (manager) out["state"] = GameStateName(manager->_state);
    if (game) {
        out["isTouch"] = game->isTouch;
        out["isGamePause"] = game->isGamePause;
    }
    out["timeScale"] = sg::Time::timeScale();
    out["unix"] = sg::Clock::UnixSeconds();
    if (Game::Data) out["record"] = sg::ToJson(Game::Data->Load<UserData>());
    // The state above is written even with no level placed, but the board keys need one.
    if (manager && manager->level) AddBoard(out, *manager);
    if (auto* ui = engine.FindObjectOfType<GameUI>()) {
        out["panels"] = ui->ShownNames();
        sg::Json shown = sg::Json::object();
        for (UIElement* element : ui->ActiveElements) {
            PanelFields fields;
            element->VisitFields(fields);
            // Keyed by class name, so of two active elements of the same class only the later
            // one's fields remain.
            shown[std::string(element->ClassName())] = fields.Report();
        }
        out["ui"] = std::move(shown);
    }
    if (auto* timer = engine.FindObjectOfType<TimeCountDownUI>())
        out["timer"] = {{"currentTime", timer->currentTime},
                        {"totalTime", timer->totalTime},
                        {"freezeTimeRemaining", timer->freezeTimeRemaining}};
    if (auto* energy = engine.FindObjectOfType<EnergyManager>())
        out["energy"] = {{"energy", energy->GetEnergy()},
                         {"timeLeft", energy->GetTimeLeft()},
                         {"infinite", energy->IsInfiniteEnergy()}};
    if (auto* hearts = engine.FindObjectOfType<HeartManager>())
        out["hearts"] = {{"current", hearts->data().currentHearts},
                         {"max", hearts->data().currentMaxHearts}};
    // A null result is dropped rather than written, so "ads" follows the same rule as the other
    // sections: absent until its manager is up.
    if (sg::Json ads = AdsSnapshot(); !ads.is_null()) out["ads"] = std::move(ads);
    return out;
}

}  // namespace slidegate
