# SPDX-License-Identifier: MIT
# A packager's configure with BUILD_TESTING=OFF looks for nothing only the tests need: a find of
# GoogleTest, GoogleMock, Google Benchmark or Qt Test is made to fail, and the library that only
# the tests' session manager needs (libSM) must not be asked for.
#   cmake -DROOT=<source tree> -DSCRATCH=<empty folder> -DGENERATOR=<generator> -P PackagerConfigureTest.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${ROOT} -B ${SCRATCH} -G ${GENERATOR} -DBUILD_TESTING=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${SCRATCH}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The configure without tests failed:\n${output}\n${errors}")
endif()
if(output MATCHES "Checking for modules? 'sm[;']")
  message(FATAL_ERROR "The configure without tests asked for libSM:\n${output}")
endif()
