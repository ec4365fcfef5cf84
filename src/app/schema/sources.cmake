# Schema: the SQL scripts of version 1 and of each upgrade step, the delivered
# data files (data/*.csv, built in as resources), creation, upgrade and the
# start check of the database version.
set(MV_SCHEMA_DIR ${CMAKE_CURRENT_LIST_DIR})

# One resource file for every data/*.csv; a new file re-runs configure.
file(GLOB MV_SCHEMA_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.csv)
set(MV_SCHEMA_DATA_QRC "<RCC>\n  <qresource prefix=\"/data\">\n")
foreach(file ${MV_SCHEMA_DATA_FILES})
  get_filename_component(name ${file} NAME)
  string(APPEND MV_SCHEMA_DATA_QRC "    <file alias=\"${name}\">${file}</file>\n")
endforeach()
string(APPEND MV_SCHEMA_DATA_QRC "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/schema_data.qrc CONTENT "${MV_SCHEMA_DATA_QRC}")

list(APPEND MV_APP_SOURCES
  ${MV_SCHEMA_DIR}/schema_scripts.qrc
  ${CMAKE_CURRENT_BINARY_DIR}/schema_data.qrc
  ${MV_SCHEMA_DIR}/schema_resources.cpp
  ${MV_SCHEMA_DIR}/data_file.cpp
  ${MV_SCHEMA_DIR}/data_loader.cpp
  ${MV_SCHEMA_DIR}/script_runner.cpp
  ${MV_SCHEMA_DIR}/database_version.cpp
  ${MV_SCHEMA_DIR}/db_upgrade.cpp
  ${MV_SCHEMA_DIR}/version_check.cpp
  ${MV_SCHEMA_DIR}/forced_writes.cpp
  ${MV_SCHEMA_DIR}/database_creator.cpp
)
