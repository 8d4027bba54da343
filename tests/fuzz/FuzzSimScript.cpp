// FuzzSimScript.cpp: libFuzzer target: any text read as a headless runner script.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/headless/SimScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    slidegate::SimScript script;
    std::string error;
    // A refusal always says where and why.
    if (!slidegate::ParseSimScript(text, "fuzz.sim", script, error) && error.empty())
        __builtin_trap();
    return 0;
}
