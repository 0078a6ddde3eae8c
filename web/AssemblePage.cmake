cmake_minimum_required(VERSION 3.25)
# Puts the page together: the style, the compiled engine and the page's
# script go inline into the HTML, so that one file holds everything.
# The scripts are joined in the order given (paths from SOURCE, or whole
# paths): each part of the page in a file of its own, the one that starts the
# page (rezadiv.js) last.
# cmake -DSOURCE=web -DENGINE=rezadiv_engine.js -DSCRIPTS="a.js|rezadiv.js"
#       -DOUTPUT=rezadiv.html -P AssemblePage.cmake
file(READ ${SOURCE}/rezadiv.html page)
file(READ ${SOURCE}/rezadiv.css style)
string(REPLACE "|" ";" script_files "${SCRIPTS}")
set(script "")
foreach(name IN LISTS script_files)
    if(NOT IS_ABSOLUTE ${name})
        set(name ${SOURCE}/${name})
    endif()
    file(READ ${name} part)
    string(APPEND script "${part}\n")
endforeach()
file(READ ${ENGINE} engine)
foreach(part style script engine)
    # A closing tag inside would end the element early.
    string(FIND "${${part}}" "</" closing)
    if(NOT closing EQUAL -1)
        string(REPLACE "</" "<\\/" ${part} "${${part}}")
    endif()
endforeach()
string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
string(REPLACE "/*@ENGINE@*/" "${engine}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
