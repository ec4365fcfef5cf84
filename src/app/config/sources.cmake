# Marvolen.ini: the INI file, TRConProp and its reading rules, paths
list(APPEND MV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/app_paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_properties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_file.cpp
)
