#include "ui/calc_state.h"

namespace trazemo {

CalcStateRecord CalcState;

}  // namespace trazemo
