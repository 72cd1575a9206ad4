# lab_add_test(NAME <name> LABEL unit|gui|gl SOURCES <files...> LIBS <targets...>)
#
# One test executable registered with CTest under its label:
#   unit  pure computation, GoogleTest, no display
#   gui   Qt Test on real widgets (run under Xvfb by scripts/run-tests.sh)
#   gl    needs an OpenGL context (always under Xvfb)
# The environment every test runs with; under the sanitizers the leak checker ignores the
# system libraries' own leaks.
# HOME and TMPDIR are folders of the build's own: the window tests keep their settings under
# HOME (the toolkit's test mode) and the tests their scratch files under TMPDIR, so that two
# builds on one machine never share them.
set(LAB_TEST_ENV "LAB_SOURCE_DIR=${CMAKE_SOURCE_DIR};LAB_BINARY_DIR=${CMAKE_BINARY_DIR};HOME=${CMAKE_BINARY_DIR}/test-home;TMPDIR=${CMAKE_BINARY_DIR}/test-tmp")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-home ${CMAKE_BINARY_DIR}/test-tmp)
if(LAB_SANITIZE)
  list(APPEND LAB_TEST_ENV "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
endif()

function(lab_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_LABEL STREQUAL "unit")
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "${LAB_TEST_ENV}")
  if(NOT T_LABEL STREQUAL "unit")
    lab_uses_display(${T_NAME})
  endif()
endfunction()

# Window tests share one X display, and with it the clipboard and the keyboard focus: they run
# one at a time, while the pure tests run in parallel beside them.
function(lab_uses_display)
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK x_display)
endfunction()

# lab_add_subdirectories(<dir>...): adds each listed folder that has a CMakeLists.txt, so that
# a subsystem can be built up folder by folder.
macro(lab_add_subdirectories)
  foreach(_dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    endif()
  endforeach()
endmacro()
