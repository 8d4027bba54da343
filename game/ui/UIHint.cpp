// UIHint.cpp: the hint's payment, its search on the background thread from the live board,
// and the answer: an arrow over the swiped block, or the restart.
#include "game/ui/UIHint.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/board/GridMovement.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/solver/LivePosition.h"
#include "game/solver/Solver.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/UIRefillBase.h"
#include "sdk/MainThread.h"

namespace slidegate {
namespace {

/// How far the arrow stands from the swiped block's centre, in interface units.
constexpr float kArrowOffset = 95;

std::string Fill(std::string text, std::string_view key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value), at += value.size();
    return text;
}

void SetShown(const sg::Ref<sg::Button>& button, bool shown) {
    if (button) button->node()->SetActive(shown);
}

/// The swiped block the arrow stands over: the first one still on the board.
sg::Node* SwipedBlock(const Level& level) {
    sg::Node* found = nullptr;
    level.node()->Walk([&](sg::Node& node) {
        if (!found && node.activeInHierarchy() && node.GetComponent<GridMovement>()) found = &node;
        return !found;
    });
    return found;
}

}  // namespace

void UIHint::Awake() {
    UIElement::Awake();
    for (const auto* button : {&_btnBack, &_btnDone})
        Wire(*button, [this] {
            PlayClick();
            Hide();
        });
    Wire(_btnBuy, [this] { Buy(); });
    Wire(_btnAds, [this] {
        PlayClick();
        sg::Ref<UIHint> self(this);
        const bool asked = SDKBridge::ShowAdsReward(
            gamePlacement,
            [self] {
                if (self) self->Ask();
            },
            nullptr);
        if (!asked) GameManager::Instance()->ActiveNotiNoAds();
    });
    Wire(_btnReset, [this] { Restart(); });
}

void UIHint::SetUpHind() {
    ++request_;  // an answer still on its way belongs to an earlier board
    Show();
    ShowStage(Stage::Offer);
}

void UIHint::Buy() {
    PlayClick();
    if (Record().coin < price) {
        ShowPanel("UIShop");
        return;
    }
    UIRefillBase::CoinSpend(price);
    Ask();
}

void UIHint::Ask() {
    LevelMananger* levels = LevelMananger::Instance();
    if (!levels->level || !levels->level->file) return;
    const std::shared_ptr<const LevelFile> file = levels->level->file;
    auto model = std::make_shared<const BoardModel>(*file);
    const ModelPosition from = LivePosition(*levels->level, *model);
    const int request = ++request_;
    ShowStage(Stage::Thinking);
    sg::Ref<UIHint> self(this);
    // The search reads only its own copies; the answer is handed back on the main thread.
    sdk::MainThread::RunInBackground([self, request, model, from]() -> std::function<void()> {
        const Solution solution = SolveFrom(*model, from);
        std::optional<Direction> first;
        if (solution.solvable) first = solution.swipes.front();
        // A search that ran out of room proves nothing: the board may still be won.
        const Stage verdict = solution.solvable ? Stage::Swipe
                              : solution.gaveUp ? Stage::Unknown
                                                : Stage::Lost;
        return [self, request, verdict, first] {
            if (self) self->Answer(request, verdict, first);
        };
    });
}

void UIHint::Answer(int request, Stage verdict, std::optional<Direction> swipe) {
    if (request != request_) return;
    if (verdict != Stage::Swipe || !swipe) {
        ShowStage(verdict == Stage::Swipe ? Stage::Unknown : verdict);
        return;
    }
    const Direction direction = *swipe;
    if (_txtHint)
        _txtHint->text = Fill(swipeText, "{swipe}", std::string(DirectionName(direction)));
    if (_imgHint) _imgHint->sprite = "hint_" + std::string(DirectionName(direction));
    ShowStage(Stage::Swipe);
    PlaceArrow(direction);
}

void UIHint::ShowStage(Stage stage) {
    SetShown(_btnBuy, stage == Stage::Offer);
    SetShown(_btnAds, stage == Stage::Offer);
    SetShown(_btnDone, stage == Stage::Swipe || stage == Stage::Unknown);
    SetShown(_btnReset, stage == Stage::Lost);
    if (_imgArrow) _imgArrow->node()->SetActive(false);
    if (_imgHint && stage != Stage::Swipe)
        _imgHint->sprite = stage == Stage::Lost ? "restart" : "swipe";
    if (_txtPrice) _txtPrice->text = std::to_string(price);
    if (!_txtHint) return;
    switch (stage) {
        case Stage::Offer:
            _txtHint->text = Fill(offerText, "{price}", std::to_string(price));
            break;
        case Stage::Thinking:
            _txtHint->text = thinkingText;
            break;
        case Stage::Lost:
            _txtHint->text = lostText;
            break;
        case Stage::Unknown:
            _txtHint->text = unknownText;
            break;
        case Stage::Swipe:
            break;
    }
}

void UIHint::PlaceArrow(Direction swipe) {
    LevelMananger* levels = LevelMananger::Instance();
    sg::Camera* camera = sg::Camera::main();
    auto* scaler = sg::Engine::Current().FindObjectOfType<sg::CanvasScaler>();
    sg::Node* block = levels->level ? SwipedBlock(*levels->level) : nullptr;
    if (!_imgArrow || !camera || !scaler || !block) return;
    const float scale = scaler->ScaleFactorOnScreen();
    const sg::Vec3 at = block->position();
    const sg::Vec2 pixels = camera->WorldToScreenPoint({at.x, at.y});
    auto* rect = _imgArrow->node()->GetComponent<sg::RectTransform>();
    if (!rect || scale <= 0) return;
    rect->SetAnchors({0, 0}, {0, 0});
    // Beside the block on the side it will slide to, so the block itself stays in view.
    const sg::Vec2 way = DirectionVector(swipe);
    rect->SetAnchoredPosition(
        {pixels.x / scale + way.x * kArrowOffset, pixels.y / scale + way.y * kArrowOffset});
    _imgArrow->sprite = "hint_" + std::string(DirectionName(swipe));
    _imgArrow->node()->SetActive(true);
}

void UIHint::Restart() {
    PlayClick();
    Hide();
    GameManager::Instance()->Reset();
    LevelMananger::Instance()->ChangeStateRun();
}

}  // namespace slidegate
