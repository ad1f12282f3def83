# Helpers shared by every folder of the build.

# Warnings for every target of the tree (program, libraries, plug-ins, tests, tools, benchmarks).
# Qt, Qwt, Boost and tinyxml2 come in as imported targets or from /usr/include, so their headers
# are system headers and raise none. KALVIO_WERROR makes each warning stop the build; the test
# build ("./kalvio.sh test") turns it on.
option(KALVIO_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Woverloaded-virtual)
if(KALVIO_WERROR)
  add_compile_options(-Werror)
endif()

set(KALVIO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KALVIO_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests/bin)
set(KALVIO_TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/plugins)
set(KALVIO_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "QT_QUICK_BACKEND=software"
  "QML_DISABLE_DISK_CACHE=1"
  "KALVIO_TIME_SCALE=0.1"
  "KALVIO_BIN_DIR=${KALVIO_BIN_DIR}"
  "KALVIO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "KALVIO_TEST_PLUGIN_DIR=${KALVIO_TEST_PLUGIN_DIR}")

# The leak suppressions of the test programs that keep whole stacks (WHOLE_STACKS, WHOLE_STACKS_OF
# of kalvio_add_test): tests/lsan.supp without its entry for the offscreen platform plug-in's
# module, which only frame-pointer stacks need (the file says why).
set(KALVIO_LSAN_WHOLE_STACKS ${CMAKE_BINARY_DIR}/tests/lsan-whole-stacks.supp)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/lsan.supp)
file(READ ${CMAKE_SOURCE_DIR}/tests/lsan.supp lsan_entries)
string(REPLACE "\nleak:libqoffscreen.so\n" "\n" lsan_whole_stacks "${lsan_entries}")
if(lsan_whole_stacks STREQUAL lsan_entries)
  message(FATAL_ERROR "tests/lsan.supp has no line \"leak:libqoffscreen.so\" to leave out of ${KALVIO_LSAN_WHOLE_STACKS}")
endif()
file(WRITE ${KALVIO_LSAN_WHOLE_STACKS} "${lsan_whole_stacks}")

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

