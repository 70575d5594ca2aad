# The warnings every target of ours is built with. KONAKLIK_WERROR (the
# project's scripts always set it) makes each of them an error, so that none
# comes back unseen.
option(KONAKLIK_WERROR "Fail the build on a compiler warning" OFF)
set(KONAKLIK_WARNINGS -Wall -Wextra)
if(KONAKLIK_WERROR)
  list(APPEND KONAKLIK_WARNINGS -Werror)
endif()

# Tests are compiled a few files at a time as one unit. The program's own
# libraries are not: a call reaching, without a word, the better-matching
# helper of the file next to it would change what the program does. A test file
# whose file-scope names would clash with its neighbours' (a using-directive
# of a screen's column names, say) says so in a line starting
# "// Compiled on its own" and stays a unit by itself.
function(konaklik_own_units)
  foreach(source IN LISTS ARGN)
    file(STRINGS ${source} own REGEX "^// Compiled on its own" LIMIT_COUNT 1)
    if(own)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# konaklik_library(<name> SOURCES ... [DEPS ...])
#   One static library per folder. Headers are included from the project root:
#   #include "platform/text/TurkishText.h".
function(konaklik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE ${KONAKLIK_WARNINGS})
  if(Qt6::Widgets IN_LIST ARG_DEPS)
    target_precompile_headers(${name} REUSE_FROM konaklik_pch_gui)
  else()
    target_precompile_headers(${name} REUSE_FROM konaklik_pch_core)
  endif()
endfunction()

# konaklik_test(<name> SOURCES ... DEPS ... [GUI | OWN_MAIN])
#   One test executable per library, run by CTest with the offscreen platform.
#   GUI tests get a QApplication, the others a QCoreApplication; OWN_MAIN
#   tests bring their own main.
function(konaklik_test name)
  cmake_parse_arguments(ARG "GUI;OWN_MAIN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    # The test makes its own application object (the program's own class).
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest Qt6::Test)
  elseif(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} konaklik_test_gui_main)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} konaklik_test_main)
  endif()
  target_compile_options(${name} PRIVATE ${KONAKLIK_WARNINGS} ${KONAKLIK_TEST_OPTIMISATION})
  # Test files are compiled a few at a time as one unit: most of a test
  # file's compile is loading the shared header and instantiating the same
  # Qt and test-framework templates, which a unit does once for all of them.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # Fixtures in anonymous namespaces are bases of the test classes; in a
  # unit of several files the compiler takes them for a header's.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  konaklik_own_units(${ARG_SOURCES})
  if(ARG_GUI OR ARG_OWN_MAIN OR Qt6::Widgets IN_LIST ARG_DEPS)
    target_precompile_headers(${name} REUSE_FROM konaklik_pch_test_gui)
  else()
    target_precompile_headers(${name} REUSE_FROM konaklik_pch_test_core)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KONAKLIK_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()

