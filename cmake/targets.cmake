# One folder is one target. These functions gather the folder's sources, so that a new file needs no
# edit here, and the folder's CMakeLists.txt says only what it stands on.

function(sanqo_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# sanqo_library(<name> [PUBLIC <library>...] [PRIVATE <library>...]) builds the folder as sanqo_<name>.
function(sanqo_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    sanqo_folder_sources(sources)
    add_library(sanqo_${name} STATIC ${sources})
    target_include_directories(sanqo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sanqo_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# sanqo_tests(<name> <library>...) builds the folder as <name>_tests; its cases carry the label <name>.
function(sanqo_tests name)
    sanqo_folder_sources(sources)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARGN} sanqo_test_support GTest::gmock_main)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()

# sanqo_benchmark(<name> <library>...) builds <name>_bench from <name>_bench.cpp.
function(sanqo_benchmark name)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(sanqo_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()
