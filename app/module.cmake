# The executable links every library module whole, so each module's
# self-registering types (components, assets, windows) are present; build-time
# tool libraries are left out.
add_executable(game ${PROJECT_SOURCE_DIR}/app/main.cpp)
get_property(game_all_targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
set(game_modules)
foreach(t IN LISTS game_all_targets)
  get_target_property(t_closure ${t} GAME_CLOSURE)
  if(t_closure AND NOT t MATCHES "_tool$")
    list(APPEND game_modules ${t})
  endif()
endforeach()
game_link_whole(game ${game_modules})
game_warnings(game)
