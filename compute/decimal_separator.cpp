#include "compute/decimal_separator.h"

#include <atomic>
#include <stdexcept>

namespace trazemo {

namespace {
std::atomic<char> currentSeparator{'.'};
}

char DecimalSeparator() noexcept { return currentSeparator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char separator) {
    if (separator != '.' && separator != ',')
        throw std::invalid_argument("the decimal separator must be '.' or ','");
    currentSeparator.store(separator, std::memory_order_relaxed);
}

}  // namespace trazemo
