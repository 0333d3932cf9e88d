# The libraries of the project, lowest layer first. Each folder declares its
# own module(s) in a module.cmake beside its sources; a module may depend only
# on modules listed before it, and a source includes only its own module's
# headers and those of modules listed before it (`scripts/lint.sh layers`).
# The tools folder's own sources are the tools' executables, above their
# libraries.
set(GAME_MODULE_FILES
  platform/engine
  platform/physics
  platform/tween
  platform/ui
  platform/audio
  platform/anim
  platform/graph
  platform/sdk
  platform/net
  protocol
  framework
  framework/data
  framework/sdk
  tools/clip
  tools/ai
  tools
  ui
  model
  controller
  persistence
  bullets
  bullets/clip
  bullets/effects
  bullets/tasks
  battle
  battle/enemies
  battle/scenery
  online
  screens
  app)

# The sub-folders of screens/ (one library), lowest first: a sub-folder's sources include only their own folder's
# headers and those of the sub-folders listed before it (`scripts/lint.sh layers`; their tests and benchmarks,
# which walk flows across the screens, may include any of them). links/ holds the interfaces the folders open
# each other's windows by, and includes none of them.
set(GAME_SCREENS_FOLDERS
  screens/links
  screens/startup
  screens/menu
  screens/hangar
  screens/offers
  screens/equipment
  screens/chests
  screens/shop
  screens/battle
  screens/stages
  screens/modes
  screens/social
  screens/wiring
  screens/road)

foreach(dir IN LISTS GAME_MODULE_FILES)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/module.cmake)
    include(${PROJECT_SOURCE_DIR}/${dir}/module.cmake)
  endif()
endforeach()
