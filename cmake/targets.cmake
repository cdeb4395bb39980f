# One folder, one target. A folder's CMakeLists.txt names only what the folder stands on.

include(GoogleTest)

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

# ember_tests(<name> [EACH [FIRST <filter>] [WAITING <filter>] [PROCESSORS <count>]] [dependency...]): the tests of this
# folder, as one program. With EACH, ctest runs each of its tests on its own, named `<name>.<suite>.<test>`, beside the
# others, and counts each as busying PROCESSORS of the processors that `ctest -j` shares out; but those that the gtest
# filter WAITING names, which spend most of their time waiting, as one. Those that FIRST names are started before the
# rest: until ctest has timed them once, nothing else tells it which take longest.
function(ember_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "EACH" "FIRST;WAITING;PROCESSORS" "")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
    if(NOT arg_EACH)
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        return()
    endif()
    # The list is read from the program as it is built. Parameters are named by the tests' own names for them.
    set(each TEST_PREFIX ${name}. EXTRA_ARGS --gtest_brief=1 NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
    if(NOT arg_PROCESSORS)
        set(arg_PROCESSORS 1)
    endif()
    set(apart "")
    if(arg_FIRST)
        gtest_discover_tests(${name} ${each} TEST_FILTER ${arg_FIRST}
                             PROPERTIES PROCESSORS ${arg_PROCESSORS} COST 1000)
        list(APPEND apart ${arg_FIRST})
    endif()
    if(arg_WAITING)
        gtest_discover_tests(${name} ${each} TEST_FILTER ${arg_WAITING} PROPERTIES PROCESSORS 1)
        list(APPEND apart ${arg_WAITING})
    endif()
    set(rest "")
    if(apart)
        list(JOIN apart ":" apart)
        set(rest TEST_FILTER -${apart})
    endif()
    gtest_discover_tests(${name} ${each} ${rest} PROPERTIES PROCESSORS ${arg_PROCESSORS})
endfunction()
