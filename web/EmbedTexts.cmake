cmake_minimum_required(VERSION 3.25)
# Writes the texts of files as C++ arrays of their bytes, so that the page
# carries the very texts the window shows and no file is read at run time.
# cmake -DFILES="a.txt|b.txt" -DOUTPUT=texts.inc -P EmbedTexts.cmake
# gives, for each file in order, {"<bytes as hex>", size} in a list the
# including file wraps.
string(REPLACE "|" ";" files "${FILES}")
set(out "// Generated from the files named below; edit those, not this.\n")
foreach(file IN LISTS files)
    file(READ ${file} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
    get_filename_component(name ${file} NAME)
    string(APPEND out "// ${name}\nstd::string_view(\"${escaped}\", ${size}),\n")
endforeach()
file(WRITE ${OUTPUT} "${out}")
