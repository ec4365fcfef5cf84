# report: renders a printout to PDF without a screen
list(APPEND MV_ADMIN_SOURCES ${CMAKE_CURRENT_LIST_DIR}/report_commands.cpp)
list(APPEND MV_ADMIN_LIBS mv_reports Qt6::Gui)
