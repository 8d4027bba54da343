// HeartManager.h: the hearts of the level being played, kept in the progress record so they
// survive the scene reload that starts each attempt.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace slidegate {

class UserData;

class HeartManager : public sg::Component {
  public:
    static inline sg::Ref<HeartManager> Instance;

    /// (current hearts, open slots), raised after every change of the counts.
    sg::Event<int, int> OnHeartChanged;
    int maxUnlockableHearts = 5;

    UserData& data() const;

    void Awake() override;
    void Update() override;

    void Init();
    void DecreaseHeart();
    void ResetCurrentHearts();
    void ResetHeartsState();
    bool UnlockOneHeart();
    bool IsOutOfHearts() const;
    bool IsOutOfZeroHearts() const;
    bool IsWarningOutOfHearts() const;
    bool IsOutOfUnlockableHearts() const;
    int CurrentUnlockHeart() const;
    int MaxUnlockableHeart() const;

  private:
    void Raise();
};

}  // namespace slidegate
