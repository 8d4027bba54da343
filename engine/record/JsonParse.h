// JsonParse.h: reads a JSON text into the ordered JSON type faster than its own parser, with the
// same result.
#pragma once

#include <string_view>

#include "engine/record/Fields.h"

namespace sg {

/// What `Json::parse(text, nullptr, false)` gives, a discarded value for a text that is not
/// JSON included, built without copying: the ordered type keeps an object's members in a list,
/// and its own parser deep-copies every member each time that list grows. Here each object's
/// members are gathered first and the object is made once, at its size. A key written twice
/// keeps its first place and its last value, as there.
Json ParseJson(std::string_view text);

}  // namespace sg
