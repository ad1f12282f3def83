# The symbol tables of the program folder's plug-ins and of the framework library (run by CTest):
#   cmake -DNM=<nm> -DPROGRAM_FOLDER=<folder> -DFAMILIES=<a,b,...> -DFRAMEWORK=<library> -P PluginSymbols.cmake
# - A family plug-in exports its extern "C" entry points and nothing else: no framework class, no
#   template of the standard library or Boost that it instantiates. So no plug-in can take the
#   place of a symbol of the framework or of another plug-in.
# - The framework library, one for every plug-in, needs nothing that a plug-in defines: neither
#   an entry point (the plug-in's name) nor a function of the framework's namespace that each
#   family defines (its window factory). Such a need would be met by whichever plug-in was loaded
#   first, for all of them.
cmake_policy(SET CMP0057 NEW)
set(entry_points pcVarnholtKalvioPluginName pcPluginVersion pcCommunicationType pcDescription
    poGetInterfaceInstance vSensorMap vInitialisePlugin scanForSensor)
# What the linker defines in every shared object.
set(linker_marks _end _edata __bss_start)

function(symbols out)
  execute_process(COMMAND ${NM} -D ${ARGN} OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "${NM} -D ${ARGN}: ${error}")
  endif()
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.* " "" name "${line}")
    string(REGEX REPLACE "@.*$" "" name "${name}")
    if(NOT name STREQUAL "")
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

set(problems)
string(REPLACE "," ";" families "${FAMILIES}")
list(LENGTH families count)
if(count EQUAL 0)
  message(FATAL_ERROR "no families given")
endif()
foreach(family IN LISTS families)
  set(file ${PROGRAM_FOLDER}/${family}.so)
  if(NOT EXISTS ${file})
    list(APPEND problems "${family}: ${file} missing")
    continue()
  endif()
  symbols(defined --defined-only ${file})
  foreach(name IN LISTS defined)
    if(NOT name IN_LIST entry_points AND NOT name IN_LIST linker_marks)
      list(APPEND problems "${family} exports ${name}")
    endif()
  endforeach()
endforeach()

if(NOT EXISTS ${FRAMEWORK})
  list(APPEND problems "the framework library ${FRAMEWORK} is missing")
else()
  symbols(needed --undefined-only ${FRAMEWORK})
  foreach(name IN LISTS needed)
    if(name IN_LIST entry_points OR name MATCHES "18CorvelSensorPlugin")
      list(APPEND problems "the framework library needs ${name}, which a plug-in defines")
    endif()
  endforeach()
endif()

if(problems)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "Plug-in symbols:\n  ${text}")
endif()
list(LENGTH families count)
message(STATUS "${count} plug-ins export their entry points only; the framework library needs none of theirs")
