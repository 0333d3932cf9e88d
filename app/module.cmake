add_executable(game ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(game PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,engine>")
game_warnings(game)
