# Strict warnings for every target of ours.
function(talviro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()

# A time limit for each core test, so that a loop that never ends fails its test instead of stopping
# ctest (scripts/mutate sets a short one).
set(TALVIRO_CORE_TEST_TIMEOUT 120 CACHE STRING "Seconds that one core test may take")

# One place registers a core test: a GoogleTest executable linked to the core, labelled "core".
function(talviro_add_core_test source)
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE talviro_sheets GTest::gtest_main)
  talviro_warnings(${name})
  gtest_discover_tests(${name} PROPERTIES LABELS core TIMEOUT ${TALVIRO_CORE_TEST_TIMEOUT} DISCOVERY_TIMEOUT 30)
endfunction()

# A window test: a Qt Test executable on the offscreen platform, labelled "ui".
function(talviro_add_ui_test source)
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source} ${ARGN})
  target_link_libraries(${name} PRIVATE talviro_windows talviro_features Qt6::Test)
  talviro_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ui TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVIRO_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# Publishes a library's folder (e.g. windows/grid) to what links it, and to nothing else: the library
# gets an include root of its own in the build tree that holds a link to that folder alone. Includes
# name the folder ("windows/grid/sheet_model.h"), so a file that includes a folder its library does not
# link finds no such header and fails to compile.
function(talviro_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
