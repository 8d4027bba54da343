// TestingBanner.cpp: the widget's calls on the ads manager and its status line.
#include "game/ads/TestingBanner.h"

#include "game/ads/AdsManager.h"

namespace slidegate {

// Wires the test widget's load, show and destroy buttons to the ads manager; a button or label
// left unset in the scene is skipped, and a press without a manager does nothing.
void TestingBanner::Start() {
    if (m_ButtonLoad) m_ButtonLoad->onClick.Add([this] { OnLoadBanner(); });
    if (m_ButtonShow) m_ButtonShow->onClick.Add([this] { OnShowBanner(); });
    if (m_ButtonDestroy) m_ButtonDestroy->onClick.Add([this] { OnDestroyBanner(); });
}

void TestingBanner::OnLoadBanner() {
    if (AdsManager* manager = AdsManager::Instance()) manager->RequestBanner();
}

void TestingBanner::OnShowBanner() {
    if (AdsManager* manager = AdsManager::Instance()) manager->ShowBannerAds();
}

void TestingBanner::OnDestroyBanner() {
    if (AdsManager* manager = AdsManager::Instance()) manager->DestroyBanner();
}

void TestingBanner::UpdateStatus() {
    // The manager is fetched again on each update, so the label reads "False" while none exists
    // and follows one created later.
    AdsManager* manager = AdsManager::Instance();
    if (m_TextStatus)
        m_TextStatus->text = std::string("Banner Load: ") +
                             (manager && manager->IsBannerLoaded() ? "True" : "False");
}

}  // namespace slidegate
