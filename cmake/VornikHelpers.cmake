# Precompiled headers (VORNIK_PCH). Parsing the Qt headers costs a window's
# file some four seconds, GoogleTest's and the standard library's an engine
# test file one to three, mostly more than compiling the file's own code at
# -O0. Each window library and the larger window test programs parse them
# once; the engine test programs share the one of test_support (the same
# flags: GCC refuses a header precompiled with others, and -Winvalid-pch
# under -Werror stops the build if it ever does). The files keep their own
# #include lines: a build with -DVORNIK_PCH=OFF shows a missing one.
set(VORNIK_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <span> <string>
    <string_view> <vector>)
set(VORNIK_PCH_QT <QApplication> <QCheckBox> <QColor> <QComboBox> <QFont> <QFrame> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QImage> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QRadioButton> <QString> <QStringList>
    <QVBoxLayout> <QWidget>)
# A precompiled header pays for itself from about this many files on.
set(VORNIK_PCH_MIN_SOURCES 8)

# vornik_library(NAME <target> DIRS <folders...> [DEPS <targets...>] [QT])
# Builds a static library from every .cpp directly inside the given folders.
# An empty set of sources gives an INTERFACE library so that later work can
# add sources without touching the build files.
function(vornik_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
    target_compile_options(${ARG_NAME} PRIVATE ${VORNIK_SANITIZED_LIBRARY_OPTIONS})
    list(LENGTH sources count)
    if(VORNIK_PCH AND "Qt6::Widgets" IN_LIST ARG_DEPS AND count GREATER_EQUAL VORNIK_PCH_MIN_SOURCES)
      target_precompile_headers(${ARG_NAME} PRIVATE ${VORNIK_PCH_STD} ${VORNIK_PCH_QT})
    endif()
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vornik_test(NAME <exe> DIRS <folders...> DEPS <targets...> [QT] [PER_CASE])
# One test executable from every .cpp in the folders, registered with CTest:
# one test per case, or, with VORNIK_TEST_PROGRAMS_WHOLE, the program as one
# test unless it is marked PER_CASE.
function(vornik_test)
  cmake_parse_arguments(ARG "QT;PER_CASE" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  # A test program's own files are large, run once and spend their time in
  # the libraries, which keep the build's optimisation: -O1 compiles them in
  # about two thirds of the time of -O3.
  target_compile_options(${ARG_NAME} PRIVATE $<$<CONFIG:Release>:-O1> ${VORNIK_TEST_SANITIZE_OPTIONS})
  list(LENGTH sources count)
  if(ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE test_support_qt ${ARG_DEPS} GTest::gtest GTest::gmock)
    if(VORNIK_PCH AND count GREATER_EQUAL VORNIK_PCH_MIN_SOURCES)
      target_precompile_headers(${ARG_NAME} PRIVATE ${VORNIK_PCH_STD} <gtest/gtest.h> ${VORNIK_PCH_QT} <QTest>)
    endif()
  else()
    target_link_libraries(${ARG_NAME} PRIVATE test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
    if(VORNIK_PCH)
      target_precompile_headers(${ARG_NAME} REUSE_FROM test_support)
    endif()
  endif()
  if(VORNIK_TEST_PROGRAMS_WHOLE AND NOT ARG_PER_CASE)
    # Every case of the program in one process: under the sanitizers a
    # process start (Qt's above all) costs more than most cases do.
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "VORNIK_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  else()
    # A parameterised case is named by its name alone (Members/Suite.Test/Name):
    # CMake's pretty values would append the printed parameter (the bytes of
    # its pointers, new in every process), and no cost in
    # tests/long_tests.cmake could name it.
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "VORNIK_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  endif()
endfunction()
