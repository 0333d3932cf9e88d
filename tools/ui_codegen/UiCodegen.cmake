# The window-holder generator and the function that runs it at build time.
include_guard(GLOBAL)

add_executable(ui_codegen ${PROJECT_SOURCE_DIR}/tools/ui_codegen/main.cpp
                          ${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiHolderGenerator.cpp)
target_include_directories(ui_codegen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(ui_codegen PRIVATE nlohmann_json::nlohmann_json)
game_warnings(ui_codegen)

# The generator's own rules, tested beside it (the holders it generates are tested where they are used).
if(GAME_BUILD_TESTS)
  add_executable(ui_codegen_tests ${PROJECT_SOURCE_DIR}/tools/ui_codegen/tests/HolderGeneratorRulesTests.cpp
                                  ${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiHolderGenerator.cpp)
  target_link_libraries(ui_codegen_tests PRIVATE test_support nlohmann_json::nlohmann_json GTest::gtest_main)
  game_warnings(ui_codegen_tests)
  gtest_discover_tests(ui_codegen_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endif()

#   game_generate_ui_holders(<target>
#     TEMPLATES <template.json>...     window or widget templates (paths from the repo root)
#     [BASE <class>] [BASE_INCLUDE <header>] [NAMESPACE <ns>]
#     [CLASS_SUFFIX <suffix>]          widget holders: the class is the root's name + suffix ("SAComponent")
#     [TYPES <Name=header>...])        control types of the game that fields may name
# Writes generated/ui_holders/<Class>_Generated.h for each template and adds it to <target>.
function(game_generate_ui_holders target)
  cmake_parse_arguments(G "" "BASE;BASE_INCLUDE;NAMESPACE;CLASS_SUFFIX" "TEMPLATES;TYPES" ${ARGN})
  set(args)
  if(G_BASE)
    list(APPEND args --base ${G_BASE})
  endif()
  if(G_BASE_INCLUDE)
    list(APPEND args --base-include ${G_BASE_INCLUDE})
  endif()
  if(G_CLASS_SUFFIX)
    list(APPEND args --class-suffix ${G_CLASS_SUFFIX})
  endif()
  if(DEFINED G_NAMESPACE)
    list(APPEND args --namespace "${G_NAMESPACE}")
  endif()
  foreach(type IN LISTS G_TYPES)
    list(APPEND args --type ${type})
  endforeach()
  set(dir ${PROJECT_BINARY_DIR}/generated/ui_holders)
  file(MAKE_DIRECTORY ${dir})
  set(outputs)
  foreach(template IN LISTS G_TEMPLATES)
    get_filename_component(file ${template} NAME)
    string(REGEX REPLACE "(\\.prefab)?\\.json$" "" name ${file})
    set(out ${dir}/${name}${G_CLASS_SUFFIX}_Generated.h)
    add_custom_command(OUTPUT ${out}
      COMMAND ui_codegen --in ${PROJECT_SOURCE_DIR}/${template} --out ${out} --source ${template} ${args}
      DEPENDS ui_codegen ${PROJECT_SOURCE_DIR}/${template}
      COMMENT "Generating the holder class of ${template}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()

#   game_ui_holders_of(<target> <folder>...)
# The holder classes that the folders' sources include ("ui_holders/<Class>_Generated.h"), each generated from its
# template as scripts/ui_holders.py plans it: adding a window is adding its template and its class. The plan is
# made again when a source of the folders, a template it read, or the set of templates changes.
function(game_ui_holders_of target)
  set(plan ${PROJECT_BINARY_DIR}/ui_holders/${target}.cmake)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/ui_holders)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/ui_holders.py ${PROJECT_SOURCE_DIR} ${plan} ${target}
            ${ARGN}
    RESULT_VARIABLE failed ERROR_VARIABLE why)
  if(failed)
    message(FATAL_ERROR "scripts/ui_holders.py could not plan ${target}'s holders: ${why}")
  endif()
  include(${plan})
  set(scanned)
  foreach(dir IN LISTS ARGN)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND scanned ${dir_sources})
  endforeach()
  file(GLOB_RECURSE templates CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/UI/*.json)
  list(TRANSFORM GAME_UI_HOLDER_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/scripts/ui_holders.py ${scanned} ${GAME_UI_HOLDER_INPUTS})
endfunction()
