# quorvex_library(<name> [DEPS <targets>...])
#   A library of every .cpp/.h in the calling folder. Includes are rooted at src/.
function(quorvex_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _quorvex_folder_library(${name} ${CMAKE_CURRENT_SOURCE_DIR} "${ARG_DEPS}")
endfunction()

# quorvex_subsystem(<name> RULES_DEPS <targets>... SCREENS_DEPS <targets>...)
#   The two libraries of a subsystem folder such as src/events:
#   <name>_rules: every .cpp/.h in the folder itself (rules, rows, layouts of files). It may
#     link nothing that reaches Qt Widgets or Gui; configuring stops when it does.
#   <name>: every .cpp/.h in its screens/ folder (screens, their layouts, printouts), on
#     top of <name>_rules.
function(quorvex_subsystem name)
  cmake_parse_arguments(ARG "" "" "RULES_DEPS;SCREENS_DEPS" ${ARGN})
  _quorvex_folder_library(${name}_rules ${CMAKE_CURRENT_SOURCE_DIR} "${ARG_RULES_DEPS}")
  quorvex_check_widget_free(${name}_rules)
  _quorvex_folder_library(${name} ${CMAKE_CURRENT_SOURCE_DIR}/screens "${name}_rules;${ARG_SCREENS_DEPS}")
endfunction()

# quorvex_check_widget_free(<target>)
#   Stops configuring when <target> links, directly or through its libraries, Qt Gui,
#   Widgets or PrintSupport.
function(quorvex_check_widget_free target)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6?::(Gui|Widgets|PrintSupport)$")
      message(FATAL_ERROR "${target} must not link Qt Widgets or Gui, but reaches ${current}")
    endif()
    if(TARGET ${current})
      get_target_property(imported ${current} IMPORTED)
      if(NOT imported)
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        if(links)
          foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            list(APPEND queue ${link})
          endforeach()
        endif()
      endif()
    endif()
  endwhile()
endfunction()

function(_quorvex_folder_library name dir deps)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(sources)
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    # Nothing to compile yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# quorvex_tests(<name> [QT] [DEPS <targets>...])
#   One test program of every .cpp in the calling folder, each test registered with ctest.
#   QT: the program runs inside a QApplication (offscreen platform) and gets the test fixture.
function(quorvex_tests name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE test_support_qt ${ARG_DEPS})
  else()
    target_link_libraries(${name} PRIVATE test_support_plain ${ARG_DEPS})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# quorvex_odr_checked_link(<target>)
#   Two types or functions of one name with different definitions in two parts of the
#   program link without a word, and the linker keeps one copy of their inline functions
#   (a vector's destructor, say) for both. The link-time optimiser compares every
#   definition of a name over the whole program and reports such a clash (-Wodr). It costs
#   build time, so it is an option: with QUORVEX_ODR_CHECK=ON every object also carries
#   its link-time form beside its machine code (the tests and benchmarks link as usual)
#   and <target> links through the optimiser, failing on a clash. scripts/build takes the
#   option from the environment variable of the same name; CI sets it.
option(QUORVEX_ODR_CHECK "Fail the program's link on a one-definition-rule clash" OFF)
if(QUORVEX_ODR_CHECK)
  add_compile_options(-flto=auto -ffat-lto-objects)
  find_program(QUORVEX_GCC_AR gcc-ar)
  find_program(QUORVEX_GCC_RANLIB gcc-ranlib)
  if(QUORVEX_GCC_AR AND QUORVEX_GCC_RANLIB)
    set(CMAKE_AR ${QUORVEX_GCC_AR})
    set(CMAKE_RANLIB ${QUORVEX_GCC_RANLIB})
  endif()
endif()
function(quorvex_odr_checked_link target)
  if(QUORVEX_ODR_CHECK)
    target_link_options(${target} PRIVATE -flto=auto -Wodr -Werror=odr)
  endif()
endfunction()

# QUORVEX_SANITIZE: every object, test and benchmark is built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the first fault a sanitizer sees ends the program with a
# failure (so a test that touches freed memory or a dead stack frame fails). Leaks are not
# checked. scripts/build takes the option from the environment variable of the same name;
# CI sets it, in place of the plain build.
option(QUORVEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUORVEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
