# Unity builds: each library and test compiles its sources a batch at a time,
# so the Qt, standard and project headers are parsed once per batch, not once
# per file. QUORVANE_UNITY=OFF compiles file by file.
option(QUORVANE_UNITY "Compile each library and test a batch of files at a time" ON)
set(QUORVANE_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

# quorvane_unity(<target>)
function(quorvane_unity target)
  if(QUORVANE_UNITY)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUORVANE_UNITY_BATCH})
  endif()
endfunction()

# quorvane_library(<target> [DEPS <targets>...])
# A library of every .cpp/.h in the calling folder and its subfolders that hold
# no CMakeLists.txt of their own. Targets are named after their folder, e.g.
# qv_core, qv_platform_vb.
function(quorvane_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE own_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS own_lists)
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${sub}/")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  quorvane_unity(${target})
endfunction()

# quorvane_test(<name> [WIDGETS] DEPS <targets>...)
# One test executable of every .cpp in the calling folder, registered with CTest.
# WIDGETS gives the tests one offscreen QApplication.
function(quorvane_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_WIDGETS)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/qt_application.cpp)
    list(APPEND ARG_DEPS Qt6::Widgets)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    QV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  quorvane_unity(${name})
  if(QUORVANE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A test fixture in an anonymous namespace is right in its own file; in a
    # unity batch GCC takes the file for a header and warns about it.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
