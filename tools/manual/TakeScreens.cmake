# Runs kalvio-screens (cmake -P) for the manual, or with TOUR=plugins for the pictures of every
# plug-in's window: inside a network namespace of its own where the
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
if(NOT TOUR)
  set(TOUR manual)
endif()
if(NOT LIMIT)
  set(LIMIT 900)
endif()
set(size_arguments)
if(SIZE)
  set(size_arguments --size ${SIZE})
endif()
execute_process(
  COMMAND sh ${NETNS} ${TOOL} --program ${PROGRAM} --devices ${DEVICES} --out ${OUT} --languages ${LANGUAGES}
    --tour ${TOUR} ${size_arguments}
  RESULT_VARIABLE result
  OUTPUT_FILE ${OUT}/screens.log
  ERROR_FILE ${OUT}/screens.log
  TIMEOUT ${LIMIT})
if(NOT result EQUAL 0)
  message(WARNING "kalvio-screens: not every picture (${TOUR}) could be taken (${result}), see ${OUT}/screens.log")
endif()
file(TOUCH ${STAMP})
