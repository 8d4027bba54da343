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
    /// Creates the `countIns` badges, numbered from `mapLevel` + `countIns` down to
    /// `mapLevel` + 1.
    void InsItem();
    /// Marks the last badge done (its number hidden) and the one before it current.
    void InitValueList();
};

}  // namespace slidegate