# kalvio_add_test(<name> SOURCES ... [LIBS ...] [ENV ...] [TIMEOUT s] [COMMAND_PREFIX ...] [LABELS ...]
#                  [CATALOGUES <family>...] [DEPENDS <target>...]
#                  [SPLIT <shards> [SPLIT_OF <function>=<shards>...] [WHOLE_STACKS_OF <function>...]]
#                  [WHOLE_STACKS | NO_LEAK_CHECK] [LOCK <resource>])
# Builds one QtTest executable and registers it with CTest, headless. CATALOGUES puts those
# families' catalogues next to the test programs (see kalvio_family_catalogue); DEPENDS names
# what must be built before the test runs (simulators, plug-ins), defined before or after.
# SPLIT registers the program as one CTest entry per test function (<name>.<function>), so the
# functions of a long program run side by side; a data-driven function is run as <shards> entries
# (<name>.<function>.<k>of<n>), each with KALVIO_ROW_SHARD=k/n (see tests/fixtures/RowShard.h),
# SPLIT_OF giving a function a count of its own. The functions are read from the first source's
# slots; the entry <name>.functions checks that list against the one the program gives, and that
# the shards of each data-driven function together hold each of its rows exactly once.
# WHOLE_STACKS: in the address sanitizer's build the program's allocations keep whole stacks
# (fast_unwind_on_malloc=0), for the leak suppressions that match a frame deep inside Qt's own
# libraries, which have no frame pointers (Qt Quick's image cache, see tests/lsan.supp). Every
# other program unwinds by frame pointers, several times faster. WHOLE_STACKS_OF gives whole stacks
# to the entries of the functions named only (a split program whose other functions never show
# Qt Quick). NO_LEAK_CHECK: that build checks the program's memory accesses but not its leaks, for
# a program that shows Qt Quick among so many windows that whole stacks would make it outrun its
# time (each window it opens has its leak check in its own family's tests). LOCK: every entry
# of the program holds that CTest resource lock (programs that share a file run one at a time).
function(kalvio_add_test name)
  cmake_parse_arguments(T "WHOLE_STACKS;NO_LEAK_CHECK" "TIMEOUT;SPLIT;LOCK"
                        "SOURCES;LIBS;ENV;COMMAND_PREFIX;LABELS;CATALOGUES;DEPENDS;SPLIT_OF;WHOLE_STACKS_OF" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KALVIO_TEST_BIN_DIR})
  # Any test may open the program folder's plug-ins, which find what they use of the framework
  # and the libraries it brings in the program that opens them.
  if(COMMAND kalvio_opens_shipped_plugins)
    kalvio_opens_shipped_plugins(${name})
  endif()
  foreach(family ${T_CATALOGUES})
    kalvio_family_catalogue(${family} ${KALVIO_TEST_BIN_DIR} TARGET copy)
    add_dependencies(${name} ${copy})
  endforeach()
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # (No scan of dynamic thread-local blocks, as kalvio.sh sets for every other program.)
  set(whole_stacks "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0:intercept_tls_get_addr=0"
                   "LSAN_OPTIONS=suppressions=${KALVIO_LSAN_WHOLE_STACKS}:print_suppressions=0")
  set(address_sanitized OFF)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    set(address_sanitized ON)
  endif()
  if(T_WHOLE_STACKS AND address_sanitized)
    list(APPEND T_ENV ${whole_stacks})
  endif()
  if(T_NO_LEAK_CHECK AND address_sanitized)
    list(APPEND T_ENV "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0")
  endif()
  kalvio_test_kind(kind ${T_SOURCES})
  if(NOT T_LABELS MATCHES "(^|;)(unit|window|device)(;|$)")
    list(APPEND T_LABELS ${kind})
  endif()
  if(NOT T_SPLIT)
    kalvio_register_test(${name} "${T_TIMEOUT}" "${T_LABELS}" "${T_ENV}" ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}>)
    if(T_LOCK)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${T_LOCK})
    endif()
    return()
  endif()
  list(GET T_SOURCES 0 source)
  get_filename_component(source ${source} ABSOLUTE)
  kalvio_test_functions(${source} functions data_driven)
  set(sharded)
  set(entries)
  foreach(function ${functions})
    set(env ${T_ENV})
    if(function IN_LIST T_WHOLE_STACKS_OF AND address_sanitized)
      list(APPEND env ${whole_stacks})
    endif()
    if(NOT function IN_LIST data_driven)
      kalvio_register_test(${name}.${function} "${T_TIMEOUT}" "${T_LABELS}" "${env}"
                           ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}> ${function})
      list(APPEND entries ${name}.${function})
      continue()
    endif()
    set(shards ${T_SPLIT})
    foreach(own ${T_SPLIT_OF})
      if(own MATCHES "^${function}=([0-9]+)$")
        set(shards ${CMAKE_MATCH_1})
      endif()
    endforeach()
    list(APPEND sharded ${function}=${shards})
    foreach(k RANGE 1 ${shards})
      kalvio_register_test(${name}.${function}.${k}of${shards} "${T_TIMEOUT}" "${T_LABELS}"
                           "${env};KALVIO_ROW_SHARD=${k}/${shards}" ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}> ${function})
      list(APPEND entries ${name}.${function}.${k}of${shards})
    endforeach()
  endforeach()
  if(T_LOCK)
    set_tests_properties(${entries} PROPERTIES RESOURCE_LOCK ${T_LOCK})
  endif()
  string(REPLACE ";" "," listed "${functions}")
  string(REPLACE ";" "," sharded "${sharded}")
  add_test(NAME ${name}.functions COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DLISTED=${listed}
           -DSHARDED=${sharded} -P ${KALVIO_CMAKE_DIR}/TestFunctions.cmake)
  # The program's own environment: a table may be made from what it names (a program folder).
  set_tests_properties(${name}.functions PROPERTIES ENVIRONMENT "${KALVIO_TEST_ENV};${T_ENV}" TIMEOUT 120 LABELS unit)
endfunction()

# kalvio_test_kind(<var> <source>...): the CTest label of a test program from what its sources
# use: "device" for one that talks to a simulated device or stand-in channel (a simulator, a
# pseudo-terminal, a channel, a bench), "window" for one that builds or shows windows and
# widgets, "unit" for the rest (which run in seconds: `ctest -L unit`). A LABELS argument of
# kalvio_add_test naming one of them takes precedence.
function(kalvio_test_kind var)
  set(kind unit)
  foreach(source ${ARGN})
    get_filename_component(source ${source} ABSOLUTE)
    if(NOT source MATCHES "\\.(cpp|h)$" OR NOT EXISTS ${source})
      continue()
    endif()
    file(READ ${source} text)
    if(text MATCHES "SimProcess|kalvio-sim|Bench[\\.> ]|PtyPeer|RawTerminal|SimChannel|FakeChannel|SimIoLinkMaster|CommunicationThread|Simulator")
      set(kind device)
      break()
    elseif(text MATCHES "QMainWindow|QWidget|QMdiArea|qWaitForWindowExposed|show\\(\\)|Window")
      set(kind window)
    endif()
  endforeach()
  set(${var} ${kind} PARENT_SCOPE)
