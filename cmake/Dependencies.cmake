# Every outside library of the project is declared here, once; a folder that
# needs one links the imported target named below.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Test)
# The webcam of the student form (students/ links it, privately).
find_package(Qt6 REQUIRED COMPONENTS Multimedia MultimediaWidgets)
# Loopback servers of the tests that talk HTTP.
find_package(Qt6 REQUIRED COMPONENTS Network)
# The browser of the e-register tool (eregister_web links it, nothing else).
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)        # PkgConfig::SQLITE3
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)       # PkgConfig::SODIUM
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)          # PkgConfig::LIBZIP
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)    # PkgConfig::LIBCRYPTO (SHA-256 of whole files)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)  # PkgConfig::XLSXWRITER
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)           # PkgConfig::CURL
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)          # PkgConfig::FREEXL

if(KONAKLIK_TESTS)
  find_package(GTest REQUIRED)
  # The test library names each test's own folders in two macros; no test
  # looks files up by them, and a macro that differs per folder would keep
  # the tests from sharing one precompiled header.
  get_target_property(konaklik_qttest_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER konaklik_qttest_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${konaklik_qttest_defs}")
endif()
if(KONAKLIK_BENCH)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    set(KONAKLIK_BENCH OFF)
  endif()
endif()
