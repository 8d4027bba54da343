// GameManager.h: starts a level when the gameplay scene is created, keeps the play gates and
// the progress record, and advances the progress on a win.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/board/LevelAsset.h"
#include "game/board/UnlockData.h"
#include "game/frame/Singleton.h"

namespace slidegate {

class LevelMananger;
class UserData;

class GameManager : public Singleton<GameManager> {
  public:
    std::shared_ptr<LevelAsset> _MapPrefab;
    sg::Ref<LevelMananger> levelMananger;
    std::int32_t _levelTest = 0;
    std::int32_t _currentMap = 0;
    bool _notReload = false;
    UserData* userData = nullptr;
    sg::Ref<sg::Node> SquareHammer;
    bool isTouch = true;
    bool isGamePause = false;
    /// The record is past the last level of the build: no level was placed, the level list
    /// shows instead.
    bool campaignComplete = false;
    std::vector<UnlockData> unlockDatas;

    sg::Event<bool> OnBooterHammer;
    sg::Event<> OnActiveButton;
    sg::Event<> OnActiveNotiAds;
    /// A rewarded advert was asked for and none is ready: the HUD says so.
    sg::Event<> OnActiveNotiNoAds;
    sg::Event<> OnActiveNoti;
    sg::Event<> OnActiveNotiHardLevel;

    template <class V>
    void Fields(V& v) {
        v("levelMananger", levelMananger);
        v("_levelTest", _levelTest);
        v("SquareHammer", SquareHammer);
        v("unlockDatas", unlockDatas);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnMap();
    void SpawnMapTest(int level);
    /// Shows the end of the campaign in place of level `level`, which the build lacks.
    void ShowCampaignComplete(int level);
    bool TryShowUnlock(int currentLevel);
    void ShowPopup(const UnlockData& data);
    void LevelUp();
    /// Reloads the gameplay scene after the current frame; code after the call still runs.
    void Reset();
    /// The scene reloads after this frame: the board on its way out is no longer played.
    bool IsReloading() const { return reloading_; }
    void NextLevel() { Reset(); }
    void SetStatus(bool status);
    int Coin() const;
    int MapLevel() const;
    /// Spends one energy to start a level (EnergyManager::TryUseEnergy).
    bool TryUseEnergy();

    void BooterHammer(bool status);
    void ActiveButton();
    void ActiveNotiAds();
    void ActiveNotiNoAds();
    void TriggerActiveNoti();
    void ActiveNotiHardLevel();

    /// "Levels/N" for level number N (1-based).
    static std::string LevelPath(int levelNumber);

  private:
    /// Loads and places level `number`; false when there is no valid level there.
    bool PlaceLevel(int number);

    bool reloading_ = false;
};

}  // namespace slidegate
