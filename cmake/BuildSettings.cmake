# Values that are fixed in every program of the suite but must not live in the
# source code. Change them with -D at configure time; every program shares them.
set(MARVOLEN_KEY_PHRASE "QuillBardotZen7468" CACHE STRING "Key phrase of the string cipher (shared by Marvolen, Ustawnik, Szyfrant)")
set(MARVOLEN_ADMIN_KEY_DIGEST "AE8B88F04F16704B2A9ACE24818C96EE2CC2D67D" CACHE STRING
    "Expected digest of the administrator key file (40 upper-case hex digits; make one with: marvolen-admin digest -)")
set(MARVOLEN_DEFAULT_DB_PASSWORD "" CACHE STRING "Encrypted database password used when the configuration has none")

# The values become C++ string literals: escape backslashes and quotes.
foreach(setting MARVOLEN_KEY_PHRASE MARVOLEN_ADMIN_KEY_DIGEST MARVOLEN_DEFAULT_DB_PASSWORD)
  string(REPLACE "\\" "\\\\" escaped "${${setting}}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  set(${setting}_LITERAL "${escaped}")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(mv_build_settings INTERFACE)
target_include_directories(mv_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
