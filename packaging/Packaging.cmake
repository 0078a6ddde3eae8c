# Desktop integration and the Debian package.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/ru.rezadiv.Rezadiv.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/ru.rezadiv.Rezadiv.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/app/resources/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME rezadiv.png)
# An example object's pipe list, to open and try.
install(FILES ${PROJECT_SOURCE_DIR}/examples/kotelnaya.json
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rezadiv/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rezadiv)
set(CPACK_PACKAGE_VENDOR "Rezadiv")
set(CPACK_PACKAGE_CONTACT "Rezadiv developers <rezadiv@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thickness of glass-fibre pipe insulation by SNiP 41-03-2003")
# One string: the parts of a list would reach the control file joined by ";".
set(CPACK_PACKAGE_DESCRIPTION [=[
A desktop calculator for designers of pipeline insulation made of glass-fibre
pipe cylinders. It finds the insulation thickness by the norms of heat-flux
density, against condensation, for a given surface temperature, against the
freezing of standing water and for a two-pipe heat network in a channel,
proposes the standard cylinder to order with its check, and prints a one-page
report. A pipe list gathers the pipes of an object with the governing
criterion of each and the cylinders to order, saved, exported to Excel and
printed. The headless tool rezadiv-calc runs the same calculations from the
command line.]=])
set(CPACK_PACKAGE_INSTALL_DIRECTORY rezadiv)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Library dependencies come from the binaries themselves; the report and the
# window need the metric-compatible fonts of the designed faces, the toolkit's
# own dialogs its Russian translation. The Excel export is named too, so that
# the package says so even where shlibdeps is off.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, libxlsxwriter4")
include(CPack)
