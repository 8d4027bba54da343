// KeyCountView.h: a panel that shows the player's key count and redraws it when keys change.
#pragma once

namespace slidegate {

class KeyCountView {
  public:
    virtual ~KeyCountView() = default;
    /// Shows the key count of the progress record now.
    virtual void RefreshKeyText() = 0;
};

}  // namespace slidegate
