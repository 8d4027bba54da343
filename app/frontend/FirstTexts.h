// FirstTexts.h: the texts of the window's first frame, kept from one start to the next, so that
// the next start lays them out (loading their fonts) while its window is made and its game boots.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/render/WidgetArt.h"

namespace slidegate {

/// The file in the data folder that keeps them.
inline constexpr char kFirstTextsFile[] = "first-texts.json";

/// The texts kept in `file`, with the file's text in `kept`; none when there is no such file or
/// it cannot be read as kept texts (it is only a head start, never needed).
std::vector<TextToMeasure> ReadFirstTexts(const std::filesystem::path& file, std::string& kept);

/// Keeps `texts` in `file` unless it already holds them (`kept`, as read); false when the
/// file cannot be written.
bool KeepFirstTexts(const std::filesystem::path& file, const std::vector<TextToMeasure>& texts,
                    const std::string& kept);

}  // namespace slidegate
