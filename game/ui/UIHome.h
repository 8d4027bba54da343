// UIHome.h: the home screen laid over a paused level: the coin balance, play, settings and the
// level list. Playing restarts the scene on the chosen level for one energy.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/KeyCountView.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIHome : public Panel<UIHome>, public KeyCountView {
  public:
    sg::Ref<sg::Button> btnPlay;
    sg::Ref<sg::Button> btnSetting;
    sg::Ref<sg::Button> btnHeart;
    sg::Ref<sg::Button> btnCoin;
    sg::Ref<sg::Button> btnLevels;
    sg::Ref<sg::Text> txtCoin;
    /// The level number on the play button ("Level {0}"); may be unset.
    sg::Ref<sg::Text> txtLevel;
    std::string levelFormat = "Level {0}";

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("btnPlay", btnPlay);
        v("btnSetting", btnSetting);
        v("btnHeart", btnHeart);
        v("btnCoin", btnCoin);
        v("btnLevels", btnLevels);
        v("txtCoin", txtCoin);
        v("txtLevel", txtLevel);
        v("levelFormat", levelFormat);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    void Update() override;

    /// Plays the current level.
    void OnInGameUI();
    /// Plays level `mapLevel` + 1: with no energy the energy panel opens instead; otherwise,
    /// after a short wait, the scene reloads on that level for one energy. Once a start is on
    /// its way, play cannot be pressed again.
    void PlayLevel(int mapLevel);
    void UISetting();
    void UIHeart() {}
    void UICoin() {}
    /// Opens the level list.
    void UILevels();
    void RefreshText();
    void RefreshKeyText() override { RefreshText(); }

    /// Whether the build has a level file for level number `levelNumber` (1-based).
    static bool LevelExists(int levelNumber);

  private:
    sg::Routine PlayAfterWait(int mapLevel);
    bool starting_ = false;
};

}  // namespace slidegate
