// UISettingBase.cpp
#include "game/ui/UISettingBase.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate {
namespace {

// Keeps each switch in step between its field, its button's picture and the progress record, with
// music and effects also passed to the sound manager. Awake wires the buttons and then calls Init,
// which copies the record into the fields; from then on each handler flips its field, redraws the
// button and writes the record back. The record is the lasting copy, so Init must run before the
// first press, or a handler would flip the field's default instead of the saved value.
UserData& Record() {
    return Game::Data->Load<UserData>();
}

void Click() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
}

}  // namespace

void UISettingBase::Wire(const sg::Ref<sg::Button>& button, std::function<void()> action) {
    // A template may leave a button out: its switch then simply has no control.
    if (button) button->onClick.Add(std::move(action));
}

void UISettingBase::Awake() {
    UIElement::Awake();
    Wire(btn_music, [this] { OnMusic(); });
    Wire(btn_sound, [this] { OnSound(); });
    Wire(btn_vib, [this] { OnVib(); });
    Wire(btn_close, [this] { CloseSetting(); });
    Init();
}

void UISettingBase::Init() {
    const UserData& record = Record();
    musicOn = record.musicOn;
    soundOn = record.soundOn;
    vibrateOn = record.vibrateOn;
    ChangeStateSprite(musicOn, btn_music.get(), _musicOn, _musicOff);
    ChangeStateSprite(soundOn, btn_sound.get(), _soundOn, _soundOff);
    ChangeStateSprite(vibrateOn, btn_vib.get(), _vibOn, _vibOff);
    // The saved choices are pushed to the sound manager here, so they take effect without a press.
    AudioManager::ChangeBGSound(musicOn);
    AudioManager::ChangeSFXSound(soundOn);
}

void UISettingBase::OnMusic() {
    musicOn = !musicOn;
    ChangeStateSprite(musicOn, btn_music.get(), _musicOn, _musicOff);
    Record().musicOn = musicOn;
    Click();
    AudioManager::ChangeBGSound(musicOn);
}

void UISettingBase::OnSound() {
    soundOn = !soundOn;
    ChangeStateSprite(soundOn, btn_sound.get(), _soundOn, _soundOff);
    Record().soundOn = soundOn;
    // The click of switching effects off is heard, the click of switching them on is not.
    Click();
    AudioManager::ChangeSFXSound(soundOn);
}

void UISettingBase::OnVib() {
    vibrateOn = !vibrateOn;
    ChangeStateSprite(vibrateOn, btn_vib.get(), _vibOn, _vibOff);
    Record().vibrateOn = vibrateOn;
    Click();
}

void UISettingBase::ChangeStateSprite(bool status, sg::Button* button, const std::string& on,
                                      const std::string& off) {
    if (!button) return;
    // The picture sits on the button's own node; a button without an image there keeps its look
    // while the switch still works.
    if (auto* image = button->node()->GetComponent<sg::Image>()) image->sprite = status ? on : off;
}

}  // namespace slidegate
