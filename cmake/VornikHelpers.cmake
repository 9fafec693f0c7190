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
  if(ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE test_support_qt ${ARG_DEPS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${ARG_NAME} PRIVATE test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  endif()
  if(VORNIK_TEST_PROGRAMS_WHOLE AND NOT ARG_PER_CASE)
    # Every case of the program in one process: under the sanitizers a
    # process start (Qt's above all) costs more than most cases do.
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "VORNIK_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  else()
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "VORNIK_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  endif()
endfunction()
