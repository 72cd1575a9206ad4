# The Debian package of the suite: `cpack -G DEB` in the build folder, after a build.
#
# The package's dependencies on the Qt 6 and OpenGL runtime libraries are read off the
# installed programs by dpkg-shlibdeps, so that they follow the libraries the programs really
# link. Qt's platform plugin is loaded at run time, where dpkg-shlibdeps cannot see it: without
# it no window opens, so it is named here.
# The name and the maintainer (LAB_PACKAGE_CONTACT) come from packaging/CMakeLists.txt, which
# also installs the package's licence, changelog and manual pages.
set(CPACK_PACKAGE_NAME ${LAB_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analysis programs of a low-temperature physics laboratory")
# The long description, one line of the package's control file per line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Pathscope loads track tables of tracer particles filmed in liquid helium,\n"
       "derives velocities, accelerations, curvature and per-trajectory quantities,\n"
       "selects points by filter criteria and masks, and shows histograms and\n"
       "statistics; pathscope-batch runs the same computation for scripts.\n"
       "Ohmtherm turns resistance readings of calibrated thermometers into\n"
       "temperatures, Vaportherm helium-4 vapour pressures into ITS-90 temperatures.")
set(CPACK_PACKAGE_CONTACT "${LAB_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

include(CPack)