endfunction()

# kalvio_register_test(<entry> <timeout> <labels> <env> <command>...): one CTest entry of a test
# program. QtTest's own watchdog (a whole data-driven function counts as one) follows the
# entry's time-out. Each entry has a configuration folder of its own in the build tree (the
# program's and the windows' .ini files go to the user's configuration folder).
function(kalvio_register_test entry timeout labels env)
  # A device test's simulators open pseudo-terminals: they get numbers of their own
  # (tests/fixtures/own-terminals.sh), which no other test program of the run can open.
  set(command ${ARGN})
  if(labels MATCHES "(^|;)device(;|$)" AND KALVIO_OWN_TERMINALS)
    set(command ${KALVIO_OWN_TERMINALS} ${command})
  endif()
  add_test(NAME ${entry} COMMAND ${command})
  # The address sanitizer's build runs each program several times slower (every allocation and
  # access checked, a stack kept for the leak report): its limits are three times as long.
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    math(EXPR timeout "${timeout} * 3")
  endif()
  # Each test program has a settings folder and a home of its own: a test that puts Qt's paths
  # in their test mode keeps its files under the home's .qttest, which would otherwise be the
  # user's, shared with every other run of the same program (a second clone's, say).
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/home/${entry})
  set_tests_properties(${entry} PROPERTIES
    ENVIRONMENT "${KALVIO_TEST_ENV};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config/${entry};HOME=${CMAKE_BINARY_DIR}/tests/home/${entry};QTEST_FUNCTION_TIMEOUT=${timeout}000;${env}"
    TIMEOUT ${timeout})
  if(labels)
    set_tests_properties(${entry} PROPERTIES LABELS "${labels}")
  endif()
  # Without timings of an earlier run (a fresh clone), CTest starts the costly entries first:
  # the device tests are the long ones, those given a longer limit the longest.
  if(labels MATCHES "(^|;)device(;|$)")
    set_tests_properties(${entry} PROPERTIES COST ${timeout})
  elseif(labels MATCHES "(^|;)window(;|$)")
    set_tests_properties(${entry} PROPERTIES COST 10)
  endif()
endfunction()

# kalvio_test_functions(<source> <functions-var> <data-driven-var>): the test functions of the
# QtTest class in <source>, in their order (the slots after "private slots:", without
# initTestCase, init, cleanup, cleanupTestCase and the _data functions), and those of them with a
# data function. The source is a configure dependency, so a function added is registered.
function(kalvio_test_functions source functions_var data_var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(STRINGS ${source} lines)
  set(in_slots FALSE)
  set(functions)
  set(data)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(private|public|protected) (slots|Q_SLOTS):")
      set(in_slots TRUE)
    elseif(line MATCHES "^(private|public|protected):" OR line MATCHES "^};")
      set(in_slots FALSE)
    elseif(in_slots AND line MATCHES "^    void ([A-Za-z_][A-Za-z0-9_]*)\\(\\)")
      set(function ${CMAKE_MATCH_1})
      if(function MATCHES "^(.*)_data$")
        list(APPEND data ${CMAKE_MATCH_1})
      elseif(NOT function MATCHES "^(initTestCase|init|cleanup|cleanupTestCase)$")
        list(APPEND functions ${function})
      endif()
    endif()
  endforeach()
  if(NOT functions)
    message(FATAL_ERROR "no test functions found in ${source}")
  endif()
  set(${functions_var} ${functions} PARENT_SCOPE)
  set(${data_var} ${data} PARENT_SCOPE)
endfunction()

# kalvio_bind_own_calls(<target>): a shared library of the program folder (the contract, the
# support library, the property browser, the framework) binds its calls of its own functions, and
# the addresses of them its tables of virtual functions hold, inside itself (-Bsymbolic-functions):
# the loader looks none of them up when the library is loaded or first calls them, and no plug-in
# or test program that defines a function of the same name takes the library's place. Data keep
# one address for the whole process.
function(kalvio_bind_own_calls target)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
endfunction()

# kalvio_plugin_target(<target> <output-dir>): a loadable plug-in library named exactly
# after the plug-in (no "lib" prefix), hidden symbols except its extern "C" entry points. The
# plug-in's own calls of those entry points (its name) bind inside it (-Bsymbolic): another
# plug-in, or a test program that defines them too, never answers for it.
function(kalvio_plugin_target target outdir)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${outdir}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
endfunction()

# kalvio_add_subdirs([EXCEPT <folder>...]): adds every immediate sub-folder of the current
# folder that has a CMakeLists.txt, in name order (EXCEPT: folders the caller adds itself).
# Nested folders (tests/utils/charts/generic) add their own sub-folders the same way, so a
# folder is picked up as soon as it holds a CMakeLists.txt.
function(kalvio_add_subdirs)
  cmake_parse_arguments(S "" "" "EXCEPT" ${ARGN})
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT dirs)
  foreach(dir ${dirs})
    get_filename_component(leaf ${dir} NAME)
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt AND NOT leaf IN_LIST S_EXCEPT)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# kalvio_register_catalogue(<family> <catalogue.xml> [DATA <files>...] [AS <path>]): the one place
# a family names its catalogue (and the documents that go with it); AS: where the catalogue lies
# below the program folder (default <family>.xml). kalvio_add_family_plugin calls it.
function(kalvio_register_catalogue name catalogue)
  cmake_parse_arguments(C "" "AS" "DATA" ${ARGN})
  get_filename_component(catalogue ${catalogue} ABSOLUTE)
  set(data)
  foreach(f ${C_DATA})
    get_filename_component(abs ${f} ABSOLUTE)
    list(APPEND data ${abs})
  endforeach()
  set_property(GLOBAL PROPERTY KALVIO_CATALOGUE_${name} ${catalogue})
  set_property(GLOBAL PROPERTY KALVIO_CATALOGUE_DATA_${name} ${data})
  set(as ${name}.xml)
  if(C_AS)
    set(as ${C_AS})
  endif()
  set_property(GLOBAL PROPERTY KALVIO_CATALOGUE_AS_${name} ${as})
