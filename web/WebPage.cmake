# The browser page, built with Debian's emscripten by scripts/build-web.sh in
# a folder of its own and installed beside the program. Without emscripten
# the program builds without it.
find_program(EMCMAKE_PROGRAM emcmake)
if(NOT EMCMAKE_PROGRAM)
    message(STATUS "emscripten not found: building without the browser page")
    return()
endif()
include(ExternalProject)
set(REZADIV_WEB_BUILD_DIR ${CMAKE_BINARY_DIR}/web)
set(REZADIV_WEB_PAGE ${REZADIV_WEB_BUILD_DIR}/web/rezadiv.html)
ExternalProject_Add(rezadiv_web
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${REZADIV_WEB_BUILD_DIR}
    CONFIGURE_COMMAND ""
    BUILD_COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-web.sh ${REZADIV_WEB_BUILD_DIR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${REZADIV_WEB_PAGE})
install(FILES ${REZADIV_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/rezadiv/web)
