// SimAds.h: the headless runner's side of advertising: the `ads` script commands, the snapshot's
// "ads" member, and whether a full-screen advert stands between the player and the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace slidegate {

/// Whether the words after "ads" make a command the runner knows.
bool AdsCommandIsValid(const std::vector<std::string>& args);
/// Runs a valid `ads` command on the live game. The caller's actions of `reward` and
/// `interstitial` show up as "ad-caller" trace events (`action`: success, fail, shown, closed).
void RunAdsCommand(const std::vector<std::string>& args);
/// The snapshot's "ads" member; null before the ads manager is up.
sg::Json AdsSnapshot();
/// A full-screen advert is on screen: the game below gets no input.
bool AdvertOnScreen();

}  // namespace slidegate
