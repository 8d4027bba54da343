// LevelMananger.h: the play-state machine of a level and the two gates it switches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/FollowCamera.h"
#include "game/audio/FeedbackSequence.h"
#include "game/board/GameStates.h"
#include "game/board/Level.h"
#include "game/frame/Singleton.h"

namespace slidegate {

class Block;

class LevelMananger : public Singleton<LevelMananger> {
  public:
    GameStates _state = GameStates::Start;
    std::shared_ptr<std::vector<Block*>> lsBlock = std::make_shared<std::vector<Block*>>();
    std::vector<std::string> lsWin, lsLose;
    sg::Ref<sg::Node> centerPoint;
    sg::Ref<sg::FollowCamera> virtualCamera;
    /// How far the HUD's controls reach in from the screen's top and bottom edges, in the
    /// interface's reference units: the board is framed in the band they leave.
    float hudTop = 0, hudBottom = 0;
    /// The same on a wide screen, where the HUD is a column along the left edge.
    float wideHudLeft = 0, wideHudTop = 0, wideHudBottom = 0;
    /// Optional authored effect sequences; a sequence without a clip is not set.
    FeedbackSequence startFeedBack, endFeedBack;
    sg::Ref<Level> level;
    float timeCountDown = 0;

    template <class V>
    void Fields(V& v) {
        v("lsWin", lsWin);
        v("lsLose", lsLose);
        v("centerPoint", centerPoint);
        v("virtualCamera", virtualCamera);
        v("hudTop", hudTop);
        v("hudBottom", hudBottom);
        v("wideHudLeft", wideHudLeft);
        v("wideHudTop", wideHudTop);
        v("wideHudBottom", wideHudBottom);
        v("startFeedBack", startFeedBack);
        v("endFeedBack", endFeedBack);
    }

    /// Replaces the singleton's creation step: the level is already placed under this node.
    void Awake() override { InitData(); }

    /// A screen that changes size (a phone turned, a browser resized) frames the board again.
    void Update() override;

    void InitData();
    void SetSizeLevel();
    /// Re-entering the current state does nothing; otherwise the new state's entry actions run.
    void ChangeState(GameStates newState);
    void ChangeStateRun() { ChangeState(GameStates::Run); }
    void ChangeStateEnd() { ChangeState(GameStates::End); }
    void ChangeStateLose() { ChangeState(GameStates::Lose); }
    void ChangeStatePause() { ChangeState(GameStates::Pause); }
    void ChangeStatePauseGame() { ChangeState(GameStates::PauseGame); }
    void ChangeStateStart() { ChangeState(GameStates::Start); }
    void ChangeStateHammer() { ChangeState(GameStates::Hammer); }

    /// With no block left, the level is won 0.5 s of game time later.
    void EndGame();
    sg::Routine WaitEndGame();
    void StartFB();
    void EndFB();
    void TimeScaleStart();
    void TimeScaleEnd();

  private:
    int framedWidth_ = 0, framedHeight_ = 0;  // the screen the board was last framed for
};

}  // namespace slidegate
