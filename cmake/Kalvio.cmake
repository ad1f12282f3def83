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
