# Every library and executable links ganu_common, so that all of them compile with the same flags and definitions
# and can share one precompiled header.
add_library(ganu_common INTERFACE)
target_link_libraries(ganu_common INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport SQLite::SQLite3 PkgConfig::SODIUM)
target_include_directories(ganu_common INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(ganu_common INTERFACE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)

add_library(ganu_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(ganu_pch PUBLIC ganu_common)
target_precompile_headers(ganu_pch PUBLIC ${CMAKE_SOURCE_DIR}/cmake/pch.h)

# Tests and their support are compiled without optimisation: they exercise the optimised libraries, and the
# optimiser is most of the cost of compiling their many small test bodies. They share a precompiled header of
# their own (a precompiled header is only valid for the optimisation level it was made with).
set(GANU_TEST_COMPILE_OPTIONS -O0 -g0)

# Each library and test binary compiles its sources in a few combined units (a unity build): the headers of a
# unit are read once instead of once per source. Sources keep their helpers in differently named anonymous
# namespaces' members, so that they combine. GANU_UNITY_BUILD=OFF compiles them one by one (for a tool that reads
# single files).
option(GANU_UNITY_BUILD "Compile each target's sources in combined units" ON)
function(ganu_unity name)
  if(GANU_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# ganu_library(<name> <sources...> [DEPENDS <targets...>])
function(ganu_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PUBLIC ganu_common ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM ganu_pch)
  ganu_unity(${name})
endfunction()

# Qt Test without the build and source paths its target compiles into every test as definitions: those paths
# would make each test source miss the compiler cache in a clone in another folder.
if(TARGET Qt6::Test)
  add_library(ganu_qtest INTERFACE)
  target_include_directories(ganu_qtest INTERFACE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(ganu_qtest INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Core)
  target_compile_definitions(ganu_qtest INTERFACE QT_TESTLIB_LIB)
endif()

# ganu_test(<name> <sources...> [SUPPORT] DEPENDS <targets...>): one lean test binary per source folder.
# SUPPORT links the session fixture of tests/support (the platform tests do without it).
function(ganu_test name)
  cmake_parse_arguments(ARG "SUPPORT" "" "DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_SUPPORT)
    target_link_libraries(${name} PRIVATE ganu_test_support)
  endif()
  target_link_libraries(${name} PRIVATE ganu_common ${ARG_DEPENDS} ganu_test_main ganu_qtest GTest::gmock GTest::gtest)
  target_compile_options(${name} PRIVATE ${GANU_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM ganu_test_pch)
  ganu_unity(${name})
  ganu_add_test_shards(${name})
endfunction()

# A test binary runs as a few CTest entries, each one process running a share (a shard) of its test cases: one
# process per test case would spend most of the time starting processes and preparing fixtures' Qt state. A
# failing case is named in the output of its shard (gtest's summary lists every failed test by name).
set(GANU_TEST_SHARDS 4 CACHE STRING "CTest entries (processes) per test binary")
function(ganu_add_test_shards name)
  foreach(i RANGE 1 ${GANU_TEST_SHARDS})
    math(EXPR index "${i} - 1")
    add_test(NAME ${name}/${i} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}/${i} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${GANU_TEST_SHARDS};GTEST_SHARD_INDEX=${index}"
      TIMEOUT 600)
  endforeach()
endfunction()

# The moc step of a target whose folders hold no Q_OBJECT, Q_GADGET or Q_NAMESPACE class is switched off: it would
# only generate and compile an empty file (with the precompiled header) for every such target, most test binaries
# among them. The folders are read when CMake configures; after adding the first such class to a folder that had
# none, configure again.
function(ganu_skip_empty_moc dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT automoc OR NOT sources)
      continue()
    endif()
    set(folders "")
    foreach(source ${sources})
      if(source MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${source_dir}/${source}")
      endif()
      get_filename_component(folder "${source}" DIRECTORY)
      list(APPEND folders "${folder}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(needed FALSE)
    foreach(folder ${folders})
      file(GLOB files "${folder}/*.h" "${folder}/*.cpp")
      foreach(file ${files})
        file(STRINGS "${file}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(hits)
          set(needed TRUE)
          break()
        endif()
      endforeach()
      if(needed)
        break()
      endif()
    endforeach()
    if(NOT needed)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    ganu_skip_empty_moc(${subdir})
  endforeach()
endfunction()
