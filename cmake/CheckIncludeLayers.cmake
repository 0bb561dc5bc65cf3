# The folders of the tree are layers with one direction. A file may include the files of its own
# folder and of the folders its row below names, nothing else of the tree. The check runs when the
# build is configured and again as the test "IncludeLayers" (cmake -P this file), so an include
# added later fails the tests even before the next configure.
#
# A row's folder takes in its subfolders unless a longer row names them; "app/*" is the files
# directly in app/ (the windows' registry, the command ids and the link to the frame), and a row
# may name one file. A file of the tree in no row, and an include of the tree that no row names,
# fail as well: a new folder is given its place in the table when it is made. Quoted includes whose
# first folder is not one of the tree's (a library's own "fluid/...") are the library's business.
#
# Program, top to bottom: the frame (menus, start-up); the dialogs; the windows, in one order (the
# diagram, the list windows, the charts, the toolbar: each may include those after it, never those
# before); the services every window uses; the program's own files in app/; the Qt adapters. The
# windows and dialogs reach the frame through app/frame_link.h, never through app/frame/; the views
# reach the diagram above them through the repaint it registers in app/app_windows.h.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# Groups of folders, as the rows name them (blank-separated: each row is one string).
set(KORVANE_LAYER_CORE "platform model engine reports analysis hydraulics")
set(KORVANE_LAYER_SERVICES "app/mdi app/printing app/progress app/resources")
set(KORVANE_LAYER_WINDOWS "app/diagram app/views app/charts app/toolbar")
set(KORVANE_LAYER_BELOW_WINDOWS "${KORVANE_LAYER_SERVICES} app/* app/qt ${KORVANE_LAYER_CORE}")

set(KORVANE_LAYER_TABLE
  # folder                        | may include
  "app/main.cpp                   | app/frame"
  "app/frame                      | app/dialogs ${KORVANE_LAYER_WINDOWS} ${KORVANE_LAYER_BELOW_WINDOWS}"
  "app/dialogs                    | ${KORVANE_LAYER_WINDOWS} ${KORVANE_LAYER_BELOW_WINDOWS}"
  "app/diagram                    | app/views app/charts app/toolbar ${KORVANE_LAYER_BELOW_WINDOWS}"
  "app/views                      | app/charts app/toolbar ${KORVANE_LAYER_BELOW_WINDOWS}"
  "app/charts                     | app/toolbar ${KORVANE_LAYER_BELOW_WINDOWS}"
  "app/toolbar                    | ${KORVANE_LAYER_BELOW_WINDOWS}"
  "app/mdi                        | app/* app/qt ${KORVANE_LAYER_CORE}"
  "app/printing                   | app/* app/qt ${KORVANE_LAYER_CORE}"
  "app/progress                   | app/* app/qt ${KORVANE_LAYER_CORE}"
  "app/resources                  | app/* app/qt ${KORVANE_LAYER_CORE}"
  "app/*                          | app/qt ${KORVANE_LAYER_CORE}"
  "app/qt                         | platform model"
  # The core, headless (no Qt: CheckNoQtInCore.cmake), and the two libraries, which use nothing of ours.
  "reports                        | engine model platform"
  # The engine and the model: their folders' rows follow, from the lists below. "engine" and
  # "model" are the files directly in engine/ and model/.
  "engine                         | model platform analysis hydraulics"
  "model                          | platform"
  "platform                       | "
  "analysis                       | "
  "hydraulics                     | "
)

# The engine's and the model's folders, top to bottom: each may include the folders after it in
# its list, never those before, and what the list's last line names. Each folder is a row of the
# table; in a row's list, "engine" or "model" stands for all the rows of its folders. A file in a
# subfolder of engine/ or model/ that its list does not name is in no row.
set(KORVANE_LAYER_SPLIT engine model)
set(KORVANE_LAYER_ENGINE_FOLDERS
  invariants   # what every forecast keeps, checked on the model after a step, and the paths that must agree
  forms        # the node, well and reservoir dialogs' forms: what each shows, checked and stored
  forecast     # the step driver, the step-back stack, the edits' snapshots, the engine's store hooks
  logs         # the run logs
  snapshots    # copies of the model's blocks sharing their common parts: the step-back snapshots
  depletion    # what a step does to the reservoirs: pressures, cumulatives, water influx, balances
  network      # the network solve and its node kinds
  development  # drilling, recompletion, the nodes' limits
  equipment    # compressor tables, pipeline performance and matching, the equipment dialogs' entries
  wells        # the well models: inflow, deliverability, the nodal solve
  bridge       # the hydraulics library's traverses and the bottom-hole pressure they give
  reservoirs   # the reservoir tables, the liquids that come with a reservoir's gas
  pipelines    # the pipeline equations
  properties   # gas and water properties
  tables       # interpolation, lift tables
)
set(KORVANE_LAYER_ENGINE_BELOW "model platform analysis hydraulics")
set(KORVANE_LAYER_MODEL_FOLDERS
  commands     # the headless commands: New, Open, the project checks, the restart file, the exit
  settings     # the settings file and the settings dialogs' forms
  listings     # the list windows' texts, their grids' commits and node pickers
  composition  # gas compositions
  reservoirs   # the deliverability columns
  edit         # deletions, the diagram's edits, the checks of typed entries
  history      # the history records, their file and their replay
  files        # reading and writing projects, the imports
  vfp          # lift-table files
  diagram      # the diagram's layout, scene, zoom and hit tests
  store        # the project's blocks, the run state, the settings' values
  util         # dates, numbers, texts, status messages
)
set(KORVANE_LAYER_MODEL_BELOW "platform")

