#pragma once
// Every printout by its class name, for the windows that open them and for
// marvolen-admin.
//   std::unique_ptr<TbcReport> r = CreateReport("TprtScTabelaB");  // nullptr when unknown
#include "tbc_report.h"

std::unique_ptr<TbcReport> CreateReport(const QString &className);
QStringList ReportClassNames();
