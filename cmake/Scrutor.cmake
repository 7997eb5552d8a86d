# Build conventions shared by every subsystem folder.
#
#   x.cpp          part of the folder's library on both targets
#   x_posix.cpp    part of the library on the Linux target only
#   x_win32.cpp    part of the library on the Windows target only
#   x_test.cpp     unit tests, linked into one test program per folder
#   x_main.cpp     a program's main; the folder's CMakeLists adds it itself
#
# The same suffixes apply to tests: x_win32_test.cpp runs only on Windows,
# x_posix_test.cpp only on Linux.

set(SCRUTOR_WARNINGS -Wall -Wextra)

if(WIN32)
  set(SCRUTOR_OTHER_PLATFORM posix)
else()
  set(SCRUTOR_OTHER_PLATFORM win32)
endif()

function(scrutor_warnings target)
  target_compile_options(${target} PRIVATE ${SCRUTOR_WARNINGS})
endfunction()

# Collects the sources of the current folder that belong to this target.
function(_scrutor_sources out_lib out_test)
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib)
  set(test)
  foreach(f ${all})
    get_filename_component(n ${f} NAME_WE)
    if(n MATCHES "_${SCRUTOR_OTHER_PLATFORM}(_test)?$")
      continue()
    endif()
    if(n MATCHES "_test$")
      list(APPEND test ${f})
    elseif(n MATCHES "_main$")
      continue()
    else()
      list(APPEND lib ${f})
    endif()
  endforeach()
  set(${out_lib} ${lib} PARENT_SCOPE)
  set(${out_test} ${test} PARENT_SCOPE)
endfunction()

# scrutor_subsystem(<name> [DEPS lib...] [LIBS syslib...] [TEST_LIBS lib...])
# Makes the static library <name> of the current folder and its test program
# <name>_tests.
function(scrutor_subsystem name)
  cmake_parse_arguments(S "" "" "DEPS;LIBS;TEST_LIBS" ${ARGN})
  _scrutor_sources(lib_sources test_sources)
  if(lib_sources)
    add_library(${name} STATIC ${lib_sources})
    set(vis PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(vis INTERFACE)
  endif()
  target_include_directories(${name} ${vis} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} ${vis} ${S_DEPS} ${S_LIBS})
  if(lib_sources)
    scrutor_warnings(${name})
  endif()
  if(SCRUTOR_TESTS AND test_sources)
    scrutor_test_program(${name}_tests ${test_sources} LIBS ${name} ${S_TEST_LIBS})
  endif()
endfunction()

# scrutor_test_program(<name> sources... LIBS libs...)
function(scrutor_test_program name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE SCRUTOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  scrutor_warnings(${name})
  if(WIN32)
    # One CTest entry per program: starting a Wine process per test case is slow.
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
