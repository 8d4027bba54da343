// LookKey.cpp: FNV-1a over the bytes of each value added.
#include "app/render/LookKey.h"

#include <cstring>

namespace slidegate {

LookKey& LookKey::Add(std::uint64_t v) {
    // FNV-1a over the value's eight bytes.
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (v >> (i * 8)) & 0xff;
        hash_ *= 0x100000001b3ull;
    }
    return *this;
}

LookKey& LookKey::Add(double v) {
    std::uint64_t bits = 0;
    if (v != 0) std::memcpy(&bits, &v, sizeof bits);  // 0 and -0 draw the same
    return Add(bits);
}

LookKey& LookKey::Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    for (unsigned char c : text) {
        hash_ ^= c;
        hash_ *= 0x100000001b3ull;
    }
    return *this;
}

}  // namespace slidegate
