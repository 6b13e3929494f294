// trazemo-inductance: the winding's inductance by six models, as CSV.

#include <iostream>

#include "inductance/inductance_tool.h"
#include "options/command_line.h"

int main(int argc, char* argv[]) {
    return trazemo::inductance::RunInductanceTool(trazemo::options::ArgumentsOf(argc, argv), std::cout, std::cerr);
}
