# SPDX-License-Identifier: MIT
# The layering check on small trees: a clean tree passes; each kind of fault is named with its file.
# The trees live under a folder named src, as a checkout in ~/src does, which must not make the
# tests' folders count as sources.
#   cmake -DCHECKER=<CheckLayers.cmake> -DSCRATCH=<empty folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

function(make_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/src/platform/Text.h" "#pragma once\n#include <string>\n")
  file(WRITE "${root}/src/app/Engine.cpp" "#include \"app/Engine.h\"\n#include \"platform/Text.h\"\n")
  file(WRITE "${root}/src/ui/Window.cpp" "#include <QWidget>\n#include \"desktop/Shell.h\"\n")
  file(WRITE "${root}/tests/app/EngineTest.cpp" "#include \"support/Scratch.h\"\n#include \"app/Engine.h\"\n")
endfunction()

function(run_checker root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECKER}
                  RESULT_VARIABLE code ERROR_VARIABLE text OUTPUT_QUIET)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

make_tree("${SCRATCH}/src/clean")
run_checker("${SCRATCH}/src/clean" code text)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "A tree that keeps the layers was refused:\n${text}")
endif()

# Each row: the file to add, its text, and what the checker must say about it.
set(rows
  "src/platform/Upward.cpp|#include \"app/Engine.h\"|src/platform/Upward.cpp: the platform layer includes app"
  "src/app/Widget.cpp|#include <QString>|src/app/Widget.cpp: the app layer is toolkit-free"
  "src/desktop/Window.cpp|#  include \"ui/Window.h\"|src/desktop/Window.cpp: the desktop layer includes ui"
  "tests/platform/ShellTest.cpp|#include \"desktop/Shell.h\"|tests/platform/ShellTest.cpp: the platform layer includes desktop"
  "src/ui/Scratch.cpp|#include \"support/Scratch.h\"|src/ui/Scratch.cpp: the ui layer includes support")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  make_tree("${SCRATCH}/src/faulty")
  file(WRITE "${SCRATCH}/src/faulty/${file}" "${line}\n")
  run_checker("${SCRATCH}/src/faulty" code text)
  if(code EQUAL 0)
    message(FATAL_ERROR "${file} with '${line}' passed the check")
  endif()
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Expected '${expected}' for ${file}, the check said:\n${text}")
  endif()
endforeach()
