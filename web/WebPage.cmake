# The browser page, built with Debian's emscripten by scripts/build-web.sh in
# a folder of its own and installed beside the program. Without emscripten
# the program builds without it.
if(NOT EMCMAKE_PROGRAM)
    message(STATUS "emscripten not found: building without the browser page")
    return()
endif()
# The page bundles its workbook writer from the npm registry (web/package-lock.json).
find_program(NPM_PROGRAM npm)
if(NOT NPM_PROGRAM AND NOT EXISTS ${PROJECT_SOURCE_DIR}/web/node_modules/exceljs/package.json)
    message(STATUS "npm not found: building without the browser page")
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
# The licence of the workbook writer inside the page goes beside it.
install(FILES ${PROJECT_SOURCE_DIR}/web/node_modules/exceljs/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/rezadiv/web RENAME exceljs-LICENSE OPTIONAL)

# The page in a real browser, against the tool; once, in any locale (the
# browser's figures do not depend on it).
if(REZADIV_BUILD_TESTS)
    find_program(CHROMIUM_PROGRAM chromium)
    find_program(CHROMEDRIVER_PROGRAM chromedriver)
    find_program(NODE_PROGRAM node)
    if(CHROMIUM_PROGRAM AND CHROMEDRIVER_PROGRAM)
        # One test file of web/tests (on web/tests/page_case.py) as one test.
        function(rezadiv_page_test name file)
            add_test(NAME ${name}
                     COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/web/tests/${file}
                             ${REZADIV_WEB_PAGE} $<TARGET_FILE:rezadiv-calc>
                             ${PROJECT_SOURCE_DIR}/examples/kotelnaya.json
                             ${PROJECT_SOURCE_DIR}/web/tests/data)
            set_tests_properties(${name} PROPERTIES LABELS browser TIMEOUT 300)
        endfunction()
        rezadiv_page_test(web_page_test page_test.py)
        rezadiv_page_test(web_list_test page_list_test.py)
        rezadiv_page_test(web_docs_test page_docs_test.py)
        rezadiv_page_test(web_calc_test page_calc_test.py)
        rezadiv_page_test(web_files_test page_files_test.py)
        rezadiv_page_test(web_polish_test page_polish_test.py)
        rezadiv_page_test(web_title_test page_title_test.py)
        rezadiv_page_test(web_sheet_test page_sheet_test.py)
    else()
        message(STATUS "chromium or chromedriver not found: the page is not tested in a browser")
    endif()
    if(NODE_PROGRAM AND EXISTS /usr/src/googletest/googletest/src/gtest-all.cc)
        add_test(NAME web_number_rules_tests
                 COMMAND ${NODE_PROGRAM} ${REZADIV_WEB_BUILD_DIR}/web/tests/web_number_rules_tests.js
                         --gtest_filter=-DecimalCommaLocale.*)
    endif()
endif()
