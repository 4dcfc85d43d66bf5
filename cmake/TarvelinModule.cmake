# SPDX-License-Identifier: MIT
# tarvelin_platform_sources(VAR file...): drops from the list VAR of .cpp files of
# the current folder the ones that are not for this system: the files named
# (the POSIX forms) and the *_linux.cpp ones from a Windows build, the
# *_windows.cpp ones from every other.
function(tarvelin_platform_sources var)
  set(sources ${${var}})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_linux(_test)?\\.cpp$")
    foreach(file IN LISTS ARGN)
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "_windows(_test)?\\.cpp$")
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# tarvelin_module(NAME DEPS dep... POSIX file...): a static library of every .cpp
# in src/NAME that is for this system, linked only against the modules the
# dependency ladder in src/README.md allows.
function(tarvelin_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;POSIX" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  tarvelin_platform_sources(sources ${ARG_POSIX})
  add_library(tarvelin_${name} STATIC ${sources})
  target_include_directories(tarvelin_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tarvelin_${name} PUBLIC ${ARG_DEPS})
endfunction()

# tarvelin_test(NAME LIBS lib... [EXCLUDE file...]): one GoogleTest executable of
# every *_test.cpp in tests/NAME that is for this system (*_windows_test.cpp on
# Windows only) but the files named, run by ctest case by case.
function(tarvelin_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;PROPERTIES;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${name}/${file})
  endforeach()
  tarvelin_platform_sources(sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    TARVELIN_CORPORA="${TARVELIN_CORPORA}"
    TARVELIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
endfunction()
