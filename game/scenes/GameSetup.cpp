// GameSetup.cpp: registers components, layers, loaders and scenes before the first scene.
#include "game/scenes/GameSetup.h"

#include <memory>

#include "engine/asset/Assets.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsTestMediationController.h"
#include "game/ads/AppOpenAdsManager.h"
#include "game/ads/CountDownInterManager.h"
#include "game/ads/IronSourceMediationController.h"
#include "game/ads/Manager.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/PanelAdsTest.h"
#include "game/ads/SDKSetup.h"
#include "game/ads/TestingBanner.h"
#include "game/audio/AudioManager.h"
#include "game/board/BoardInvariant.h"
#include "game/board/BoardLayers.h"
#include "game/board/CameraLerpMoveZoom.h"
#include "game/board/CameraZoom.h"
#include "game/board/GameManager.h"
#include "game/board/HammerInputHandler.h"
#include "game/board/LevelAsset.h"
#include "game/board/LevelMananger.h"
#include "game/board/SquarePlayer.h"
#include "game/board/TimeCountDownUI.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GlobalConfig.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/Heart.h"
#include "game/lives/HeartManager.h"
#include "game/services/CheckDisconnect.h"
#include "game/services/EventManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/NetworkCheckManager.h"
#include "game/services/NetworkUIHandler.h"
#include "game/services/QunAnalyticsManager.h"
#include "game/services/QunFirebaseManager.h"
#include "game/ui/ButtonUnlock.h"
#include "game/ui/BuyGoldAds.h"
#include "game/ui/DraggableHeader.h"
#include "game/ui/GameUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/LayoutHearts.h"
#include "game/ui/LevelHomeController.h"
#include "game/ui/LevelItem.h"
#include "game/ui/ScreenFade.h"
#include "game/ui/TimedNotice.h"
#include "game/ui/TouchNotiDerHeart.h"
#include "game/ui/TouchNotifi.h"
#include "game/ui/TutorialUseBooter.h"
#include "game/ui/UIContentCarousel.h"
#include "game/ui/UIEndHeart.h"
#include "game/ui/UIHint.h"
#include "game/ui/UIHome.h"
#include "game/ui/UIInGame.h"
#include "game/ui/UILevel.h"
#include "game/ui/UILoading.h"
#include "game/ui/UILose.h"
#include "game/ui/UIPause.h"
#include "game/ui/UIRefillEnergy.h"
#include "game/ui/UIRefillHeart.h"
#include "game/ui/UIRefillThunder.h"
#include "game/ui/UISaleOfThunder.h"
#include "game/ui/UISetting.h"
#include "game/ui/UIShop.h"
#include "game/ui/UIStoreKey.h"
#include "game/ui/UISure.h"
#include "game/ui/UITimeBooter.h"
#include "game/ui/UITutorial.h"
#include "game/ui/UIUnLockNewItem.h"
#include "game/ui/UIUnlockHeart.h"
#include "game/ui/UIWin.h"
#include "game/ui/UiNoti.h"
#include "game/ui/UiRefillFreezeTime.h"
#include "game/ui/WideScreenRect.h"

