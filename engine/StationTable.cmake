cmake_minimum_required(VERSION 3.25)
# Writes the climate stations of data/stations.csv as rows of C++ for
# ClimateStations.cpp to include.
# cmake -DCSV=data/stations.csv -DOUTPUT=ClimateStationRows.inc -P StationTable.cmake
file(STRINGS ${CSV} lines ENCODING UTF-8)
list(POP_FRONT lines header)
set(rows "// Generated from engine/data/stations.csv by engine/StationTable.cmake.\n")
foreach(line IN LISTS lines)
    # id, name (in quotes when it holds a comma), subject, then the figures.
    # (if() tests both sides of an OR, so each pattern has its own branch.)
    if(line MATCHES "^([0-9]+),\"([^\"]*)\",([^,]*),(.*)$")
    elseif(line MATCHES "^([0-9]+),([^,\"]*),([^,]*),(.*)$")
    else()
        message(FATAL_ERROR "${CSV}: a row that is not a station: ${line}")
    endif()
    string(REPLACE "," ", " figures "${CMAKE_MATCH_4}")
    string(APPEND rows "{${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_3}\", ${figures}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "${rows}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
