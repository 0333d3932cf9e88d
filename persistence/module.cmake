# Save files and their sections, the identity file, the packaged server configuration and the daily and weekly
# resets. Above the player model and the controller: it implements the controller's save link.
game_module(persistence
  DIRS persistence persistence/sections persistence/config
  DEPS controller
  LIBS nlohmann_json::nlohmann_json OpenSSL::Crypto)