namespace slidegate {
namespace {

// Makes the engine's component classes, then the game's, known to the registry by type. SetUpGame
// calls this before it reads a scene file, so a new component that a scene or panel template uses
// needs its own line here.
void RegisterComponents() {
    using sg::ComponentRegistry;
    ComponentRegistry::Register<sg::Camera>();
    ComponentRegistry::Register<sg::FollowCamera>();
    ComponentRegistry::Register<sg::Canvas>();
    ComponentRegistry::Register<sg::CanvasScaler>();
    ComponentRegistry::Register<sg::RectTransform>();
    ComponentRegistry::Register<sg::Image>();
    ComponentRegistry::Register<sg::Text>();
    ComponentRegistry::Register<sg::Button>();
    ComponentRegistry::Register<sg::SkeletonAnimation>();
    ComponentRegistry::Register<sg::GridLayout>();
    ComponentRegistry::Register<sg::InputField>();
    ComponentRegistry::Register<DontDestroyOnload>();
    ComponentRegistry::Register<AudioManager>();
    ComponentRegistry::Register<GlobalConfig>();
    ComponentRegistry::Register<ScreenFade>();
    ComponentRegistry::Register<GameManager>();
    ComponentRegistry::Register<LevelMananger>();
    ComponentRegistry::Register<HeartManager>();
    // Only `interval` is listed in this class's Fields, so the countdown values are not template
    // data: they start from the defaults in the class and are worked out from the progress record
    // in Awake.
    ComponentRegistry::Register<EnergyManager>();
    // One class serves two kinds of slot. A template that sets `anim` gets skeleton animations;
    // one that leaves it unset and sets `icon` gets pictures, with a scale pulse for heal and
    // break.
    ComponentRegistry::Register<Heart>();
    ComponentRegistry::Register<HammerInputHandler>();
    ComponentRegistry::Register<SquarePlayer>();
    ComponentRegistry::Register<CameraZoom>();
    ComponentRegistry::Register<CameraLerpMoveZoom>();
    ComponentRegistry::Register<GameUI>();
    // Panels, opened by class name from their templates in GameUI/.
    ComponentRegistry::Register<UILoading>();
    ComponentRegistry::Register<UIPause>();
    ComponentRegistry::Register<UISetting>();
    ComponentRegistry::Register<UIWin>();
    ComponentRegistry::Register<UIBonusBar>();
    ComponentRegistry::Register<UILose>();
    ComponentRegistry::Register<UIEndHeart>();
    ComponentRegistry::Register<UISure>();
    ComponentRegistry::Register<UIRefillHeart>();
    ComponentRegistry::Register<UIRefillEnergy>();
    ComponentRegistry::Register<UIRefillThunder>();
    ComponentRegistry::Register<UiRefillFreezeTime>();
    ComponentRegistry::Register<UITimeBooter>();
    ComponentRegistry::Register<UISaleOfThunder>();
    ComponentRegistry::Register<UIShop>();
    ComponentRegistry::Register<BuyGoldAds>();
    // Heart::ShowOnUnlock asks GameUI for this panel with the string "UIUnlockHeart", so renaming
    // the class means changing that string too.
    ComponentRegistry::Register<UIUnlockHeart>();
    ComponentRegistry::Register<UIStoreKey>();
    ComponentRegistry::Register<UIInGame>();
    ComponentRegistry::Register<UIHint>();
    ComponentRegistry::Register<UiNoti>();
    // The HUD's parts.
    ComponentRegistry::Register<TimeCountDownUI>();
    ComponentRegistry::Register<LayoutHearts>();
    ComponentRegistry::Register<HeartUI>();
    ComponentRegistry::Register<UITutorial>();
    ComponentRegistry::Register<TouchNotiDerHeart>();
    ComponentRegistry::Register<TouchNotifi>();
    ComponentRegistry::Register<TimedNotice>();
    ComponentRegistry::Register<WideScreenRect>();
    ComponentRegistry::Register<UIHome>();
    ComponentRegistry::Register<UILevel>();
    ComponentRegistry::Register<LevelItem>();
    ComponentRegistry::Register<LevelHomeController>();
    ComponentRegistry::Register<UIUnLockNewItem>();
    ComponentRegistry::Register<TutorialUseBooter>();
    ComponentRegistry::Register<ButtonUnlock>();
    ComponentRegistry::Register<UIContentCarousel>();
    ComponentRegistry::Register<DraggableHeader>();
    ComponentRegistry::Register<EventManager>();
    ComponentRegistry::Register<QunFirebaseManager>();
    ComponentRegistry::Register<QunAnalyticsManager>();
    ComponentRegistry::Register<FacebookManager>();
    ComponentRegistry::Register<CheckDisconnect>();
    ComponentRegistry::Register<NetworkCheckManager>();
    ComponentRegistry::Register<NetworkUIHandler>();
    ComponentRegistry::Register<AdsManager>();
    ComponentRegistry::Register<MaxMediationController>();
    ComponentRegistry::Register<IronSourceMediationController>();
    ComponentRegistry::Register<CountDownInterManager>();
    ComponentRegistry::Register<AppOpenAdsManager>();
    ComponentRegistry::Register<AdsTestMediationController>();
    ComponentRegistry::Register<PanelAdsTest>();
    ComponentRegistry::Register<TestingBanner>();
    ComponentRegistry::Register<Manager>();
}

/// The scene's template from its file; null, with the error logged, when it cannot be read.
std::shared_ptr<sg::NodeTemplate> ReadScene(const char* name) {
    // The name is given without its extension, which comes from the list: "Start" is looked up as
    // Config/Scenes/Start with json.
    const auto file = sg::Assets::ResolveFile(std::string("Config/Scenes/") + name, {"json"});
    std::vector<std::string> errors;
    // A file that is not found takes the same path as one that cannot be parsed: the result is
    // null. In the first case FromFile is not called and `errors` stays empty.
    std::shared_ptr<sg::NodeTemplate> scene =
        file ? sg::NodeTemplate::FromFile(file->string(), errors) : nullptr;
    // Only the first parse error is added to the message. With no file found there is none to add,
    // and the text ends at "cannot be read".
    if (!scene)
        sg::Log::Error(std::string("Scene ") + name + " cannot be read" +
                       (errors.empty() ? "" : ": " + errors.front()));
    return scene;
}

// Reads the file right away, so a bad scene is known during setup and not when the player reaches
// it. In that case nothing is registered under the name or index.
bool RegisterScene(const char* name, int buildIndex) {
    std::shared_ptr<sg::NodeTemplate> scene = ReadScene(name);
    if (!scene) return false;
    // The callback holds its own share of the template, which therefore outlives this function.
    // The file is parsed once, and each load of the scene, such as the reload that starts an
    // attempt, builds from that same template without reading the file again.
    sg::Engine::Current().RegisterScene(name, buildIndex,
                                        [scene](sg::Scene& s) { scene->BuildInto(s); });
    return true;
}

/// A scene the game's own flow never opens is read when it is first loaded, not at every
/// start. One that cannot be read loads empty, with the error logged each time.
void RegisterSceneReadOnLoad(const char* name, int buildIndex) {
    // A shared cell that holds the template pointer, null until the first load. The callback
    // captures the cell, so a template stored during one load is there for the next, even if the
    // callback itself has been copied in between.
    auto scene = std::make_shared<std::shared_ptr<sg::NodeTemplate>>();
    // `name` is captured as a bare pointer and read again at load time, long after this function
    // has returned. It must point to text that lasts as long as the program, as the GameScenes
    // literals do; the buffer of a temporary string would be gone by then.
    sg::Engine::Current().RegisterScene(name, buildIndex, [name, scene](sg::Scene& s) {
        // After a successful read, later loads skip the file. A failed read leaves the cell null,
        // so the next load tries the file again.
        if (!*scene) *scene = ReadScene(name);
        if (*scene) (*scene)->BuildInto(s);
    });
}

}  // namespace

// The order counts: layers, component classes and asset loaders are all registered before the
// first scene file is read, so that whatever a scene refers to is already known. Add new
// registrations above the scene lines.
bool SetUpGame() {
    BoardLayers::Define();
#ifndef NDEBUG
    // The returned system is not used; the call is made for its effect on the engine, and only in
    // builds where NDEBUG is not defined.
    sg::Engine::Current().GetSystem<BoardInvariantCheck>();
#endif
    RegisterComponents();
    sg::RegisterSkeletonLoader();
    sg::RegisterAudioClipLoader();
    LevelAsset::RegisterLoader();
    SDKSetup::RegisterLoader();
    // Gives no result to check, so a bad ad test file cannot make setup fail. The build index is
    // passed explicitly, so registering 2 ahead of 0 and 1 does not change their numbers.
    RegisterSceneReadOnLoad(GameScenes::AdsTest, 2);
    // Both scenes must be readable. If Start fails, && skips Game, so only the error for Start is
    // logged and a bad Game file shows up once Start is mended. What was registered above stays
    // registered even when this returns false.
    return RegisterScene(GameScenes::Start, 0) && RegisterScene(GameScenes::Game, 1);
}

}  // namespace slidegate
