# Build conventions shared by every subsystem folder.
#
#   x.cpp          part of the folder's library on both targets (unless it
#                  compiles a parser instance: PARSERS below)
#   x_posix.cpp    part of the library on the Linux target only
#   x_win32.cpp    part of the library on the Windows target only
#   x_test.cpp     unit tests, linked into one test program per folder
#   x_main.cpp     a program's main; the folder's CMakeLists adds it itself
#
# The same suffixes apply to tests: x_win32_test.cpp runs only on Windows,
# x_posix_test.cpp only on Linux. The helpers of a folder's tests live in its
# testing/ folder, never in what ships: their sources (testing/*.cpp, with
# the same platform suffixes) form the object library <name>_test_support,
# which the folder's test program links, and the tests of other folders can
# link too (TEST_LIBS).

set(SCRUTOR_WARNINGS -Wall -Wextra)
if(SCRUTOR_WARNINGS_AS_ERRORS)
  list(APPEND SCRUTOR_WARNINGS -Werror)
endif()

if(WIN32)
  set(SCRUTOR_OTHER_PLATFORM posix)
else()
  set(SCRUTOR_OTHER_PLATFORM win32)
endif()

function(scrutor_warnings target)
  target_compile_options(${target} PRIVATE ${SCRUTOR_WARNINGS})
endfunction()