# konaklik_subsystem_tests(<folder>)
#   A subsystem's test folder: every .cpp of it joins test_<folder>_logic
#   (against <folder>_logic), every .cpp of its ui/ joins
#   test_<folder>_screens (against <folder>), so parallel work adds files
#   only. Both may compare golden page dumps.
function(konaklik_subsystem_tests folder)
  set(golden ${PROJECT_SOURCE_DIR}/tests/platform/report/Golden.cpp)
  file(GLOB logic CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(logic AND TARGET ${folder}_logic)
    konaklik_test(test_${folder}_logic
      SOURCES ${logic} ${golden}
      DEPS ${folder}_logic konaklik_test_oturum
      GUI)
  endif()
  file(GLOB ui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  if(ui AND TARGET ${folder})
    konaklik_test(test_${folder}_screens
      SOURCES ${ui} ${golden}
      DEPS ${folder} konaklik_test_oturum
      GUI)
  endif()
endfunction()

# Precompiled headers: Qt headers are the bulk of every compile. One header
# per kind of compile (with or without widgets) is
# made once and shared by every target of that kind; a header of its own per
# target cost a full Qt parse and some hundred megabytes each. GCC refuses a
# header made under other Qt module macros (-Winvalid-pch says so), hence
# one owner without and one with the widget modules.
set(KONAKLIK_PCH_CORE <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap>
  <QDate> <QDateTime> <QFile> <QDir> <QFileInfo> <QVariant> <QObject>
  <memory> <string> <vector> <functional> CACHE INTERNAL "")
set(KONAKLIK_PCH_GUI ${KONAKLIK_PCH_CORE} <QWidget> <QDialog> <QPainter> <QLabel>
  <QPushButton> <QLineEdit> CACHE INTERNAL "")

set(konaklik_pch_source ${PROJECT_BINARY_DIR}/konaklik_pch_owner.cpp)
# Written only when its text changes: a renewed time stamp would rebuild
# the precompiled headers and everything after them at every configure.
file(CONFIGURE OUTPUT ${konaklik_pch_source} CONTENT "int konaklik_pch_owner() { return 0; }\n")
add_library(konaklik_pch_core STATIC ${konaklik_pch_source})
target_link_libraries(konaklik_pch_core PRIVATE Qt6::Core)
target_compile_options(konaklik_pch_core PRIVATE ${KONAKLIK_WARNINGS})
target_precompile_headers(konaklik_pch_core PRIVATE ${KONAKLIK_PCH_CORE})
set_target_properties(konaklik_pch_core PROPERTIES AUTOMOC OFF)

add_library(konaklik_pch_gui STATIC ${konaklik_pch_source})
target_link_libraries(konaklik_pch_gui PRIVATE Qt6::Widgets)
target_compile_options(konaklik_pch_gui PRIVATE ${KONAKLIK_WARNINGS})
target_precompile_headers(konaklik_pch_gui PRIVATE ${KONAKLIK_PCH_GUI})
set_target_properties(konaklik_pch_gui PROPERTIES AUTOMOC OFF)


# Tests: the test framework joins the header, and test code is compiled
# without optimisation (the code under test keeps it): optimising the
# expansions of the test macros was half of a clean build's time.
if(KONAKLIK_TESTS)
  set(KONAKLIK_TEST_OPTIMISATION -O0 CACHE INTERNAL "")
  set(KONAKLIK_PCH_TEST <gtest/gtest.h> <QCoreApplication> <QTemporaryDir> <QElapsedTimer>
    <QBuffer> CACHE INTERNAL "")
  set(KONAKLIK_PCH_TEST_GUI ${KONAKLIK_PCH_TEST} <QApplication> <QComboBox> <QCheckBox>
    <QRadioButton> <QGroupBox> <QImage> <QTimer> CACHE INTERNAL "")
  set(konaklik_pch_main ${PROJECT_BINARY_DIR}/konaklik_pch_main.cpp)
  file(CONFIGURE OUTPUT ${konaklik_pch_main} CONTENT "int main() { return 0; }\n")
  foreach(kind core gui)
    add_executable(konaklik_pch_test_${kind} ${konaklik_pch_main})
    if(kind STREQUAL "gui")
      target_link_libraries(konaklik_pch_test_${kind} PRIVATE GTest::gtest Qt6::Widgets Qt6::Test)
      target_precompile_headers(konaklik_pch_test_${kind} PRIVATE ${KONAKLIK_PCH_GUI} ${KONAKLIK_PCH_TEST_GUI})
    else()
      target_link_libraries(konaklik_pch_test_${kind} PRIVATE GTest::gtest Qt6::Core)
      target_precompile_headers(konaklik_pch_test_${kind} PRIVATE ${KONAKLIK_PCH_CORE} ${KONAKLIK_PCH_TEST})
    endif()
    target_compile_options(konaklik_pch_test_${kind} PRIVATE ${KONAKLIK_WARNINGS} ${KONAKLIK_TEST_OPTIMISATION})
    set_target_properties(konaklik_pch_test_${kind} PROPERTIES AUTOMOC OFF)
  endforeach()
endif()

# konaklik_prune_automoc()
#   Called once, after every folder has joined. Most targets (every test,
#   most logic libraries) declare no Qt meta-object; for them the automatic
#   meta-object step only scanned every source and compiled an empty file
#   against the precompiled header, a quarter of a clean build. It stays on
#   for targets whose sources, or the headers beside them, declare one.
function(konaklik_prune_automoc)
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(NOT automoc)
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(meta OFF)
      foreach(source IN LISTS sources)
        if(NOT IS_ABSOLUTE ${source})
          set(source ${source_dir}/${source})
        endif()
        string(REGEX REPLACE "\\.(cpp|cc|cxx)$" ".h" header ${source})
        foreach(file IN ITEMS ${source} ${header})
          if(EXISTS ${file})
            file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
            if(hits)
              set(meta ON)
              break()
            endif()
          endif()
        endforeach()
        if(meta)
          break()
        endif()
      endforeach()
      if(NOT meta)
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
      endif()
    endforeach()
  endwhile()
endfunction()
