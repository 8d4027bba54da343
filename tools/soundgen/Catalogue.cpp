// Catalogue.cpp: the list of the game's clips and the functions that make them.
#include "tools/soundgen/Catalogue.h"

#include <array>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"

namespace slidegate::soundgen {

// Hands out two fixed tables: one pairs each clip's folder and name with the function that renders
// it, the other names the output folders. Both arrays are static, so the returned spans stay valid
// for the whole run, and nothing is synthesised until a caller invokes a recipe's make.
std::span<const ClipRecipe> Catalogue() {
    // The count is written by hand: raise it with each new clip, since a count above the entries
    // leaves a recipe whose make is null.
    static constexpr std::array<ClipRecipe, 12> clips{{
        {"Bgm", "Comedy (loop)", ComedyLoop},
        {"Bgm", "Comedy Pizzicato loop", ComedyPizzicatoLoop},
        {"Sfx", "Button", ButtonPop},
        {"Sfx", "sfx_button_tap", ButtonTap},
        {"Sfx", "back", BackBlip},
        {"Sfx", "popup_show", PopupChime},
        {"Sfx", "freeze", FreezeShimmer},
        {"Sfx", "move_fail", MoveFailBuzz},
        {"Sfx", "confetti", Confetti},
        {"Sfx", "block_push", BlockPush},
        {"Sfx", "swipe", SwipeWhoosh},
        {"Sfx", "spring", SpringBoing},
    }};
    return clips;
}

std::span<const std::string_view> SoundFolders() {
    static constexpr std::array<std::string_view, 3> folders{"Bgm", "Sfx", "Voice"};
    return folders;
}

}  // namespace slidegate::soundgen
