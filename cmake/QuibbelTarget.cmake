# Shared compile settings: strict warnings, optional sanitizers.
add_library(quibbel_options INTERFACE)
target_compile_options(quibbel_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(QUIBBEL_WERROR)
  target_compile_options(quibbel_options INTERFACE -Werror)
endif()
if(QUIBBEL_SANITIZE)
  # -O1: the sanitizers' checks stay whole, and the long random-play runs and
  # the play-through tests run several times faster than unoptimised. GCC's
  # maybe-uninitialized warning misfires on the instrumented, partly inlined
  # standard library (optional, regex); the release build keeps it.
  target_compile_options(quibbel_options INTERFACE -O1 -Wno-maybe-uninitialized -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quibbel_options INTERFACE -fsanitize=address,undefined)
endif()
if(QUIBBEL_TSAN)
  target_compile_options(quibbel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quibbel_options INTERFACE -fsanitize=thread)
endif()

# quibbel_library(NAME DEPS...): one static library per folder of src/, built
# from every source below that folder.
function(quibbel_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE quibbel_options ${ARG_PRIVATE})
endfunction()

# quibbel_tests(NAME LIBS...): one test binary per folder of tests/.
function(quibbel_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE quibbel_options test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QUIBBEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