# Appends to the list `table` one row for each of `folders` under `top`: each may include the
# folders after it and `below`.
function(korvane_layer_chain table top folders below)
  set(rows ${${table}})
  set(after "")
  list(REVERSE folders)
  foreach(folder IN LISTS folders)
    list(APPEND rows "${top}/${folder} | ${after} ${below}")
    string(PREPEND after "${top}/${folder} ")
  endforeach()
  set(${table} ${rows} PARENT_SCOPE)
endfunction()

korvane_layer_chain(KORVANE_LAYER_TABLE engine "${KORVANE_LAYER_ENGINE_FOLDERS}" "${KORVANE_LAYER_ENGINE_BELOW}")
korvane_layer_chain(KORVANE_LAYER_TABLE model "${KORVANE_LAYER_MODEL_FOLDERS}" "${KORVANE_LAYER_MODEL_BELOW}")

# The row of `path` (a file or an include, relative to the source root), or "" when no row takes
# it: the longest row that does.
function(korvane_layer_of path keys out)
  set(best "")
  set(best_length 0)
  foreach(key IN LISTS keys)
    set(match FALSE)
    if(key MATCHES "^(.*)/\\*$")
      if(path MATCHES "^${CMAKE_MATCH_1}/[^/]+$")
        set(match TRUE)
      endif()
    elseif(path STREQUAL key)
      set(match TRUE)
    else()
      string(LENGTH "${key}/" prefix_length)
      string(SUBSTRING "${path}" 0 ${prefix_length} prefix)
      if(prefix STREQUAL "${key}/")
        set(match TRUE)
      endif()
    endif()
    string(LENGTH "${key}" length)
    if(match AND length GREATER best_length)
      set(best "${key}")
      set(best_length ${length})
    endif()
  endforeach()
  # A folder split into rows takes in only the files directly in it.
  if(best IN_LIST KORVANE_LAYER_SPLIT AND path MATCHES "^${best}/.*/")
    set(best "")
  endif()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Checks every file under `root`; fails with each offending file and include named.
function(korvane_check_include_layers root)
  set(keys "")
  set(tops "")
  foreach(row IN LISTS KORVANE_LAYER_TABLE)
    string(REGEX MATCH "^([^ |]+) *\\|(.*)$" _ "${row}")
    set(key "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" allowed)
    separate_arguments(allowed)
    list(APPEND keys "${key}")
    string(REPLACE "/" "_" var "${key}")
    string(REPLACE "*" "own" var "${var}")
    string(REPLACE "." "_" var "${var}")
    set(allowed_${var} ${allowed})
    string(REGEX REPLACE "/.*" "" top "${key}")
    list(APPEND tops "${top}")
  endforeach()
  list(REMOVE_DUPLICATES tops)
  # In a row's list, a folder split into rows stands for all of them.
  foreach(key IN LISTS keys)
    string(REPLACE "/" "_" var "${key}")
    string(REPLACE "*" "own" var "${var}")
    string(REPLACE "." "_" var "${var}")
    foreach(split IN LISTS KORVANE_LAYER_SPLIT)
      if(split IN_LIST allowed_${var})
        foreach(other IN LISTS keys)
          if(other MATCHES "^${split}/")
            list(APPEND allowed_${var} "${other}")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()

  set(offences "")
  foreach(top IN LISTS tops)
    file(GLOB_RECURSE files ${root}/${top}/*.h ${root}/${top}/*.hpp ${root}/${top}/*.cpp ${root}/${top}/*.cc)
    foreach(f IN LISTS files)
      file(RELATIVE_PATH rel ${root} ${f})
      korvane_layer_of("${rel}" "${keys}" from)
      if(from STREQUAL "")
        list(APPEND offences "${rel} is in no folder of the layer table")
        continue()
      endif()
      string(REPLACE "/" "_" var "${from}")
      string(REPLACE "*" "own" var "${var}")
      string(REPLACE "." "_" var "${var}")
      set(allowed ${allowed_${var}})
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
      foreach(line IN LISTS lines)
        string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
        set(included "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "/.*" "" included_top "${included}")
        if(NOT included MATCHES "/" OR NOT included_top IN_LIST tops)
          continue()
        endif()
        korvane_layer_of("${included}" "${keys}" to)
        if(to STREQUAL "")
          list(APPEND offences "${rel} includes \"${included}\", which is in no folder of the layer table")
        elseif(NOT to STREQUAL from AND NOT to IN_LIST allowed)
          list(APPEND offences "${rel} includes \"${included}\": ${from} may not include ${to}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(offences)
    list(JOIN offences "\n  " msg)
    message(FATAL_ERROR "Includes against the layers (cmake/CheckIncludeLayers.cmake):\n  ${msg}")
  endif()
endfunction()

# Run as a script: cmake -DKORVANE_LAYER_ROOT=<tree> -P CheckIncludeLayers.cmake
if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT KORVANE_LAYER_ROOT)
    get_filename_component(KORVANE_LAYER_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  endif()
  korvane_check_include_layers("${KORVANE_LAYER_ROOT}")
endif()
