# SPDX-License-Identifier: MIT
# Fails when a file includes a header of a layer above its own, or when the toolkit-free layers
# include Qt. Layers from the bottom: platform, app, desktop, ui. Run by the build (see the top
# CMakeLists.txt), so an upward include is a build error, not a review comment.
#
#   cmake -DROOT=<source tree> [-DSTAMP=<file touched on success>] -P CheckLayers.cmake
#
# Files are looked up under ROOT/src/<layer> and ROOT/tests/<layer>; tests/support, bench and fuzz
# are checked as the layers they serve.
cmake_minimum_required(VERSION 3.25)

set(layers platform app desktop ui)
# What each folder may include, besides the standard library and system headers.
set(allowed_platform platform)
set(allowed_app platform app)
set(allowed_desktop platform app desktop)
set(allowed_ui platform app desktop ui)
set(allowed_support platform app desktop ui support)
set(toolkit_free platform app)

# Tests may also include the shared test support; sources never. Whether a folder holds sources is
# told by the caller, not read from its absolute path, which may itself run through a "src" folder.
function(check_folder folder layer sources)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${folder}/*.h" "${folder}/*.cpp")
  # The folders named after the arguments hold programs of no layer.
  foreach(outside IN LISTS ARGN)
    foreach(file IN LISTS files)
      set(outside_folder "${folder}/${outside}")
      cmake_path(IS_PREFIX outside_folder "${file}" NORMALIZE inside)
      if(inside)
        list(REMOVE_ITEM files "${file}")
      endif()
    endforeach()
  endforeach()
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(target IN_LIST layers OR target STREQUAL "support")
          set(may ${allowed_${layer}})
          if(NOT sources)
            list(APPEND may support)
          endif()
          if(NOT target IN_LIST may)
            file(RELATIVE_PATH shown "${ROOT}" "${file}")
            list(APPEND faults "${shown}: the ${layer} layer includes ${target}: ${line}")
          endif()
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<Q" AND layer IN_LIST toolkit_free)
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        list(APPEND faults "${shown}: the ${layer} layer is toolkit-free: ${line}")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

set(faults)
foreach(layer IN LISTS layers)
  check_folder("${ROOT}/src/${layer}" ${layer} TRUE)
  check_folder("${ROOT}/tests/${layer}" ${layer} FALSE)
endforeach()
check_folder("${ROOT}/tests/support" support FALSE)
# The whole-program benchmark's baseline is a bare Qt program, measured beside the clock.
check_folder("${ROOT}/bench" app FALSE harness/baseline)
check_folder("${ROOT}/fuzz" app FALSE)

if(faults)
  list(JOIN faults "\n  " shown)
  message(FATAL_ERROR "Includes against the layering:\n  ${shown}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
