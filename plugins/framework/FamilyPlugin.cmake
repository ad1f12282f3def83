# kalvio_add_family_plugin(<Name> SOURCES ... CATALOGUE <xml>
#                          [DESCRIPTION <text>] [DATA <files>...]
#                          [OUTPUT_DIR <dir>] [DATA_DIR <dir>] [LIBS ...]
#                          [OBJECTS <object library>])
#
# Builds the family plug-in <Name>.so (no "lib" prefix, hidden symbols: only the extern "C"
# entry points are exported) on the framework, and copies its catalogue (renamed <Name>.xml)
# and any further data documents next to the program. OUTPUT_DIR defaults to the program folder
# ${KALVIO_BIN_DIR}; DATA_DIR, where the catalogue goes, defaults to the program folder as well
# (the plug-in reads its catalogue from the program's folder). With OBJECTS the family's window
# (and the entry points) come compiled from that object library, which tests and benchmarks
# link as well, so the family is compiled once.
function(kalvio_add_family_plugin name)
  cmake_parse_arguments(F "" "CATALOGUE;DESCRIPTION;OUTPUT_DIR;DATA_DIR;OBJECTS" "SOURCES;DATA;LIBS" ${ARGN})
  if(NOT F_CATALOGUE)
    message(FATAL_ERROR "kalvio_add_family_plugin(${name}): CATALOGUE is required")
  endif()
  if(NOT F_OUTPUT_DIR)
    set(F_OUTPUT_DIR ${KALVIO_BIN_DIR})
  endif()
  if(NOT F_DATA_DIR)
    set(F_DATA_DIR ${KALVIO_BIN_DIR})
  endif()
  if(NOT DEFINED F_DESCRIPTION)
    set(F_DESCRIPTION "Plugin for handling ${name}")
  endif()

  if(F_OBJECTS)
    add_library(${name} MODULE ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_OBJECTS} kalvio_framework ${F_LIBS})
  else()
    add_library(${name} MODULE ${F_SOURCES} ${KALVIO_FRAMEWORK_EXPORTS_SOURCE})
    target_link_libraries(${name} PRIVATE kalvio_framework ${F_LIBS})
  endif()
  target_compile_definitions(${name} PRIVATE
    KALVIO_PLUGIN_NAME="${name}" KALVIO_PLUGIN_DESCRIPTION="${F_DESCRIPTION}")
  # The family's own folder is its private include root ("plugins/<family>/..."), beside what the
  # framework passes on: app/ and the other families stay out of reach.
  file(RELATIVE_PATH family_folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  kalvio_layer_include(${name} PRIVATE ${family_folder})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  kalvio_plugin_target(${name} ${F_OUTPUT_DIR})
  # Plug-ins outside the program folder still find the shared libraries there.
  set_property(TARGET ${name} APPEND PROPERTY BUILD_RPATH ${KALVIO_BIN_DIR})

  set(outs)
  get_filename_component(catalogue ${F_CATALOGUE} ABSOLUTE)
  add_custom_command(OUTPUT ${F_DATA_DIR}/${name}.xml
    COMMAND ${CMAKE_COMMAND} -E make_directory ${F_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${catalogue} ${F_DATA_DIR}/${name}.xml
    DEPENDS ${catalogue} VERBATIM)
  list(APPEND outs ${F_DATA_DIR}/${name}.xml)
  foreach(f ${F_DATA})
    get_filename_component(abs ${f} ABSOLUTE)
    get_filename_component(fname ${f} NAME)
    add_custom_command(OUTPUT ${F_DATA_DIR}/${fname}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${F_DATA_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${abs} ${F_DATA_DIR}/${fname}
      DEPENDS ${abs} VERBATIM)
    list(APPEND outs ${F_DATA_DIR}/${fname})
  endforeach()
  add_custom_target(${name}_data ALL DEPENDS ${outs})
  add_dependencies(${name} ${name}_data)
endfunction()
