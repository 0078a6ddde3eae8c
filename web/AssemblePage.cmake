cmake_minimum_required(VERSION 3.25)
# Puts the page together: the style, the compiled engine and the page's
# script go inline into the HTML, so that one file holds everything.
# cmake -DSOURCE=web -DENGINE=rezadiv_engine.js -DOUTPUT=rezadiv.html -P AssemblePage.cmake
file(READ ${SOURCE}/rezadiv.html page)
file(READ ${SOURCE}/rezadiv.css style)
file(READ ${SOURCE}/rezadiv.js script)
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
