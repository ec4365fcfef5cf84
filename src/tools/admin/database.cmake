# create-db, upgrade, version
list(APPEND MV_ADMIN_SOURCES ${CMAKE_CURRENT_LIST_DIR}/database_commands.cpp)
list(APPEND MV_ADMIN_LIBS mv_app)
