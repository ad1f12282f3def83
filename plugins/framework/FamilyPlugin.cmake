# kalvio_add_family_plugin(<Name> SOURCES ... | OBJECTS <object library>  CATALOGUE <xml>
#                          [DESCRIPTION <text>] [COMMUNICATION_TYPE SERIAL|TCPIP] [DATA <files>...]
#                          [OUTPUT_DIR <dir>] [DATA_DIR <dir>] [LIBS ...])
#
# Builds the family plug-in <Name>.so (no "lib" prefix, hidden symbols: only the extern "C"
# entry points are exported) on the framework, linked as kalvio_link_plugin links a plug-in
# (what it uses of the framework it takes from the program that loads it), and copies its
# catalogue (renamed <Name>.xml)
# and any further data documents next to the program; a shipped plug-in's folder gives its
# translations/*.ts to the program's catalogues (kalvio_family_translations). OUTPUT_DIR
# defaults to the program folder ${KALVIO_BIN_DIR}; DATA_DIR, where the catalogue goes, defaults to the program folder as well
# (the plug-in reads its catalogue from the program's folder). With OBJECTS the family's window
# (and the entry points) come compiled from that object library, which tests and benchmarks
# link as well, so the family is compiled once. Tests and benchmarks that run the window get the
# catalogue next to them through kalvio_family_catalogue (or CATALOGUES of kalvio_add_test).
# COMMUNICATION_TYPE is what the plug-in exports as its communication type and decides the
# connection type its interface object asks the program for (default SERIAL; with OBJECTS the
# object library's own setting counts).
# The description the fluid families' plug-ins share.
set(KALVIO_FLUID_FAMILY_DESCRIPTION "Plugin for handling MASTER IO_LINK-Sarnik  VARNHOLT  FLUID sensors family"
    CACHE INTERNAL "")

function(kalvio_add_family_plugin name)
  cmake_parse_arguments(F "" "CATALOGUE;CATALOGUE_AS;DESCRIPTION;OUTPUT_DIR;DATA_DIR;OBJECTS;COMMUNICATION_TYPE" "SOURCES;DATA;LIBS"
    ${ARGN})
  if(NOT F_CATALOGUE)
    message(FATAL_ERROR "kalvio_add_family_plugin(${name}): CATALOGUE is required")
  endif()
  if(F_OBJECTS AND F_SOURCES)
    message(FATAL_ERROR "kalvio_add_family_plugin(${name}): SOURCES or OBJECTS, not both")
  endif()
  if(NOT F_OUTPUT_DIR)
    set(F_OUTPUT_DIR ${KALVIO_BIN_DIR})
    # A plug-in of the program folder ships: what needs all of them (the start-up benchmark, the
    # catalogue and end-to-end tests) takes this list.
    set_property(GLOBAL APPEND PROPERTY KALVIO_SHIPPED_FAMILIES ${name})
    kalvio_family_translations()
  endif()
  if(NOT F_DATA_DIR)
    set(F_DATA_DIR ${KALVIO_BIN_DIR})
  endif()
  if(NOT DEFINED F_DESCRIPTION)
    set(F_DESCRIPTION "Plugin for handling ${name}")
  endif()

  # The plug-in's code is compiled as objects on the framework; a plug-in given SOURCES has them
  # compiled so, as <Name>_objects, under its name, description and type (with OBJECTS the object
  # library carries those it was compiled under).
  if(NOT F_OBJECTS)
    set(F_OBJECTS ${name}_objects)
    kalvio_add_family_objects(${F_OBJECTS} NAME ${name} DESCRIPTION "${F_DESCRIPTION}"
      COMMUNICATION_TYPE "${F_COMMUNICATION_TYPE}" SOURCES ${F_SOURCES})
    # The family's own folder is its private include root ("plugins/<family>/..."), beside what
    # the framework passes on: app/ and the other families stay out of reach.
    file(RELATIVE_PATH family_folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    kalvio_layer_include(${F_OBJECTS} PRIVATE ${family_folder})
    target_link_libraries(${F_OBJECTS} PUBLIC ${F_LIBS})
  endif()
  add_library(${name} MODULE)
  kalvio_link_plugin(${name} ${F_OBJECTS} ${F_LIBS})
  kalvio_plugin_target(${name} ${F_OUTPUT_DIR})
  # It exports its entry points and nothing else (cmake/FamilyPlugin.map).
  target_link_options(${name} PRIVATE -Wl,--version-script=${KALVIO_CMAKE_DIR}/FamilyPlugin.map)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${KALVIO_CMAKE_DIR}/FamilyPlugin.map)
  # A plug-in finds the shared libraries it needs of the program folder beside it first
  # ($ORIGIN, wherever the program folder is); outside the program folder by a path relative to
  # its own folder; and by the build's program folder itself, for a plug-in reached through a
  # link from elsewhere (the tests link the built plug-ins into folders of their own).
  get_filename_component(output_dir ${F_OUTPUT_DIR} ABSOLUTE)
  if(NOT output_dir STREQUAL KALVIO_BIN_DIR)
    file(RELATIVE_PATH to_program_folder ${output_dir} ${KALVIO_BIN_DIR})
    set_property(TARGET ${name} APPEND PROPERTY BUILD_RPATH "$ORIGIN/${to_program_folder}")
  endif()
  set_property(TARGET ${name} APPEND PROPERTY BUILD_RPATH ${KALVIO_BIN_DIR})

  kalvio_register_catalogue(${name} ${F_CATALOGUE} DATA ${F_DATA} AS "${F_CATALOGUE_AS}")
  kalvio_family_catalogue(${name} ${F_DATA_DIR} TARGET copy)
  add_dependencies(${name} ${copy})
