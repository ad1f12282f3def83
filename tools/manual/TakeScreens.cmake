# Runs kalvio-screens for the manual (cmake -P): inside a network namespace of its own where the
# system allows one (the search then finds the networked sensor too), under a time limit (long
# enough for a machine busy with the rest of the build), its
# output kept in screens.log beside the pictures. A failure is reported and the build goes on (see
# CMakeLists.txt).
# Pictures of an earlier run go first: what this run cannot take is missing, not stale.
file(GLOB earlier ${OUT}/*/*.png)
if(earlier)
  file(REMOVE ${earlier})
endif()
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND sh ${NETNS} ${TOOL} --program ${PROGRAM} --devices ${DEVICES} --out ${OUT} --languages ${LANGUAGES}
  RESULT_VARIABLE result
  OUTPUT_FILE ${OUT}/screens.log
  ERROR_FILE ${OUT}/screens.log
  TIMEOUT 900)
if(NOT result EQUAL 0)
  message(WARNING "kalvio-screens: not every picture of the manual could be taken (${result}), see ${OUT}/screens.log")
endif()
file(TOUCH ${STAMP})
