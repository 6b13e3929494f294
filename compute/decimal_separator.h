#pragma once
// The one place that holds the decimal separator of number conversion and
// formatting, as a locale would. The window sets it from the user's locale at
// start-up; tests switch it between '.' and ','. Only '.' and ',' are accepted.

namespace trazemo {

char DecimalSeparator() noexcept;
void SetDecimalSeparator(char separator);

}  // namespace trazemo
