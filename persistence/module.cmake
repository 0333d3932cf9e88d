# Save files and their sections, the identity file, the clock and dates, the packaged server configuration and
# the daily and weekly resets. Above the player model and the controller: it implements their save link.
game_module(persistence
  DIRS persistence persistence/sections persistence/config
  DEPS gamecore
  LIBS nlohmann_json::nlohmann_json OpenSSL::Crypto)
