# The layer check over tests/data/layers, a tree that breaks each rule once: it must fail, naming
# every offending file with its include and the rule it breaks, and nothing else.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DKORVANE_LAYER_ROOT=${KORVANE_SOURCE_DIR}/tests/data/layers
          -P ${KORVANE_SOURCE_DIR}/cmake/CheckIncludeLayers.cmake
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree that breaks the layers:\n${output}")
endif()

set(expected
  "app/gadgets/gadget.cpp is in no folder of the layer table"
  "app/dialogs/report_dialog.cpp includes \"app/frame/report_commands.h\": app/dialogs may not include app/frame"
  "app/qt/message_adapter.cpp includes \"app/app_windows.h\": app/qt may not include app/*"
  "model/store.h includes \"engine/solve.h\": model may not include engine"
  "app/toolbar/toolbar_strip.cpp includes \"app/views/list_window.h\": app/toolbar may not include app/views")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check did not report: ${line}\nIt said:\n${output}")
  endif()
endforeach()

# The includes the rows allow are not reported: a dialog may include the program's own files, the
# engine the model, and a list window the toolbar below it.
foreach(allowed "report_dialog.cpp includes \"app/app_windows.h\"" "engine/solve.h includes"
                "app/views/list_window.h includes")
  string(FIND "${output}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The layer check reported an allowed include (${allowed}):\n${output}")
  endif()
endforeach()

# The engine's and the model's folders are rows of their own, each above the ones after it in its
# list: an include up that list is reported, one down it is not, and engine/ may include any of
# the model's folders. A new folder of the model is in no row until the list names it.
set(expected_folders
  "model/util/node_pickers.cpp includes \"model/store/data_store.h\": model/util may not include model/store"
  "engine/logs/run_logs.cpp includes \"engine/forecast/step_back.h\": engine/logs may not include engine/forecast"
  "model/gadgets/gadget.cpp is in no folder of the layer table")
foreach(line IN LISTS expected_folders)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check did not report: ${line}\nIt said:\n${output}")
  endif()
endforeach()
foreach(allowed "model/history/history_file.cpp includes" "engine/forecast/run_forecast.cpp includes")
  string(FIND "${output}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The layer check reported an allowed include (${allowed}):\n${output}")
  endif()
endforeach()
