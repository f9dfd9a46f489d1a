# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds tests/tsan in BUILD, then runs the parallel run's
# tests there (the FILTER subset: ThreadSanitizer slows them down many
# times). Any report of the sanitizer fails the test.
foreach(step configure build)
  if(step STREQUAL "configure")
    set(command ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -DCMAKE_CXX_COMPILER=${CXX})
  else()
    set(command ${CMAKE_COMMAND} --build ${BUILD} -j 2)
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ThreadSanitizer build failed to ${step}:\n${output}")
  endif()
endforeach()
set(ENV{TSAN_OPTIONS} "halt_on_error=1:second_deadlock_stack=1")
execute_process(COMMAND ${BUILD}/parallel_run_tests --gtest_filter=${FILTER} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the parallel run's tests failed under ThreadSanitizer")
endif()
