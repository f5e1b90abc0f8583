/*
 * Passes the arguments and standard streams on, and returns the result as exit code.
 */
#include <unistd.h>

#include <iostream>

#include "leveltool/LevelToolCli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return LevelTool::LevelToolCli::Run(args, std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
