// LevelHomeController.cpp
#include "game/ui/LevelHomeController.h"

#include "engine/core/Node.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/ui/LevelItem.h"
#include "game/ui/TemplateCopy.h"

namespace slidegate {

void LevelHomeController::Start() {
    InsItem();
    InitValueList();
}

void LevelHomeController::InsItem() {
    lsItem.clear();
    const int bottom = BottomLevel();
    for (int i = 0; i < countIns; ++i) {
        sg::Node* copy = BuildCopy(levelItem, trafIns.get(), "LevelHomeController.levelItem");
        if (!copy) continue;
        if (auto* item = copy->GetComponent<LevelItem>()) {
            lsItem.push_back(item);
            item->SetLevel(bottom + countIns - 1 - i);
        }
    }
}

int LevelHomeController::BottomLevel() {
    // The column climbs from the last level won (none yet: from level 1) through the level the
    // play button starts, so that badge and the button name the same level.
    const int mapLevel = Game::Data->Load<UserData>().mapLevel;
    return mapLevel >= 1 ? mapLevel : 1;
}

void LevelHomeController::InitValueList() {
    if (lsItem.size() <= 1) return;
    const int current = Game::Data->Load<UserData>().mapLevel + 1;
    const int bottom = BottomLevel();
    for (std::size_t i = 0; i < lsItem.size(); ++i) {
        LevelItem* item = lsItem[i];
        const int level = bottom + countIns - 1 - static_cast<int>(i);
        if (level < current) {
            if (item->objDone) item->objDone->SetActive(true);
            if (item->_txtLevel) item->_txtLevel->node()->SetActive(false);
        } else if (level == current && item->objCurrent) {
            item->objCurrent->SetActive(true);
        }
    }
}

}  // namespace slidegate
