# One folder, one target. A folder's CMakeLists.txt names only what the folder stands on.

# Adds every folder directly under `parent` that has a CMakeLists.txt.
function(ember_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# ember_library(<name> [FLAT] [dependency...]): the sources of this folder, and unless FLAT of its subfolders.
function(ember_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT" "" "")
    if(arg_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
endfunction()

# ember_tool(<name> [dependency...]): a developer's program, built only when asked for.
function(ember_tool name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(NOT EMBERFIST_TESTS)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()

# ember_tests(<name> [dependency...]): the tests of this folder, as one program.
function(ember_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()
