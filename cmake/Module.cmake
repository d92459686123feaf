# Shared compile settings for every target of the project.
add_library(ringlet_options INTERFACE)
target_include_directories(ringlet_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(ringlet_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
  # Calls inside one shared library may bind locally and inline, as in a static build.
  -fno-semantic-interposition)
if(RINGLET_WERROR)
  target_compile_options(ringlet_options INTERFACE -Werror)
endif()
# GCC 12 at -O3 reports overlapping copies inside libstdc++'s own string code for plain uses
# such as "-" + text (a known false positive of that compiler, fixed in later releases); the
# sanitizer build still checks the copies it intercepts for overlap at run time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ringlet_options INTERFACE -Wno-restrict)
endif()
if(RINGLET_SANITIZE)
  target_compile_options(ringlet_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(ringlet_options INTERFACE -fsanitize=address,undefined)
endif()

# Executables keep every project library they name, so that the types a library registers at
# load time are there for documents that name them even when no code calls the library.
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-Wl,--no-as-needed>)

# ringlet_module(DEPS a b TEST_DEPS c)
# One shared library per folder (shared, so that every class of it registers its type when the
# program loads, referenced by code or not), named after its path ("engine/core" -> engine_core), built from
# every .cpp of the folder but the tests; the folder's *_test.cpp files form one test program whose
# tests CTest lists one by one.
function(ringlet_module)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS" ${ARGN})
  ringlet_library(${CMAKE_CURRENT_SOURCE_DIR}/*.cpp DEPS ${M_DEPS} TEST_DEPS ${M_TEST_DEPS})
  set(RINGLET_MODULE_NAME ${RINGLET_MODULE_NAME} PARENT_SCOPE)
endfunction()

# ringlet_subsystem(DEPS a b TEST_DEPS c)
# One library for a whole app subsystem (services/, phone/, games/): every .cpp of its
# sub-folders, which may call each other freely; their tests form one test program.
function(ringlet_subsystem)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS" ${ARGN})
  ringlet_library(${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp DEPS ${M_DEPS} TEST_DEPS ${M_TEST_DEPS})
  set(RINGLET_MODULE_NAME ${RINGLET_MODULE_NAME} PARENT_SCOPE)
endfunction()

function(ringlet_library pattern)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${rel}")
  string(REPLACE "-" "_" name "${name}")
  file(GLOB sources CONFIGURE_DEPENDS ${pattern})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  file(GLOB tests CONFIGURE_DEPENDS ${pattern})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  if(sources)
    add_library(${name} SHARED ${sources})
    target_link_libraries(${name} PUBLIC ringlet_options ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ringlet_options ${M_DEPS})
  endif()
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE RINGLET_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES TIMEOUT 120)
  endif()
  set(RINGLET_MODULE_NAME ${name} PARENT_SCOPE)
endfunction()
