# The executable links every library module whole, so each module's
# self-registering types (components, assets, windows) are present; build-time
# tool libraries are left out.
add_executable(game ${PROJECT_SOURCE_DIR}/app/main.cpp)
get_property(game_all_targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(t IN LISTS game_all_targets)
  get_target_property(t_type ${t} TYPE)
  if(t_type STREQUAL "STATIC_LIBRARY" AND NOT t MATCHES "_tool$")
    target_link_libraries(game PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${t}>")
  endif()
endforeach()
game_warnings(game)
