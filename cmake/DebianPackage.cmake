# `cpack -G DEB` in the build folder makes trazemo_<version>_<arch>.deb from
# what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trazemo)
set(CPACK_PACKAGE_VENDOR "Grupo Ostrakel")
set(CPACK_PACKAGE_CONTACT "Grupo Ostrakel <trazemo@ostrakel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "magnetic field of a finite solenoid at a point")
# Lines of at most 80 characters, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Trazemo computes the magnetic flux density that a finite solenoid carrying"
  "a steady current produces at one point given in cylindrical coordinates, by"
  "summing the Biot-Savart contributions along its helical winding. It shows"
  "the components Bt, Br, Bz and the magnitude B in millitesla and copies them"
  "to the clipboard. The window is in Spanish. The command trazemo-profile"
  "computes the same sum along a line of points, as CSV and as a plot, and sets"
  "a lab's measured points beside the models, fitted by least squares. The field"
  "explorer trazemo-explorador maps the field over the R-Z plane, with the"
  "profile through a probe point and the sum's convergence there, and the"
  "winding's inductance. The command trazemo-inductance gives that inductance"
  "by six models, from the helical wire itself to the textbook approximations.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ostrakel.org/trazemo/")
# dpkg-shlibdeps finds the Qt 6 and C++ libraries the executable links to; the
# window's font falls back to Liberation Sans, whose metrics its layout was made for;
# the explorer shows Qt's own texts in Spanish from Qt's translations; GSL fits
# the models to measured points (named also here, should it ever be linked statically).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, libgsl27")

include(CPack)
