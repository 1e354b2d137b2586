# hb_module(NAME [DIRS d...] [DEPS libs...] [EXCLUDE regex...]): a static library of every .cpp
# below the listed folders (default: the calling folder).
function(hb_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS .)
  endif()
  set(sources)
  foreach(dir ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # The patterns see a source's path below the calling folder, with a leading '/': the folders
  # above it (a checkout in .../web/, say) must not match.
  set(kept)
  foreach(source ${sources})
    file(RELATIVE_PATH below ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    set(excluded FALSE)
    foreach(pattern ${M_EXCLUDE})
      if("/${below}" MATCHES "${pattern}")
        set(excluded TRUE)
      endif()
    endforeach()
    if(NOT excluded)
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(sources ${kept})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()  # headers only, so far
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# hb_test_suite(NAME [THREADS] [TIMEOUT SECONDS] [FIXTURE NAME] LIBS...): one GoogleTest program
# of every .cpp in the calling folder. THREADS labels its tests "threads": the suites that the
# ThreadSanitizer build runs. TIMEOUT (default 30) is the most one of its tests may take in a
# plain build, three times that under a sanitizer: a hung test fails then instead of holding up
# the run. FIXTURE: the ctest fixture that its tests need set up first.
function(hb_test_suite name)
  cmake_parse_arguments(S "THREADS" "TIMEOUT;FIXTURE" "" ${ARGN})
  if(NOT S_TIMEOUT)
    set(S_TIMEOUT 30)
  endif()
  if(HB_SANITIZE OR HB_TSAN)
    math(EXPR S_TIMEOUT "${S_TIMEOUT} * 3")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${S_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main
    GTest::gmock)
  set(properties TIMEOUT ${S_TIMEOUT})
  if(S_THREADS)
    list(APPEND properties LABELS threads)
  endif()
  if(S_FIXTURE)
    list(APPEND properties FIXTURES_REQUIRED ${S_FIXTURE})
  endif()
  if(EMSCRIPTEN)
    hb_web_tool(${name})
  endif()
  target_compile_definitions(${name} PRIVATE
    HB_BIN_DIR="${CMAKE_BINARY_DIR}/bin" HB_TEST_WORK_DIR="${CMAKE_BINARY_DIR}/test-work"
    HB_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
