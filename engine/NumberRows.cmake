cmake_minimum_required(VERSION 3.25)
# Writes chosen columns of a table of numbers as brace-enclosed rows of C++,
# one row a line, for a source file to include into an array of structs.
# cmake -DCSV=data/x.csv -DCOLUMNS=0,3,5 -DOUTPUT=XRows.inc -P NumberRows.cmake
string(REPLACE "," ";" COLUMNS "${COLUMNS}")
file(STRINGS ${CSV} lines ENCODING UTF-8)
list(POP_FRONT lines header)
cmake_path(GET CSV FILENAME source)
set(rows "// Generated from engine/data/${source} by engine/NumberRows.cmake.\n")
foreach(line IN LISTS lines)
    # The chosen cells hold plain numbers, so a line splits at its commas;
    # the columns after them may hold any words.
    string(REPLACE "," ";" cells "${line}")
    set(row "")
    foreach(column IN LISTS COLUMNS)
        list(GET cells ${column} cell)
        if(NOT cell MATCHES "^-?[0-9]+(\\.[0-9]+)?$")
            message(FATAL_ERROR "${CSV}: column ${column} is not a number in: ${line}")
        endif()
        list(APPEND row ${cell})
    endforeach()
    list(JOIN row ", " row)
    string(APPEND rows "{${row}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "${rows}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
