# Helpers shared by every folder of the build.

set(KALVIO_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests/bin)
set(KALVIO_TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/plugins)
set(KALVIO_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "QT_QUICK_BACKEND=software"
  "KALVIO_TIME_SCALE=0.1"
  "KALVIO_BIN_DIR=${KALVIO_BIN_DIR}"
  "KALVIO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "KALVIO_TEST_PLUGIN_DIR=${KALVIO_TEST_PLUGIN_DIR}")

# kalvio_layer_include(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>)
# Sources include from the top of the tree ("morlix/X.h", "plugins/framework/Y.h"). A target
# (and, with PUBLIC, its users) sees <folder> (relative to the source root) and nothing else of
# the tree: its include root is a folder of the build tree that holds a single link to <folder>.
# So a layer that includes what it may not (a plug-in including app/, utils including a plug-in)
# fails to compile.
function(kalvio_layer_include target scope folder)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(root ${CMAKE_BINARY_DIR}/include/${id})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC RESULT failed)
  if(failed)
    message(FATAL_ERROR "Cannot make the include root of ${folder}: ${failed}")
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# kalvio_glob_sources(<variable> [EXCLUDE <sub-folder>...])
# Every source of the current folder and its sub-folders (C++, forms, resources), found again
# whenever a file is added or removed; sub-folders that are targets of their own are excluded.
# Every library and program folder lists its sources this way.
function(kalvio_glob_sources var)
  cmake_parse_arguments(G "" "" "EXCLUDE" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  foreach(sub ${G_EXCLUDE})
    foreach(f ${found})
      string(FIND "${f}" "${dir}/${sub}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM found ${f})
      endif()
    endforeach()
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# Precompiled Qt headers shared by the big Qt targets.
set(KALVIO_PCH_HEADERS
  <QObject> <QString> <QStringList> <QByteArray> <QList> <QVector> <QMap> <QHash>
  <QVariant> <QDebug> <QTimer> <QWidget> <QDialog> <QLabel> <QPushButton>
  <QLayout> <QMainWindow> <QAction> <QMenu> <QPainter>
  <string> <vector> <list> <map> <memory> <functional>)

function(kalvio_use_pch target)
  target_precompile_headers(${target} PRIVATE ${KALVIO_PCH_HEADERS})
endfunction()

# kalvio_add_test(<name> SOURCES ... [LIBS ...] [ENV ...] [TIMEOUT s] [COMMAND_PREFIX ...] [LABELS ...])
# Builds one QtTest executable and registers it with CTest, headless.
function(kalvio_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;COMMAND_PREFIX;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KALVIO_TEST_BIN_DIR})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${KALVIO_TEST_ENV};${T_ENV}"
    TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# kalvio_plugin_target(<target> <output-dir>): a loadable plug-in library named exactly
# after the plug-in (no "lib" prefix), hidden symbols except its extern "C" entry points.
function(kalvio_plugin_target target outdir)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${outdir}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# kalvio_copy_data(<target> <files...>): copies data documents into the program folder.
function(kalvio_copy_data target)
  foreach(f ${ARGN})
    get_filename_component(fname ${f} NAME)
    add_custom_command(OUTPUT ${KALVIO_BIN_DIR}/${fname}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${KALVIO_BIN_DIR}/${fname}
      DEPENDS ${f} VERBATIM)
    list(APPEND outs ${KALVIO_BIN_DIR}/${fname})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outs})
endfunction()
