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
  if(NOT BUILD_TESTING)
    message(FATAL_ERROR "lab_add_test(${T_NAME}) outside a tests folder: with BUILD_TESTING=OFF "
                        "the test folders are not configured, so tests belong in one")
  endif()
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
    lab_qt_target(${T_NAME})
    lab_uses_display(${T_NAME})
  endif()
endfunction()

# Window tests share one X display, and with it the clipboard and the keyboard focus: they run
# one at a time, while the pure tests run in parallel beside them.
function(lab_uses_display)
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK x_display)
endfunction()

# lab_add_subdirectories(<dir>... [PENDING <dir>...]): adds each listed folder. A listed
# folder without a CMakeLists.txt is a configure error, so that a subsystem cannot drop out of
# the build unnoticed. Folders after PENDING are being built up right now: each is added once
# it exists, and until then configuring says that it is not there yet. Test folders (a last
# component ending in "tests") are left out when BUILD_TESTING is OFF, which builds without
# GoogleTest.
function(lab_add_subdirectories)
  cmake_parse_arguments(D "" "" "PENDING" ${ARGN})
  foreach(_dir ${D_UNPARSED_ARGUMENTS} ${D_PENDING})
    get_filename_component(_last ${_dir} NAME)
    if(NOT BUILD_TESTING AND _last MATCHES "tests$")
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    elseif(_dir IN_LIST D_PENDING)
      file(RELATIVE_PATH _shown ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${_dir})
      message(STATUS "Not there yet: ${_shown}")
    else()
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${_dir} is listed as a folder of the build "
                          "but has no CMakeLists.txt")
    endif()
  endforeach()
endfunction()

# lab_qt_target(<target>...): the defines every target that uses Qt is built with.
#   QT_NO_CAST_FROM_ASCII: a QString is never made from a char string behind our back; every
#     text of the program is converted on purpose (fromUtf8, QStringLiteral), so that Czech
#     captions and file texts keep their letters.
#   QT_NO_NARROWING_CONVERSIONS_IN_CONNECT: a signal's value never narrows silently on its way
#     into a slot (a double into an int).
function(lab_qt_target)
  foreach(_target ${ARGN})
    target_compile_definitions(${_target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
  endforeach()
endfunction()
