// PlaytestCommand.cpp: each simulated player boots the game on its own data folder and plays
// the campaign through the game's own input and panels, until it gives up or the range ends.
#include "app/commands/PlaytestCommand.h"

#include <charconv>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/headless/HeadlessDriver.h"
#include "app/session/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/solver/LivePosition.h"
#include "game/solver/PlayerModel.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIInGame.h"
#include "game/ui/UITimeBooter.h"

namespace slidegate {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLevelNumber = 100000;
// A popup that waits for a tap is tapped here, away from the HUD's buttons.
constexpr sg::Vec2 kNeutralTap{540, 300};
// The longest a player stays on one level, in game seconds, whatever else happens: a bound
// for a board or panel the models do not get past.
constexpr double kMaxSecondsPerLevel = 1200;
// Frames a swipe may take to come to rest.
constexpr int kSettleFrames = 10 * 60;
constexpr int kQuietFrames = 3;

std::uint64_t Mix(std::uint64_t x) {  // splitmix64: well spread seeds from consecutive ones
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

/// The game as a player's fingers reach it: swipes, taps and button presses, frame by frame,
/// through the same driver `slidegate sim` plays with.
class Hands {
  public:
    explicit Hands(GameSession& session)
        : session_(session), driver_(session), firstFrame_(session.engine().time().frameCount) {}

    int loads() const { return driver_.sceneLoads(); }
    long frames() const {
        return static_cast<long>(session_.engine().time().frameCount - firstFrame_);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            driver_.RunFrame();
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    void Swipe(Direction direction) { driver_.Swipe(DirectionVector(direction)); }
    void Tap(sg::Vec2 at) {
        driver_.QueueTouch(sg::TouchPhase::Began, at, true);
        driver_.QueueTouch(sg::TouchPhase::Ended, at, true);
        driver_.Drain();
    }
    /// Presses a shown panel's button; false when the panel is not shown or the button cannot
    /// be pressed.
    bool Press(std::string_view panel, std::string_view button) {
        if (driver_.Press(panel, button) != PressResult::Pressed) return false;
        driver_.RunFrame();
        return true;
    }

  private:
    GameSession& session_;
    HeadlessDriver driver_;
    std::int64_t firstFrame_;
};

/// How one player's run ended.
struct PlayerRun {
    int reached = 0;    ///< the last level started
    int won = 0;        ///< levels won
    std::string ended;  ///< why it stopped, in a few words
    double gameSeconds = 0;
};

std::vector<std::string> Panels() {
    auto* ui = sg::Engine::Current().FindObjectOfType<GameUI>();
    return ui ? ui->ShownNames() : std::vector<std::string>{};
}

bool Shown(const std::vector<std::string>& panels, std::string_view name) {
    for (const auto& panel : panels)
        if (panel == name) return true;
    return false;
}

/// One player's whole run, from the placed first level.
class Playthrough {
  public:
    Playthrough(GameSession& session, PlayerModel& player, const PlaytestRequest& request)
        : hands_(session), player_(player), request_(request) {}

    PlayerRun Play() {
        PlayerRun run;
        level_ = Record().mapLevel + 1;
        run.reached = level_;
        levelStart_ = hands_.frames();
        for (;;) {
            auto* game = sg::Engine::Current().FindObjectOfType<GameManager>();
            if (game && game->campaignComplete) return End(run, "finished the campaign");
            const int now = Record().mapLevel + 1;
            if (now != level_) {  // the level was won (the win panel shows next)
                ++run.won;
                if (level_ >= request_.lastLevel) return End(run, "won the last level asked for");
                level_ = now;
                run.reached = now;
                player_.NewLevel();
                startsHere_ = 0;
                levelStart_ = hands_.frames();
            }
            if (hands_.loads() != seenLoads_) {  // a fresh start of the level
                seenLoads_ = hands_.loads();
                fresh_ = true;
                if (++startsHere_ > request_.attempts)
                    return End(run, "gave up on level " + std::to_string(level_) + " after " +
                                        std::to_string(request_.attempts) + " starts");
            }
            if (hands_.frames() - levelStart_ > kMaxSecondsPerLevel * 60)
                return End(run, "gave up on level " + std::to_string(level_) + " after " +
                                    std::to_string(static_cast<int>(kMaxSecondsPerLevel)) + " s");
            std::string stuck;
            if (!Step(stuck)) return End(run, stuck);
        }
    }

  private:
    static UserData& Record() { return Game::Data->Load<UserData>(); }

    PlayerRun End(PlayerRun& run, std::string why) {
        run.ended = std::move(why);
        run.gameSeconds = hands_.frames() / 60.0;
        return run;
    }

    /// One decision: a panel answered, a swipe made, or a moment waited. False (with the
    /// reason) when the player finds nothing it knows how to do.
    bool Step(std::string& stuck) {
        const std::vector<std::string> panels = Panels();
        // Panels over the board, the topmost first as a player meets them.
        if (Shown(panels, "UIWin")) return Answer("UIWin", "_btnNext", 3);
        if (Shown(panels, "UIUnLockNewItem")) {  // a new item's popup: tap it away
            hands_.Wait(0.8);
            hands_.Tap(kNeutralTap);
            hands_.Wait(0.5);
            return true;
        }
        if (Shown(panels, "UISaleOfThunder")) return Answer("UISaleOfThunder", "btnClose", 1);
        if (Shown(panels, "UITimeBooter")) {
            // The greedy player buys more time when its coins pay for it; the random one
            // never does.
            auto* offer = sg::Engine::Current().FindObjectOfType<UITimeBooter>();
            const bool buys =
                player_.kind() == PlayerKind::Greedy && offer && Record().coin >= offer->coin;
            return Answer("UITimeBooter", buys ? "btnBuy" : "btnClose", 1);
        }
        if (Shown(panels, "UIEndHeart")) return Answer("UIEndHeart", "noBtn", 1);
        if (Shown(panels, "UILose")) return Answer("UILose", "retrybtn", 1);
        auto* hud = sg::Engine::Current().FindObjectOfType<UIInGame>();
        if (hud && hud->NotiOutOfHeart() && hud->NotiOutOfHeart()->activeInHierarchy() &&
            hands_.Press("UIInGame", "btnLoseAction"))
            return true;
        if (panels.size() > 1) {
            stuck = "stopped at a panel it does not know (" + panels.back() + ")";
            return false;
        }
        if (!Playable()) {
            hands_.Frames(6);  // a death's animation, a restart, a notice
            return true;
        }
        LevelMananger* levels = sg::Engine::Current().FindObjectOfType<LevelMananger>();
        if (fresh_) {
            model_.emplace(*levels->level->file);
            player_.NewAttempt(static_cast<int>(levels->lsBlock->size()));
            fresh_ = false;
        }
        if (player_.WantsRestart()) {
            if (!hands_.Press("UIInGame", "btnReload")) hands_.Frames(6);
            return true;
        }
        hands_.Wait(player_.ThinkSeconds());
        if (!Playable() || hands_.loads() != seenLoads_) return true;  // the clock ran out
        hands_.Swipe(player_.Choose(*model_, LivePosition(*levels->level, *model_)));
        Settle();
        if (hands_.loads() == seenLoads_ && levels->lsBlock)
            player_.Saw(static_cast<int>(levels->lsBlock->size()));
        return true;
    }

    /// Presses a panel's button and lets `seconds` of the game run.
    bool Answer(std::string_view panel, std::string_view button, double seconds) {
        if (!hands_.Press(panel, button)) hands_.Frames(6);  // not pressable yet
        hands_.Wait(seconds);
        return true;
    }

    /// The board takes swipes and is at rest.
    bool Playable() const {
        auto* game = sg::Engine::Current().FindObjectOfType<GameManager>();
        auto* levels = sg::Engine::Current().FindObjectOfType<LevelMananger>();
        if (!game || !levels || !levels->level || !levels->level->file) return false;
        const GameStates state = levels->_state;
        return game->isTouch && (state == GameStates::Start || state == GameStates::Run) &&
               BoardAtRest(*levels->level);
    }

    void Settle() {
        int quiet = 0;
        for (int i = 0; i < kSettleFrames && quiet < kQuietFrames; ++i) {
            hands_.Frames(1);
            auto* levels = sg::Engine::Current().FindObjectOfType<LevelMananger>();
            if (hands_.loads() != seenLoads_ || !levels || !levels->level) return;
            quiet = BoardAtRest(*levels->level) ? quiet + 1 : 0;
        }
    }

    Hands hands_;
    PlayerModel& player_;
    const PlaytestRequest& request_;
    std::optional<BoardModel> model_;
    int level_ = 0;
    int startsHere_ = 0;
    int seenLoads_ = -1;
    bool fresh_ = true;
    long levelStart_ = 0;
};

}  // namespace

std::optional<std::pair<int, int>> ParseLevelRange(const std::string& text) {
    const auto number = [](std::string_view part, int& out) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc{} && end == part.data() + part.size() && out >= 1 &&
               out <= kMaxLevelNumber;
    };
    const std::string_view all(text);
    const auto dash = all.find('-');
    int first = 0, last = 0;
    if (dash == std::string_view::npos) {
        if (!number(all, first)) return std::nullopt;
        return std::pair{first, first};
    }
    if (!number(all.substr(0, dash), first) || !number(all.substr(dash + 1), last) || first > last)
        return std::nullopt;
    return std::pair{first, last};
}

int RunPlaytest(const PlaytestRequest& request) {
    std::error_code ec;
    fs::create_directories(request.out, ec);
    if (ec) {
        std::cerr << "slidegate playtest: cannot create " << request.out << ": " << ec.message()
                  << "\n";
        return 2;
    }
    // Each player's log goes to its own data folder; the terminal shows the progress.
    sg::Log::SetConsoleEnabled(false);
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < request.players; ++i) {
        const PlayerKind kind = i % 2 == 0 ? PlayerKind::Random : PlayerKind::Greedy;
        std::ostringstream name;
        name << "player-" << std::setw(2) << std::setfill('0') << i + 1 << "-"
             << PlayerKindName(kind);
        const fs::path dir = request.out / name.str();
        // A player's folder is the playtest's own: a run again starts it afresh.
        fs::remove_all(dir, ec);
        const std::uint64_t seed = Mix(request.seed * 1000003 + static_cast<std::uint64_t>(i));

        SessionOptions options;
        options.dataDir = dir;
        options.assets = request.assets;
        options.seed = seed;
        options.recordFields = {{"tutorial", "false"},
                                {"mapLevel", std::to_string(request.firstLevel - 1)},
                                {"currentMap", std::to_string(request.firstLevel - 1)}};
        PlayerRun run;
        {
            GameSession session(options);
            if (!session.BootToLevel()) {
                std::cerr << "slidegate playtest: level " << request.firstLevel
                          << " could not be started\n";
                return 2;
            }
            PlayerModel player(kind, Mix(seed));
            Playthrough playthrough(session, player, request);
            run = playthrough.Play();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::cout << name.str() << ": reached level " << run.reached << ", won " << run.won << ", "
                  << run.ended << " (" << static_cast<long>(run.gameSeconds) << " s of play)\n";
        if (!request.quiet)
            std::cerr << "playtest: " << i + 1 << "/" << request.players << " players done in "
                      << std::fixed << std::setprecision(1) << seconds << " s\n";
    }
    std::cout << "analytics logs in " << request.out.string() << "/player-*/analytics.jsonl\n";
    return 0;
}

}  // namespace slidegate
