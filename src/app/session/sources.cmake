# list this part's files: list(APPEND MV_APP_SOURCES ${CMAKE_CURRENT_LIST_DIR}/file.cpp)
