# Debian's nlohmann-json headers for the emscripten build, without the rest
# of /usr/include, whose C library is not emscripten's.
set(REZADIV_WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${REZADIV_WEB_INCLUDE})
find_path(REZADIV_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(CREATE_LINK ${REZADIV_NLOHMANN_DIR}/nlohmann ${REZADIV_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${REZADIV_WEB_INCLUDE})
# find_package then finds the target made and leaves it as it is.
set(nlohmann_json_DIR /usr/share/cmake/nlohmann_json CACHE PATH "Debian's nlohmann-json package")
