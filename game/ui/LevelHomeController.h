// LevelHomeController.h: the short column of level badges on the home screen, the highest
// number first, ending with the level just finished and the one to play.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/record/Fields.h"

namespace slidegate {

class LevelItem;

class LevelHomeController : public sg::Component {
  public:
    std::vector<LevelItem*> lsItem;
    /// The badge, a node tree in the template format.
    sg::Json levelItem;
    int countIns = 3;
    sg::Ref<sg::Node> trafIns;

    template <class V>
    void Fields(V& v) {
        v("levelItem", levelItem);
        v("countIns", countIns);
        v("trafIns", trafIns);
    }

    void Start() override;
    /// Creates the `countIns` badges, numbered down to the last level won (`mapLevel`), or to
    /// level 1 before any win.
    void InsItem();
    /// Marks the levels already won done (their numbers hidden) and the level to play
    /// (`mapLevel` + 1) current.
    void InitValueList();

  private:
    /// The number of the lowest badge.
    static int BottomLevel();
};

}  // namespace slidegate