endfunction()

# kalvio_family_catalogue(<family> <folder> [TARGET <var>]): copies a registered family's
# catalogue (as <family>.xml, or at the path it was registered AS) and its documents into <folder>: the program folder, the test
# programs' folder or the benchmarks' folder, wherever the plug-in's window is run from. One
# target per family and folder, however many programs ask; its name is returned in <var>.
function(kalvio_family_catalogue name dir)
  cmake_parse_arguments(C "" "TARGET" "" ${ARGN})
  get_property(catalogue GLOBAL PROPERTY KALVIO_CATALOGUE_${name})
  get_property(data GLOBAL PROPERTY KALVIO_CATALOGUE_DATA_${name})
  get_property(as GLOBAL PROPERTY KALVIO_CATALOGUE_AS_${name})
  if(NOT catalogue)
    message(FATAL_ERROR "kalvio_family_catalogue(${name}): no catalogue registered for ${name} "
                        "(its folder must be read first)")
  endif()
  file(RELATIVE_PATH where ${CMAKE_BINARY_DIR} ${dir})
  string(MAKE_C_IDENTIFIER "${name}_catalogue_${where}" target)
  if(NOT TARGET ${target})
    set(outs)
    foreach(source ${catalogue} ${data})
      if(source STREQUAL catalogue)
        set(out ${dir}/${as})
      else()
        get_filename_component(fname ${source} NAME)
        set(out ${dir}/${fname})
      endif()
      get_filename_component(out_dir ${out} DIRECTORY)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${out}
        DEPENDS ${source} VERBATIM)
      list(APPEND outs ${out})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outs})
  endif()
  if(C_TARGET)
    set(${C_TARGET} ${target} PARENT_SCOPE)
  endif()
endfunction()

# kalvio_strip_program_folder(): the programs and libraries linked into the program folder
# (build/bin, what ships) leave out their symbol tables, which nothing needs at run time (the
# exported symbols the plug-ins and libraries resolve each other by stay). Only in a Release
# build without sanitizers or fuzzing: those builds keep every symbol for their reports. The test
# programs, the test plug-ins and the benchmarks lie outside the folder and keep their symbols,
# so a test's crash still names its own functions and every exported one of the libraries.
# KALVIO_STRIP=OFF keeps the symbols in the program folder too.
option(KALVIO_STRIP "Link the program folder's binaries without symbol tables (Release)" ON)

function(kalvio_collect_targets dir var)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    kalvio_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${var} ${targets} PARENT_SCOPE)
endfunction()

function(kalvio_strip_program_folder)
  if(NOT KALVIO_STRIP OR KALVIO_FUZZ OR NOT CMAKE_BUILD_TYPE STREQUAL "Release"
     OR CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR CMAKE_SHARED_LINKER_FLAGS MATCHES "-fsanitize")
    return()
  endif()
  kalvio_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(outdir ${target} RUNTIME_OUTPUT_DIRECTORY)
    elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      get_target_property(outdir ${target} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    if(outdir STREQUAL "${KALVIO_BIN_DIR}")
      target_link_options(${target} PRIVATE -s)
    endif()
  endforeach()
endfunction()
