# encrypt, decrypt, digest
list(APPEND MV_ADMIN_SOURCES ${CMAKE_CURRENT_LIST_DIR}/crypto_commands.cpp)
list(APPEND MV_ADMIN_LIBS mv_security)
