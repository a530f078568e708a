# Shared settings of our own targets: strict warnings, reproducible floating
# point, includes rooted at the repository top ("platform/Math/Vector3d.h").
function(dorvane_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Werror=switch -ffp-contract=off)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
endfunction()

# A platform module: one shared library per folder, so that the host and the
# add-in see a single instance of every platform singleton.
function(dorvane_platform_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  dorvane_strict(${target})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# A GoogleTest executable registered with CTest.
function(dorvane_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  dorvane_strict(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "DORVANE_LIB_DIR=${CMAKE_BINARY_DIR}/lib")
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, in name order.
function(dorvane_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(dir ${child} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
