# libFuzzer targets: with LARKSPUR_FUZZ every source is built with clang's coverage instrumentation
# for the fuzzer, AddressSanitizer and UBSan, and fuzz/ adds the targets with larkspur_add_fuzz_target.
# scripts/fuzz builds them (build-fuzz/) and runs them; their executables all land in <build>/fuzz/,
# the seed maker beside them in <build>/fuzz-tools/.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "LARKSPUR_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()
if(NOT LARKSPUR_SANITIZE STREQUAL "")
  message(FATAL_ERROR "LARKSPUR_FUZZ brings its own sanitizers: leave LARKSPUR_SANITIZE empty")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -g -O1)
add_link_options(-fsanitize=address,undefined)

# Every fuzz target and the seed maker.
add_custom_target(fuzz_targets)

# larkspur_add_fuzz_target(NAME <target> SOURCES ... LIBS ...)
function(larkspur_add_fuzz_target)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_include_directories(${F_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz_targets ${F_NAME})
endfunction()
