// UISettingBase.h: the music, sound-effect and vibration switches that the pause and settings
// panels share: kept in the progress record and applied at once through the sound manager.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UISettingBase : public UIElement {
  public:
    sg::Ref<sg::Button> btn_close;
    sg::Ref<sg::Button> btn_music;
    sg::Ref<sg::Button> btn_sound;
    sg::Ref<sg::Button> btn_vib;
    /// The toggles' pictures, by icon name.
    std::string _musicOn, _musicOff, _soundOn, _soundOff, _vibOn, _vibOff;
    bool musicOn = true;
    bool soundOn = true;
    bool vibrateOn = true;

    template <class V>
    void SettingFields(V& v) {
        ElementFields(v);
        v("btn_close", btn_close);
        v("btn_music", btn_music);
        v("btn_sound", btn_sound);
        v("btn_vib", btn_vib);
        v("_musicOn", _musicOn);
        v("_musicOff", _musicOff);
        v("_soundOn", _soundOn);
        v("_soundOff", _soundOff);
        v("_vibOn", _vibOn);
        v("_vibOff", _vibOff);
    }

    bool ManualHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    /// Registers the panel, wires the buttons, then reads the switches: all as the panel is
    /// made, so its first frame on screen already shows them and its buttons answer.
    void Awake() override;
    void Init();
    void OnMusic();
    void OnSound();
    void OnVib();
    virtual void CloseSetting() = 0;
    /// The button's image shows `on` when `status` is set, else `off`.
    static void ChangeStateSprite(bool status, sg::Button* button, const std::string& on,
                                  const std::string& off);

  protected:
    static void Wire(const sg::Ref<sg::Button>& button, std::function<void()> action);
};

}  // namespace slidegate
