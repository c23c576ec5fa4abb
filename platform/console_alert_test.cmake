# The console alert with no terminal on standard input (input from the NUL device): it writes its
# message and returns at once, without asking for Enter.
# cmake -DPROGRAM=vorpeth_console_alert_probe.exe -P console_alert_test.cmake
if(CMAKE_HOST_WIN32)
  set(nowhere NUL)
else()
  set(nowhere /dev/null)
endif()
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${nowhere} OUTPUT_VARIABLE out ERROR_VARIABLE out
                TIMEOUT 60 RESULT_VARIABLE rc)
foreach(expected "Vorpeth: Not 7 Cards" "returned")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "console alert without a terminal: no \"${expected}\" in: ${out} (${rc})")
  endif()
endforeach()
string(FIND "${out}" "press Enter" asked)
if(NOT asked EQUAL -1)
  message(FATAL_ERROR "console alert asked for Enter without a terminal: ${out}")
endif()
message(STATUS "returns at once without a terminal")