endfunction()

# kalvio_family_translations()
#
# The German (and any other) texts of the family folder being configured: every
# translations/<Catalogue>_<language>.ts of the folder is merged at build time into the program's
# catalogue <Catalogue>_<language>.qm, together with the framework's file of that name, if any
# (app/translations/CMakeLists.txt compiles them). A family adds its texts by dropping such a file
# there; a folder with several plug-ins gives its files once.
function(kalvio_family_translations)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/*.ts)
  get_property(known GLOBAL PROPERTY KALVIO_FAMILY_TRANSLATIONS)
  foreach(ts ${ts_files})
    if(NOT ts IN_LIST known)
      set_property(GLOBAL APPEND PROPERTY KALVIO_FAMILY_TRANSLATIONS ${ts})
    endif()
  endforeach()
endfunction()

# kalvio_family_communication_type(<target> <PUBLIC|PRIVATE> <SERIAL|TCPIP|empty>)
#
# Sets the communication type the entry points of <target> export; empty keeps the default
# (SERIAL). Any other value stops the configuration.
function(kalvio_family_communication_type target scope type)
  if(type STREQUAL "")
    return()
  endif()
  if(NOT type MATCHES "^(SERIAL|TCPIP)$")
    message(FATAL_ERROR "${target}: communication type '${type}' is neither SERIAL nor TCPIP")
  endif()
  target_compile_definitions(${target} ${scope} KALVIO_PLUGIN_COMMUNICATION_TYPE="${type}")
endfunction()

# kalvio_add_family_objects(<target> NAME <plug-in name> [DESCRIPTION <text>]
#                           [COMMUNICATION_TYPE SERIAL|TCPIP] [OWN_CATALOGUE] [SOURCES ...])
#
# A family's window and the exported entry points compiled once under the plug-in's name, as an
# object library: the plug-in (OBJECTS of kalvio_add_family_plugin), tests and benchmarks that
# run the window in-process link it instead of compiling the sources again. OWN_CATALOGUE: the
# family reads a catalogue of its own form; its sensor-map export calls the family's
# oReadFamilySensorList (plugin/FamilyCatalogue.h).
function(kalvio_add_family_objects target)
  cmake_parse_arguments(O "OWN_CATALOGUE" "NAME;DESCRIPTION;COMMUNICATION_TYPE" "SOURCES" ${ARGN})
  if(NOT DEFINED O_DESCRIPTION)
    set(O_DESCRIPTION "Plugin for handling ${O_NAME}")
  endif()
  add_library(${target} OBJECT ${O_SOURCES} ${KALVIO_FRAMEWORK_EXPORTS_SOURCE})
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PUBLIC kalvio_framework Qt5::Widgets)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PUBLIC
    KALVIO_PLUGIN_NAME="${O_NAME}" KALVIO_PLUGIN_DESCRIPTION="${O_DESCRIPTION}")
  kalvio_family_communication_type(${target} PUBLIC "${O_COMMUNICATION_TYPE}")
  if(O_OWN_CATALOGUE)
    target_compile_definitions(${target} PUBLIC KALVIO_PLUGIN_OWN_CATALOGUE)
  endif()
endfunction()

# kalvio_add_family(<Name> OBJECTS <object library> DESCRIPTION <text>
#                   [COMMUNICATION_TYPE SERIAL|TCPIP] [EXPORT_NAME <name>] [OWN_CATALOGUE]
#                   [LIBS <libraries>...] [EXCLUDE <folders>...] [PCH])
#
# A family folder in one call: every source below the folder (kalvio_glob_sources) compiled once
# as the object library OBJECTS (kalvio_add_family_objects), the folder as its private include
# root, and the plug-in <Name>.so on those objects with the catalogue data/<Name>.xml. LIBS are
# linked to the objects publicly (the tests that link the objects get them as well; Boost's
# headers always); PCH precompiles the shared Qt headers for the objects. A tree document
# data/Gui<family>.xml of a plug-in IoLink<family> is copied beside the catalogue.
# EXCLUDE: sub-folders that hold another plug-in of the folder (added with a call of their own).
# EXPORT_NAME: the name the plug-in exports when it is not the library's (<Name>.so and the
# catalogue data/<Name>.xml keep <Name>). OWN_CATALOGUE: see kalvio_add_family_objects.
# CATALOGUE_AS <path>: the catalogue is data/<file name of path> and lies at <path> below the
# program folder (a family whose catalogue has a place of its own, "amsel/sensorlist.xml").
# SERIAL_WINDOW: a serial family without a window of its own; its sensors open the serial window
# base (plugins/framework/serial/SerialWindowEntry.cpp).
function(kalvio_add_family name)
  cmake_parse_arguments(A "PCH;OWN_CATALOGUE;SERIAL_WINDOW" "OBJECTS;DESCRIPTION;COMMUNICATION_TYPE;EXPORT_NAME;CATALOGUE_AS" "LIBS;EXCLUDE" ${ARGN})
  if(NOT A_OBJECTS OR NOT A_DESCRIPTION)
    message(FATAL_ERROR "kalvio_add_family(${name}): OBJECTS and DESCRIPTION are required")
  endif()
  kalvio_glob_sources(sources EXCLUDE ${A_EXCLUDE})
  if(A_SERIAL_WINDOW)
    list(APPEND sources ${KALVIO_SERIAL_WINDOW_ENTRY_SOURCE})
  endif()
  set(export_name ${name})
  if(A_EXPORT_NAME)
    set(export_name ${A_EXPORT_NAME})
  endif()
  set(own_catalogue)
  if(A_OWN_CATALOGUE)
    set(own_catalogue OWN_CATALOGUE)
  endif()
  kalvio_add_family_objects(${A_OBJECTS}
    NAME ${export_name}
    DESCRIPTION "${A_DESCRIPTION}"
    COMMUNICATION_TYPE "${A_COMMUNICATION_TYPE}"
    ${own_catalogue}
    SOURCES ${sources})
  file(RELATIVE_PATH family_folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  kalvio_layer_include(${A_OBJECTS} PRIVATE ${family_folder})
  target_link_libraries(${A_OBJECTS} PUBLIC Boost::headers ${A_LIBS})
  if(A_PCH)
    kalvio_use_pch(${A_OBJECTS})
  endif()

  # A tree document of its own (data/Gui<family>.xml for IoLink<family>) goes beside the catalogue.
  string(REGEX REPLACE "^IoLink" "Gui" document ${name})
  set(documents)
  # (A plug-in named otherwise has no such document: its own name is its catalogue's.)
  if(name MATCHES "^IoLink" AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/${document}.xml)
    set(documents ${CMAKE_CURRENT_SOURCE_DIR}/data/${document}.xml)
  endif()
  set(catalogue ${CMAKE_CURRENT_SOURCE_DIR}/data/${name}.xml)
  if(A_CATALOGUE_AS)
    get_filename_component(catalogue_file ${A_CATALOGUE_AS} NAME)
    set(catalogue ${CMAKE_CURRENT_SOURCE_DIR}/data/${catalogue_file})
  endif()
  kalvio_add_family_plugin(${name}
    OBJECTS ${A_OBJECTS}
    CATALOGUE ${catalogue}
    CATALOGUE_AS "${A_CATALOGUE_AS}"
    DATA ${documents}
    DESCRIPTION "${A_DESCRIPTION}"
    COMMUNICATION_TYPE "${A_COMMUNICATION_TYPE}")
endfunction()

# Several plug-ins from one family folder: one window, compiled once into the OBJECT library
# <window> from the folder's sources, and per family the entry points under the plug-in's name
# "IoLink<family>family" (objects "<family in lower case>_entry", which tests link with the
# window), its catalogue data/IoLink<family>family.xml and, where the folder has one, its tree
# document data/Gui<family>family.xml. "<family>" in DESCRIPTION becomes the family's name.
# LIBS are linked to the window publicly (a group of the framework's second build names
# kalvio_framework_alt there). PLUGIN_NAME: the plug-in's name with "<family>" in it when it is not
# "IoLink<family>family" (its catalogue is data/<plug-in name>.xml). DESCRIPTIONS: one literal
# description per family, in the order of FAMILIES, in place of DESCRIPTION.
function(kalvio_add_family_group window)
  cmake_parse_arguments(A "" "DESCRIPTION;PLUGIN_NAME" "FAMILIES;LIBS;DESCRIPTIONS" ${ARGN})
  if(NOT A_FAMILIES OR (NOT A_DESCRIPTION AND NOT A_DESCRIPTIONS))
    message(FATAL_ERROR "kalvio_add_family_group(${window}): FAMILIES and DESCRIPTION are required")
  endif()
  if(NOT A_PLUGIN_NAME)
    set(A_PLUGIN_NAME "IoLink<family>family")
  endif()
  kalvio_glob_sources(sources)
  add_library(${window} OBJECT ${sources})
  set_target_properties(${window} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${window} PUBLIC kalvio_framework Qt5::Widgets Boost::headers ${A_LIBS})
  target_include_directories(${window} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH family_folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  kalvio_layer_include(${window} PRIVATE ${family_folder})

  set(position 0)
  foreach(family ${A_FAMILIES})
    string(TOLOWER ${family} lower)
    string(REPLACE "<family>" "${family}" plugin "${A_PLUGIN_NAME}")
    if(A_DESCRIPTIONS)
      list(GET A_DESCRIPTIONS ${position} description)
    else()
      string(REPLACE "<family>" "${family}" description "${A_DESCRIPTION}")
    endif()
    math(EXPR position "${position} + 1")
    set(documents)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/Gui${family}family.xml)
      set(documents ${CMAKE_CURRENT_SOURCE_DIR}/data/Gui${family}family.xml)
    endif()
    kalvio_add_family_objects(${lower}_entry NAME ${plugin} DESCRIPTION "${description}")
    kalvio_add_family_plugin(${plugin}
      OBJECTS ${lower}_entry
      LIBS ${window}
      CATALOGUE ${CMAKE_CURRENT_SOURCE_DIR}/data/${plugin}.xml
      DATA ${documents}
      DESCRIPTION "${description}")
  endforeach()
endfunction()

# kalvio_opens_shipped_plugins(<target>)
#
# A program other than Kalvio that opens the program folder's family plug-ins (a benchmark, the
# manual's picture tour, every test): like the program, it has the framework library, and so
# everything that one brings, loaded from its start, where those plug-ins find what they use of
# them (they link none of it, see kalvio_link_plugin). Only the file is linked: the program's
# sources see nothing of the framework.
function(kalvio_opens_shipped_plugins target)
  add_dependencies(${target} kalvio_framework)
  target_link_libraries(${target} PRIVATE
    -Wl,--push-state,--no-as-needed $<TARGET_FILE:kalvio_framework> -Wl,--pop-state)
endfunction()

# kalvio_host_libraries(<out>)
#
# The libraries a process that opens family plug-ins has loaded already: the framework library,
# the libraries it links itself, and those the imported ones among them name in their link
# interface (Qt's modules name the modules they stand on, which they need themselves). What the
# framework's own libraries link in turn is not counted: the linker may have left it out of
# theirs (the support library links Qt's network module yet needs nothing of it).
function(kalvio_host_libraries out)
  get_property(known GLOBAL PROPERTY KALVIO_HOST_LIBRARIES SET)
  if(NOT known)
    get_target_property(queue kalvio_framework LINK_LIBRARIES)
    set(host kalvio_framework)
    while(queue)
      list(POP_FRONT queue item)
      _kalvio_link_item(item "${item}")
      if(NOT item OR item IN_LIST host OR NOT TARGET ${item})
        continue()
      endif()
      list(APPEND host ${item})
      get_target_property(imported ${item} IMPORTED)
      get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
      if(imported AND links)
        list(APPEND queue ${links})
      endif()
    endwhile()
    set_property(GLOBAL PROPERTY KALVIO_HOST_LIBRARIES ${host})
  endif()
  get_property(host GLOBAL PROPERTY KALVIO_HOST_LIBRARIES)
  set(${out} ${host} PARENT_SCOPE)
endfunction()

# An entry of a link list as the target or file it names: a link-only entry by what it wraps,
# a target alias by its target, the markers CMake puts around the entries another folder linked
# as empty.
function(_kalvio_link_item out item)
  if(item MATCHES "^::@")
    set(item "")
  elseif(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
    set(item ${CMAKE_MATCH_1})
  endif()
  if(item AND TARGET ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
  endif()
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

# kalvio_link_plugin(<plug-in> <object library or library>...)
#
# Links the family plug-in <plug-in> the way a plug-in is linked: it takes the code of the object
# libraries (and of the static libraries they bring, the framework's second build) and names as
# needed only the libraries it uses from outside the host (a library of a family's own, Qt's
# network module). The framework and every library it brings (kalvio_host_libraries) the plug-in
# links not at all: what it uses of them stays undefined in the file and is found at load in the
# program that opens it, which has them loaded from its start (the program and every
# kalvio_opens_shipped_plugins program link the framework). Nothing is rewritten after the link;
# `ldd` reads every plug-in, and a process without the framework that opens one gets an
# "undefined symbol" error from the loader. The objects' usage requirements serve their own
# compilation (the plug-in compiles nothing of its own), and the lists are read as they stand at
# this call.
function(kalvio_link_plugin plugin)
  kalvio_host_libraries(host)
  set(queue ${ARGN})
  set(seen)
  while(queue)
    list(POP_FRONT queue entry)
    _kalvio_link_item(item "${entry}")
    if(NOT item OR item IN_LIST seen OR item IN_LIST host)
      continue()
    endif()
    list(APPEND seen ${item})
    if(NOT TARGET ${item})
      # A library by name or path ("dl"), linked as given.
      target_link_libraries(${plugin} PRIVATE ${item})
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    if(type STREQUAL OBJECT_LIBRARY)
      target_sources(${plugin} PRIVATE $<TARGET_OBJECTS:${item}>)
      add_dependencies(${plugin} ${item})
    elseif(type STREQUAL STATIC_LIBRARY)
      target_link_libraries(${plugin} PRIVATE $<TARGET_FILE:${item}>)
      add_dependencies(${plugin} ${item})
    elseif(NOT type STREQUAL INTERFACE_LIBRARY)
      # A shared library outside the host brings what it needs itself.
      target_link_libraries(${plugin} PRIVATE $<TARGET_LINKER_FILE:${item}>)
      get_target_property(imported ${item} IMPORTED)
      if(NOT imported)
        add_dependencies(${plugin} ${item})
      endif()
      continue()
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  # What the compiler links into every program (the C and C++ runtime) is needed only where used.
  target_link_options(${plugin} PRIVATE -Wl,--as-needed)
endfunction()
