#include "app/Cli.h"
namespace slidegate {
int RunCli(int, char**) {
    return 0;
}
}  // namespace slidegate
