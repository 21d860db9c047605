# SPDX-License-Identifier: MIT
# The languages the program speaks besides the English of its code, one catalogue each.
set(STOPWATCH_LANGUAGES de fr es it pt_BR pl ru ja zh_CN he)
set(STOPWATCH_TS_FILES "")
foreach(language ${STOPWATCH_LANGUAGES})
  list(APPEND STOPWATCH_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/stopwatch_${language}.ts)
endforeach()
