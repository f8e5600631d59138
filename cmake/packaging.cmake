# The Debian package: cpack -G DEB over the install rules. The libraries it depends on are found
# by dpkg-shlibdeps from the installed programs.
set(SS7_MAINTAINER "ss7plan developers <ss7plan@ss7plan.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ss7plan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ss7plan developers")
set(CPACK_PACKAGE_CONTACT ${SS7_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planning calculator for an intercity SS7 signalling network")
set(CPACK_PACKAGE_DESCRIPTION
    "ss7plan is a desktop engineering calculator for planners of an intercity
network of Common Channel Signalling System No. 7 (OKS No. 7 in Russian).
From the protocol parameters, the call statistics and the telephone network
(3 to 20 stations, their connectivity, channel counts and second-choice
routes) it computes the signalling-load coefficients, the structure of the
signalling network (loads, link counts, routing tables) and an optimisation
that routes light signalling relations through transit points.

The package holds the window program ss7plan, with a user's manual inside,
and the batch runner ss7plan-cli, which runs the same computations on a
design file and prints every result table as text or JSON. The interface is
in Russian.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SS7_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in Russian; without them they are in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
