cmake_minimum_required(VERSION 3.25)
# Writes the economic region of each subject of data/economic-regions.csv as
# rows of C++ for EconomicRegions.cpp to include. The region's name stays in
# the CSV: the engine keeps the index, the words belong to the front ends.
# cmake -DCSV=data/economic-regions.csv -DOUTPUT=EconomicRegionRows.inc -P RegionTable.cmake
file(STRINGS ${CSV} lines ENCODING UTF-8)
list(POP_FRONT lines header)
set(rows "// Generated from engine/data/economic-regions.csv by engine/RegionTable.cmake.\n")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^,\"]+),([0-4]),([^,\"]+)$")
        message(FATAL_ERROR "${CSV}: a row that is not a subject and its region: ${line}")
    endif()
    string(APPEND rows "{\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "${rows}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
