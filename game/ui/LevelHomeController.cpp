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
    const int mapLevel = Game::Data->Load<UserData>().mapLevel;
    for (int i = 0; i < countIns; ++i) {
        sg::Node* copy = BuildCopy(levelItem, trafIns.get(), "LevelHomeController.levelItem");
        if (!copy) continue;
        if (auto* item = copy->GetComponent<LevelItem>()) {
            lsItem.push_back(item);
            item->SetLevel(mapLevel + countIns - i);
        }
    }
}

void LevelHomeController::InitValueList() {
    if (lsItem.size() <= 1) return;
    LevelItem* last = lsItem.back();
    if (last->objDone) last->objDone->SetActive(true);
    if (last->_txtLevel) last->_txtLevel->node()->SetActive(false);
    LevelItem* current = lsItem[lsItem.size() - 2];
    if (current->objCurrent) current->objCurrent->SetActive(true);
}

}  // namespace slidegate
