// RunSlidegate.h: runs the built slidegate binary with arguments, as a user's shell would.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace slidegate::apptest {

struct CliRun {
    int status;
    std::string out;  // standard output and standard error together
};

/// With `withErrors` false, `out` holds standard output alone.
inline CliRun Slidegate(const std::string& args, bool withErrors = true) {
    const std::string command =
        std::string(SLIDEGATE_BINARY) + " " + args + (withErrors ? " 2>&1" : "");
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

}  // namespace slidegate::apptest
