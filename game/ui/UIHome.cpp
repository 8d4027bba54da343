// UIHome.cpp
#include "game/ui/UIHome.h"

#include "engine//asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/audio/AudioManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/HeartManager.h"
#include "game/ui/GameUI.h"

namespace slidegate {
namespace {

// Runs the home screen: presses become panel changes or a level start, and the coin and level
// texts are rewritten from the user record on each update. A start goes through PlayLevel, which
// wants an existing level file and some energy, and then through a routine that waits briefly,
// writes the chosen level into the record and resets the game. The record's mapLevel counts from
// 0, while level numbers and files count from 1.
void Click() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
}

void Wire(const sg::Ref<sg::Button>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

std::string Format(const std::string& format, int value) {
    std::string text = format;
    // Only the first "{0}" is replaced, and a format without one comes back unchanged: "Level {0}"
    // with 4 gives "Level 4".
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

bool UIHome::LevelExists(int levelNumber) {
    if (levelNumber < 1) return false;
    // A level already read needs no look at the disk: every restart asks about its own level.
    const std::string path = GameManager::LevelPath(levelNumber);
    return sg::Assets::IsLoaded(path) || sg::Assets::ResolveFile(path, {"json"}).has_value();
}

void UIHome::Awake() {
    UIElement::Awake();
    Wire(btnPlay, [this] { OnInGameUI(); });
    Wire(btnSetting, [this] { UISetting(); });
    Wire(btnHeart, [this] { UIHeart(); });
    Wire(btnCoin, [this] { UICoin(); });
    Wire(btnLevels, [this] { UILevels(); });
    RefreshText();
}

void UIHome::Update() {
    RefreshText();
}

void UIHome::RefreshText() {
    const UserData& record = Game::Data->Load<UserData>();
    if (txtCoin) txtCoin->text = std::to_string(record.coin);
    if (txtLevel) txtLevel->text = Format(levelFormat, record.mapLevel + 1);
}

void UIHome::OnInGameUI() {
    PlayLevel(Game::Data->Load<UserData>().mapLevel);
}

void UIHome::PlayLevel(int mapLevel) {
    if (starting_) return;
    // Past the last level there is nothing to start: the list offers every level instead.
    if (!LevelExists(mapLevel + 1)) {
        UILevels();
        return;
    }
    // Infinite energy lets the start through even at a count of 0. Nothing is spent here:
    // TryUseEnergy runs after the wait.
    if (EnergyManager::Instance()->GetEnergy() <= 0 &&
        !EnergyManager::Instance()->IsInfiniteEnergy()) {
        if (UIElement* refill = GameUI::Instance()->Get("UIRefillEnergy"))
            refill->Show();
        else
            sg::Log::Warning("No energy left to start a level");
        return;
    }
    // A second press during the wait would start the level twice (two reloads, two energy).
    starting_ = true;
    if (btnPlay) btnPlay->interactable = false;
    StartRoutine(PlayAfterWait(mapLevel));
}

sg::Routine UIHome::PlayAfterWait(int mapLevel) {
    co_await sg::WaitSeconds{0.15};
    LevelMananger::Instance()->ChangeStateRun();
    Click();
    GameManager* game = GameManager::Instance();
    game->isTouch = true;
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    game->TryUseEnergy();
    // Written before Reset, which brings the scene back on the level the record names; choosing
    // level 5 stores 4.
    game->userData->mapLevel = mapLevel;
    game->Reset();
    if (AudioManager::instance) AudioManager::instance->PlayBgm("Comedy Pizzicato loop");
}

void UIHome::UISetting() {
    Click();
    if (UIElement* setting = GameUI::Instance()->Get("UISetting")) setting->Show();
}

void UIHome::UILevels() {
    Click();
    if (UIElement* list = GameUI::Instance()->Get("UILevel")) {
        list->Show();
        // Home goes away only once the list is up, so without a list panel the player still has
        // this screen.
        Hide();
    }
}

}  // namespace slidegate
