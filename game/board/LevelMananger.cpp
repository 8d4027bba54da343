// LevelMananger.cpp: the level's play-state machine and the two gates it switches.
#include "game/board/LevelMananger.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "game/ads/SDKBridge.h"
#include "game/audio/AudioManager.h"
#include "game/board/CameraZoom.h"
#include "game/board/GameManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/WideScreenRect.h"

namespace slidegate {
namespace {

// A panel class the UI doesn't have is skipped, so the rest of a state's entry actions still run.
void ShowPanel(std::string_view panelClass) {
    if (UIElement* panel = GameUI::Instance()->Get(panelClass)) panel->Show();
}

}  // namespace

// From the default Start state, the ChangeState(Start) call returns at once and runs no entry
// actions.
void LevelMananger::InitData() {
    level = node()->GetComponentInChildren<Level>();
    // A new-item popup opened by the level's creation step has paused it already: the level
    // stays paused until the popup lets it run.
    if (_state != GameStates::PauseGame) ChangeState(GameStates::Start);
    // On both exits timeCountDown and lsBlock keep their earlier values and no framing is done.
    if (!level) {
        if (GameManager::Instance()->campaignComplete) return;  // nothing left to place
        sg::Log::Error("LevelMananger: no level was placed under " + node()->name);
        return;
    }
    // The HUD countdown's Start reads this value and takes the heart penalty off it, so it must be
    // set before then: 60 with one heart left starts at 40.
    timeCountDown = static_cast<float>(level->TimeCountDown());
    // The list is shared with the level, not copied: a block removed through the level is also
    // gone from the list EndGame tests.
    lsBlock = level->lsBlock;
    SetSizeLevel();
}

// Runs at level start and again after each screen size change, so it may only set values, never
// add to them. A missing centre point, camera or level file skips the steps that depend on it.
void LevelMananger::SetSizeLevel() {
    if (!level || !level->centerPoint) return;
    if (centerPoint) centerPoint->SetPosition(level->centerPoint->position());
    if (virtualCamera) {
        virtualCamera->Follow(level->centerPoint.get());
        virtualCamera->LookAt(level->centerPoint.get());
        // Each level's view is framed on its board, in the band the HUD leaves free.
        if (level->file) {
            const float cell = level->CellSize();
            const auto* scaler = sg::Engine::Current().FindObjectOfType<sg::CanvasScaler>();
            // The HUD reaches are in interface reference units and the scale turns them into
            // screen units: a reach of 200 at scale 1.5 takes 300. Without a scaler they are used
            // unchanged.
            const float scale = scaler ? scaler->ScaleFactorOnScreen() : 1;
            // In both layouts the bottom inset comes before the top one. Only the wide layout
            // reserves room on the left, and that reach is also multiplied by the column's growth.
            const sg::FrameInsets insets =
                IsWideScreenNow() ? sg::FrameInsets{wideHudLeft * scale *
                                                        WideColumnGrowth(sg::Screen::size(), scale),
                                                    0, wideHudBottom * scale, wideHudTop * scale}
                                  : sg::FrameInsets{0, 0, hudBottom * scale, hudTop * scale};
            // A board of 6 by 8 cells of size 1 is framed as 6 by 8, with 0.5 passed as the
            // half-cell margin.
            virtualCamera->FrameSize(level->file->cols * cell, level->file->rows * cell,
                                     0.5f * cell, insets);
            // Recorded only once a board has really been framed; until then both stay 0, which
            // keeps Update idle.
            framedWidth_ = sg::Screen::width();
            framedHeight_ = sg::Screen::height();
        }
    }
}

void LevelMananger::Update() {
    // A width of 0 means nothing has been framed yet. After that, a change in either dimension is
    // enough to frame again.
    if (framedWidth_ == 0 ||
        (framedWidth_ == sg::Screen::width() && framedHeight_ == sg::Screen::height()))
        return;
    SetSizeLevel();
    // The camera's zoom eases towards the size it found at the level's start: it is told the
    // new one, or it would ease back to the first framing.
    auto* zoom = sg::Engine::Current().FindObjectOfType<CameraZoom>();
    if (zoom && zoom->cam) zoom->zoom = zoom->cam->orthographicSize;
}

// The new state is stored before its entry actions run, so code they call already sees it, and a
// nested request for the same state returns at once.
void LevelMananger::ChangeState(GameStates newState) {
    if (newState == _state) return;
    const GameStates old = _state;
    GameStateName(old);  // leaving: only a range check
    GameStateName(newState);
    _state = newState;
    if (sg::Trace::Enabled())
        sg::Trace::Emit("state", {{"from", GameStateName(old)}, {"to", GameStateName(newState)}});

    GameManager* game = GameManager::Instance();
    // Read for every real change, even to Start, so the game manager and its user data must exist
    // by then.
    UserData& user = *game->userData;
    switch (newState) {
        case GameStates::Start:
            break;
        case GameStates::Run:
            game->isTouch = true;
            game->isGamePause = false;
            break;
        // Sets the same flags as PauseGame but also opens the panel. The countdown lands here when
        // it runs out, and isGamePause then stops it from asking again on the next frame.
        case GameStates::Pause:
            ShowPanel("UITimeBooter");
            game->isTouch = false;
            game->isGamePause = true;
            break;
        case GameStates::PauseGame:
        case GameStates::Hammer:
            game->isTouch = false;
            game->isGamePause = true;
            break;
        case GameStates::End:
            // Sent before LevelUp, so mapLevel is read as it stood before that call; the count
            // starts at zero, so a mapLevel of 4 is reported as 5.
            SDKBridge::TrackEventWinLevel(user.mapLevel + 1);
            user.isActiveNotiDerHeart = false;
            if (AudioManager::instance)
                AudioManager::instance->PlaySfx("confetti", 1, true, false, 0);
            game->LevelUp();
            user.IsHardLevel = true;
            game->isTouch = false;
            game->isGamePause = true;
            user.hasUnlock = false;
            user.IsFirstTimePlayingCurrentLevel = true;
            ShowPanel("UIWin");
            break;
        case GameStates::Lose:
            user.isActiveNotiDerHeart = false;
            SDKBridge::TrackEventLoseLevel(user.mapLevel + 1);
            user.loseCount += 1;
            game->isTouch = false;
            game->isGamePause = true;
            user.hasUnlock = false;
            break;
    }
}

// Does nothing while blocks remain. A second call during the wait starts another routine, whose
// change to End is ignored if the level is already there.
void LevelMananger::EndGame() {
    if (lsBlock->empty()) StartRoutine(WaitEndGame());
}

sg::Routine LevelMananger::WaitEndGame() {
    co_await sg::WaitSeconds{0.5};
    ChangeState(GameStates::End);
}

void LevelMananger::StartFB() {
    if (!startFeedBack.clip.empty() && AudioManager::instance)
        AudioManager::instance->PlayFeedback(startFeedBack, "startFeedBack");
}

void LevelMananger::EndFB() {
    if (!endFeedBack.clip.empty() && AudioManager::instance)
        AudioManager::instance->PlayFeedback(endFeedBack, "endFeedBack");
}

void LevelMananger::TimeScaleStart() {
    sg::Time::SetTimeScale(0.5);
    // Must follow SetTimeScale, because it reads the new scale back: 0.01 * 0.5 gives a fixed step
    // of 0.005, in proportion to the slowed time.
    sg::Time::SetFixedDeltaTime(0.01 * sg::Time::timeScale());
}

void LevelMananger::TimeScaleEnd() {
    sg::Time::SetTimeScale(1);
    sg::Time::SetFixedDeltaTime(0.01 * sg::Time::timeScale());
}

}  // namespace slidegate
