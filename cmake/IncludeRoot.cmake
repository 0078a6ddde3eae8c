# Each library sees only the folders of the libraries it links. Its public
# include root is a folder of the build tree holding one link, named after
# the library's source folder, so "engine/NormFlux.h" is found by whatever
# links rezadiv_engine and by nothing else: an include that runs up a layer
# does not compile. Called from the library's own CMakeLists.txt.
function(rezadiv_include_root target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
    if(NOT EXISTS ${root}/${folder})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
