// main.cpp: the slidegate binary: the game window, the headless runner and the tools.
#include "app/Cli.h"

int main(int argc, char** argv) {
    return slidegate::RunCli(argc, argv);
}
