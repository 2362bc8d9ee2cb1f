# One ctest test per test suite of a test program, in place of one per test: a sanitised test
# program takes longer to start and stop (the sanitizers setting up, the leak check) than most
# of its tests take to run.
#
# Included by CMakeLists.txt, it gives zandor_test_suites(<target> PREFIX <prefix>): after
# every link the program's suites are listed (the script part below, run with cmake -P) into a
# file ctest reads. The test "<prefix><suite>" runs "<program> --gtest_filter=<suite>.*"; its
# output names the test that failed. A suite whose tests were all skipped shows as skipped.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(ZANDOR_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

  # PREFIX: before the name of each suite (suites of different programs may share a name);
  # ENVIRONMENT: the environment of every suite's run, as "NAME=value" entries.
  function(zandor_test_suites target)
    cmake_parse_arguments(S "" "PREFIX" "ENVIRONMENT" ${ARGN})
    set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
    string(REPLACE ";" "|" environment "${S_ENVIRONMENT}")
    add_custom_command(TARGET ${target} POST_BUILD
      BYPRODUCTS ${suites_file}
      COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D SUITES_FILE=${suites_file}
              -D PREFIX=${S_PREFIX} -D ENVIRONMENT=${environment} -P ${ZANDOR_TEST_SUITES_SCRIPT}
      VERBATIM)
    file(WRITE ${include_file}
      "if(EXISTS \"${suites_file}\")\n"
      "  include(\"${suites_file}\")\n"
      "else()\n"
      "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  endfunction()
  return()
endif()

# cmake -D PROGRAM=<test program> -D SUITES_FILE=<file to write> -D PREFIX=<prefix>
#       -D ENVIRONMENT=<a|b> -P testsuites.cmake
execute_process(COMMAND ${PROGRAM} --gtest_list_tests TIMEOUT 60
                RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE problem)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${listed}):\n${problem}${listing}")
endif()

# A suite's line starts in the first column and ends its name with a full stop ("Suite." or
# "Instance/Suite.", perhaps followed by "  # TypeParam = ..."); its tests are indented.
string(REGEX MATCHALL "(^|\n)[A-Za-z0-9_/]+\\." suite_lines "${listing}")
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
# gtest's summary when nothing passed and every test that ran was skipped: nothing follows the
# list of skipped tests (no list of failures, no report of the sanitizers).
set(all_skipped "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [^\n]*\n(\\[  SKIPPED \\] [^\n]*\n)*$")
string(CONCAT text "set(program [==[${PROGRAM}]==])\nset(environment [==[${environment}]==])\n"
                   "set(all_skipped [==[${all_skipped}]==])\n")
# The suites that kill or fail a run at every disk call, the documents opened in LibreOffice, the
# several-workstation runs and the engine's runs beside other programs that lock (tables/Locks,
# tables/Modes/...) take from half a minute to minutes; the rest take seconds. ctest starts the
# costlier tests first, so on a machine of few cores the long ones do not come last and leave the
# other cores idle while they finish.
function(suite_cost name out)
  if(name MATCHES "Kills$|Faults$")
    set(${out} 300 PARENT_SCOPE)
  elseif(name MATCHES "/Runs/|^layout/|^workstations/|^tables/Locks$|^tables/Modes/")
    set(${out} 200 PARENT_SCOPE)
  else()
    set(${out} 0 PARENT_SCOPE)
  endif()
endfunction()

foreach(line IN LISTS suite_lines)
  string(STRIP "${line}" suite)
  string(REGEX REPLACE "\\.$" "" suite "${suite}")
  suite_cost("${PREFIX}${suite}" cost)
  string(APPEND text
    "add_test([==[${PREFIX}${suite}]==] \${program} [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${PREFIX}${suite}]==] PROPERTIES ENVIRONMENT \"\${environment}\"\n"
    "                     SKIP_REGULAR_EXPRESSION \"\${all_skipped}\" COST ${cost}\n"
    "                     FIXTURES_REQUIRED scratch)\n")
endforeach()
file(WRITE ${SUITES_FILE}.new "${text}")
file(RENAME ${SUITES_FILE}.new ${SUITES_FILE})
