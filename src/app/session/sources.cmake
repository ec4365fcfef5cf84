# TdmfDB: configuration file -> connection -> database version check
list(APPEND MV_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tdmfdb.cpp
)
