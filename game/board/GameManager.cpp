// GameManager.cpp: starts the level on scene creation, keeps the gates and the progress on a win.
#include "game/board/GameManager.h"

#include <stdexcept>

#include "engine/asset/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/SDKBridge.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/HeartManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILevel.h"
#include "game/ui/UIUnLockNewItem.h"

namespace slidegate {

std::string GameManager::LevelPath(int levelNumber) {
    return "Levels/" + std::to_string(levelNumber);
}

void GameManager::Awake() {
    Singleton::Awake();
    if (Current.get() != this) return;  // a duplicate: its node goes at the end of the frame
    Game::Launch();
    userData = &Game::Data->Load<UserData>();
    _currentMap = userData->currentMap;
    _notReload = userData->notReload;
    Game::SetQuitStatus = [this] { SetStatus(true); };
    if (_levelTest != 0)
        SpawnMapTest(_levelTest);
    else
        SpawnMap();
}

void GameManager::Start() {
    userData->TryResetThunderByDay();
}

void GameManager::OnDestroy() {
    if (Current.get() == this) Game::SetQuitStatus = nullptr;
    Singleton::OnDestroy();
}

bool GameManager::PlaceLevel(int number) {
    const std::string path = LevelPath(number);
    // The previous level's assets are dropped only once the new level is placed, so a restart
    // (or a level sharing their skeletons) finds them still loaded instead of reading them again.
    _MapPrefab = sg::Assets::Load<LevelAsset>(path);
    if (_MapPrefab && levelMananger) sg::Instantiate(*_MapPrefab, levelMananger->node());
    sg::Assets::UnloadUnused();  // whatever only the previous level used
    if (!_MapPrefab) {
        sg::Log::Error("No level can be placed at \"" + path + "\"");
        return false;
    }
    return true;
}

void GameManager::SpawnMap() {
    SDKBridge::ShowBanner();
    const int level = userData->mapLevel + 1;
    // A record past the last level of the build: the campaign is over, and its progress is
    // kept so levels added later carry on from there.
    if (level > 1 && !UIHome::LevelExists(level)) {
        ShowCampaignComplete(level);
        return;
    }
    sg::Log::Info("Đang Level: " + std::to_string(level));
    if (userData->IsFirstTimePlayingCurrentLevel) {
        userData->IsFirstTimePlayingCurrentLevel = false;
        SDKBridge::TrackEventFirstPlayLevel(level);
    } else {
        SDKBridge::TrackEventPlayLevel(level);
    }
    if (HeartManager::Instance && HeartManager::Instance->IsOutOfZeroHearts())
        HeartManager::Instance->ResetCurrentHearts();
    if (!PlaceLevel(level)) return;
    if (UIElement* hud = GameUI::Instance()->Get("UIInGame")) hud->Show();
    TryShowUnlock(level);
    if (userData->notReload) {
        userData->notReload = false;
        _notReload = false;
    }
}

void GameManager::ShowCampaignComplete(int level) {
    campaignComplete = true;
    isTouch = false;
    sg::Log::Info("Campaign complete: no level " + std::to_string(level) + " to play");
    if (auto* list = GameUI::Instance()->Get<UILevel>()) list->ShowCampaignComplete();
}

void GameManager::SpawnMapTest(int level) {
    PlaceLevel(level);
}

bool GameManager::TryShowUnlock(int currentLevel) {
    for (const UnlockData& data : unlockDatas) {
        int unlockLevel = 0;
        try {
            unlockLevel = UserData::GetLevelUnlock(data.unlockType);
        } catch (const std::out_of_range&) {
            sg::Log::Error("An unlock record names an item without an unlock level");
            continue;
        }
        if (unlockLevel != currentLevel || UserData::IsUnlockShown(data.unlockType)) continue;
        // Without the popup panel in this build, pausing would leave nothing to resume.
        if (!GameUI::Instance()->Get("UIUnLockNewItem")) return false;
        if (levelMananger) levelMananger->ChangeStatePauseGame();
        UserData::SetUnlockShown(data.unlockType);
        ShowPopup(data);
        return true;
    }
    return false;
}

void GameManager::ShowPopup(const UnlockData& data) {
    auto* popup = GameUI::Instance()->Get<UIUnLockNewItem>();
    if (!popup) return;
    popup->SetUp(data);
    popup->Show();
}

void GameManager::LevelUp() {
    const int m = userData->mapLevel;
    userData->mapLevel = m + 1;
    if (m + 2 > _currentMap) userData->currentMap = m + 1;
    // A won level is saved at once: a crash on the win panel must not take it back.
    if (Game::Data) Game::Data->Save<UserData>();
}

void GameManager::Reset() {
    reloading_ = true;
    sg::Engine::Current().ReloadActiveScene();
}

void GameManager::SetStatus(bool status) {
    _notReload = status;
    userData->notReload = status;
}

int GameManager::Coin() const {
    return userData->coin;
}
int GameManager::MapLevel() const {
    return userData->mapLevel;
}
bool GameManager::TryUseEnergy() {
    return EnergyManager::Instance()->TryUseEnergy();
}

void GameManager::BooterHammer(bool status) {
    if (OnBooterHammer.HasListeners()) OnBooterHammer.Invoke(status);
}
void GameManager::ActiveButton() {
    if (OnActiveButton.HasListeners()) OnActiveButton.Invoke();
}
void GameManager::ActiveNotiAds() {
    if (OnActiveNotiAds.HasListeners()) OnActiveNotiAds.Invoke();
}

void GameManager::ActiveNotiNoAds() {
    if (OnActiveNotiNoAds.HasListeners()) OnActiveNotiNoAds.Invoke();
}
void GameManager::TriggerActiveNoti() {
    if (OnActiveNoti.HasListeners()) OnActiveNoti.Invoke();
}
void GameManager::ActiveNotiHardLevel() {
    if (OnActiveNotiHardLevel.HasListeners()) OnActiveNotiHardLevel.Invoke();
}

}  // namespace slidegate
