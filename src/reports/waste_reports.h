#pragma once
// The waste Tabela A of one landfill: its documents, then the selectively and
// non-selectively stored wastes with their totals, then the extracted wastes.
#include "tbc_report.h"

class TprtOdpdTabelaA : public TbcReport {
public:
    TprtOdpdTabelaA();
protected:
    QString mainSql() const override;
    QList<Linked> linkedQueries() const override;
    void calculate(QueryResult &rows) const override;
    QList<report::Section> body(double width) const override;
};