# Collects the sources of the current folder that belong to this target, and
# those of its testing/ folder.
function(_scrutor_sources out_lib out_test out_support)
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB testing CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/testing/*.cpp)
  set(lib)
  set(test)
  set(support)
  foreach(f ${all} ${testing})
    get_filename_component(n ${f} NAME_WE)
    if(n MATCHES "_${SCRUTOR_OTHER_PLATFORM}(_test)?$")
      continue()
    endif()
    if(f MATCHES "/testing/[^/]*$")
      list(APPEND support ${f})
    elseif(n MATCHES "_test$")
      list(APPEND test ${f})
    elseif(n MATCHES "_main$")
      continue()
    else()
      list(APPEND lib ${f})
    endif()
  endforeach()
  set(${out_lib} ${lib} PARENT_SCOPE)
  set(${out_test} ${test} PARENT_SCOPE)
  set(${out_support} ${support} PARENT_SCOPE)
endfunction()

# Compile options of a folder's own code (its library and its parser
# instances).
function(_scrutor_library_options target)
  scrutor_warnings(${target})
  if(NOT WIN32)
    # One section per function and object, so that a program linked with
    # --gc-sections (vorn) leaves out what it never calls.
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
  endif()
endfunction()

# scrutor_subsystem(<name> [DEPS lib...] [LIBS syslib...] [TEST_LIBS lib...]
#                   [PARSERS source...])
# Makes the static library <name> of the current folder and its test program
# <name>_tests.
#
# PARSERS names the folder's sources that compile a parser instance (those
# that include parser/ada95_parser_impl.hpp). They stay out of the library:
# compiled as the object library <name>_parser_objects, they reach a program
# through the target <name>_parsers (those objects and the library <name>),
# which the folder's test program links, as does every program that runs
# those parsers. A grammar edit then recompiles them and relinks the programs
# that hold a parser, and no other: no archive changes, and a program that
# links the library alone keeps its link.
function(scrutor_subsystem name)
  cmake_parse_arguments(S "" "" "DEPS;LIBS;TEST_LIBS;PARSERS" ${ARGN})
  _scrutor_sources(lib_sources test_sources support_sources)
  list(TRANSFORM S_PARSERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  foreach(f ${S_PARSERS})
    if(NOT f IN_LIST lib_sources)
      message(FATAL_ERROR "scrutor_subsystem(${name}): ${f} is not a source of the library")
    endif()
  endforeach()
  list(REMOVE_ITEM lib_sources ${S_PARSERS})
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
    _scrutor_library_options(${name})
  endif()
  set(parsers)
  if(S_PARSERS)
    add_library(${name}_parser_objects OBJECT ${S_PARSERS})
    target_link_libraries(${name}_parser_objects PRIVATE ${name})
    _scrutor_library_options(${name}_parser_objects)
    add_library(${name}_parsers INTERFACE)
    target_link_libraries(${name}_parsers INTERFACE $<TARGET_OBJECTS:${name}_parser_objects> ${name})
    # The objects alone name files, not the target that makes them: a
    # generator that builds each folder's targets apart (Makefiles) would link
    # a program of another folder before they exist. A dependency of an
    # interface target is inherited by every target that links it.
    add_dependencies(${name}_parsers ${name}_parser_objects)
    set(parsers ${name}_parsers)
  endif()
  if(SCRUTOR_TESTS AND support_sources)
    add_library(${name}_test_support OBJECT ${support_sources})
    target_link_libraries(${name}_test_support PUBLIC ${name} ${S_TEST_LIBS} GTest::gmock GTest::gtest)
    scrutor_warnings(${name}_test_support)
  endif()
  if(SCRUTOR_TESTS AND test_sources)
    set(support)
    if(TARGET ${name}_test_support)
      set(support ${name}_test_support)
    endif()
    scrutor_test_program(${name}_tests ${test_sources} LIBS ${support} ${parsers} ${name} ${S_TEST_LIBS})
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

# Version blocks ---------------------------------------------------------
#
# scrutor_version_block(<target> PRODUCT_NAME <name>
#     [PRODUCT_VERSION <v>] [FILE_VERSION <v>] [COMPANY_NAME <c>]
#     [FILE_DESCRIPTION <d>] [LEGAL_COPYRIGHT <c>] [INTERNAL_NAME <n>]
#     [ORIGINAL_FILENAME <f>] [COMMENTS <c>])
#
# Gives a program (or library) its version block, which Windows.Version reads
# back at run time: on Windows a VERSIONINFO resource made with windres, with
# its strings in the table 040904E4 (U.S. English, code page 1252); on Linux
# the same strings in the section .scrutor_version of the program file (a
# module reads its own block in its memory).
# PRODUCT_VERSION defaults to the project's version, FILE_VERSION to the
# product version, COMPANY_NAME to Ossory, INTERNAL_NAME to the product name
# and ORIGINAL_FILENAME to the target's file name. A keyword given with ""
# makes an empty value.

if(WIN32)
  enable_language(RC)
endif()

function(_scrutor_version_numbers version out)
  string(REGEX MATCHALL "[0-9]+" parts "${version}")
  list(APPEND parts 0 0 0 0)
  list(SUBLIST parts 0 4 parts)
  string(REPLACE ";" "," numbers "${parts}")
  set(${out} ${numbers} PARENT_SCOPE)
endfunction()

# Sets V_<key> of the caller to value unless the caller was given it.
function(_scrutor_version_default key value)
  if(NOT given_${key})
    set(V_${key} "${value}" PARENT_SCOPE)
    set(given_${key} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(scrutor_version_block target)
  set(keys PRODUCT_NAME PRODUCT_VERSION FILE_VERSION COMPANY_NAME FILE_DESCRIPTION
           LEGAL_COPYRIGHT INTERNAL_NAME ORIGINAL_FILENAME COMMENTS)
  set(names ProductName ProductVersion FileVersion CompanyName FileDescription
            LegalCopyright InternalName OriginalFilename Comments)
  cmake_parse_arguments(V "" "${keys}" "" ${ARGN})
  foreach(key ${keys})
    if(DEFINED V_${key})
      set(given_${key} TRUE)
    endif()
  endforeach()
  foreach(key ${V_KEYWORDS_MISSING_VALUES})
    set(V_${key} "")
    set(given_${key} TRUE)
  endforeach()
  if(NOT given_PRODUCT_NAME)
    message(FATAL_ERROR "scrutor_version_block(${target}): PRODUCT_NAME is required")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(suffix ${CMAKE_SHARED_LIBRARY_SUFFIX})
    set(file_type 0x2)
  else()
    set(suffix ${CMAKE_EXECUTABLE_SUFFIX})
    set(file_type 0x1)
  endif()
  # The defaults, in this order: the file version defaults to the product
  # version as it stands after its own default.
  _scrutor_version_default(PRODUCT_VERSION "${PROJECT_VERSION}")
  _scrutor_version_default(COMPANY_NAME "Ossory")
  _scrutor_version_default(INTERNAL_NAME "${V_PRODUCT_NAME}")
  _scrutor_version_default(ORIGINAL_FILENAME "${target}${suffix}")
  _scrutor_version_default(FILE_VERSION "${V_PRODUCT_VERSION}")

  set(rc_values "")
  set(cpp_values "")
  foreach(key name IN ZIP_LISTS keys names)
    if(NOT given_${key})
      continue()
    endif()
    set(value "${V_${key}}")
    string(REPLACE "\\" "\\\\" rc_value "${value}")
    string(REPLACE "\"" "\"\"" rc_value "${rc_value}")
    string(REPLACE "\\" "\\\\" cpp_value "${value}")
    string(REPLACE "\"" "\\\"" cpp_value "${cpp_value}")
    string(REPLACE "\n" "\\n" cpp_value "${cpp_value}")
    string(APPEND rc_values "      VALUE \"${name}\", \"${rc_value}\"\n")
    string(APPEND cpp_values "    \"\\\\StringFileInfo\\\\040904E4\\\\${name}\" \"\\0\" \"${cpp_value}\" \"\\0\"\n")
  endforeach()

  if(WIN32)
    _scrutor_version_numbers("${V_FILE_VERSION}" file_numbers)
    _scrutor_version_numbers("${V_PRODUCT_VERSION}" product_numbers)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
    file(GENERATE OUTPUT ${out} CONTENT
"// Generated by scrutor_version_block: the version block of ${target}.
1 VERSIONINFO
  FILEVERSION ${file_numbers}
  PRODUCTVERSION ${product_numbers}
  FILEFLAGSMASK 0x3F
  FILEFLAGS 0x0
  FILEOS 0x40004
  FILETYPE ${file_type}
  FILESUBTYPE 0x0
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"040904E4\"
    BEGIN
${rc_values}    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x409, 1252
  END
END
")
  else()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.cpp)
    file(GENERATE OUTPUT ${out} CONTENT
"// Generated by scrutor_version_block: the version block of ${target}.
// Windows.Version reads it in the module's memory too (hidden: each module
// sees its own).
extern \"C\" {
__attribute__((section(\".scrutor_version\"), used, retain, visibility(\"hidden\")))
extern const char Scrutor_Version_Block[] =
    \"SCRUTOR VERSION BLOCK 1\" \"\\0\"
${cpp_values};
__attribute__((visibility(\"hidden\")))
extern const unsigned long Scrutor_Version_Block_Size = sizeof Scrutor_Version_Block;
}
")
  endif()
  target_sources(${target} PRIVATE ${out})
endfunction()
