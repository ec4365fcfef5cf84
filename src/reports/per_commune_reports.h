#pragma once
// Sums of a fee per commune name over one statement (z_id): one row per
// commune name, and the total.
#include "tbc_report.h"

class TprtSumyGmin : public TbcReport {
public:
    TprtSumyGmin(QString className, QString caption, QString sql, QString sumTitle, report::Format format);

protected:
    QString mainSql() const override { return m_sql; }
    QList<report::Section> body(double width) const override;

private:
    QString m_sql;
    QString m_sumTitle;
    report::Format m_format;
};

class TprtGpTabelaAGm : public TprtSumyGmin { public: TprtGpTabelaAGm(); };
class TprtScTabelaAGm : public TprtSumyGmin { public: TprtScTabelaAGm(); };
class TprtScTabelaBGm : public TprtSumyGmin { public: TprtScTabelaBGm(); };
class TprtScTabelaCGm : public TprtSumyGmin { public: TprtScTabelaCGm(); };
class TprtScTabelaDGm : public TprtSumyGmin { public: TprtScTabelaDGm(); };
class TprtOdpdTabelaAGm : public TprtSumyGmin { public: TprtOdpdTabelaAGm(); };
