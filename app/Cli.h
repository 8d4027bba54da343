// Cli.h: the command line of the slidegate binary.
#pragma once

namespace slidegate {

/// Parses the command line and runs the chosen command; returns the exit status.
int RunCli(int argc, char** argv);

}  // namespace slidegate
