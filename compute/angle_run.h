#pragma once
// One arithmetic progression of the running angle. A plain record, with no
// inline code, because the vector kernels that read it are compiled for other
// instruction sets than the rest of the program.

#include <cstdint>

namespace trazemo {

struct AngleRun {
    std::int64_t first = 0;  // the sample index of the first term; samples count from 1
    std::int64_t count = 0;  // how many terms
    double theta = 0;        // the angle of sample `first`
    double delta = 0;        // sample first + i has the angle theta + i * delta, exactly
};

}  // namespace trazemo
