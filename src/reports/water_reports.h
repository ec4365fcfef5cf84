/*
 * Declares the water intake report, one class whose private flag switches every section between
 * underground and surface layout, with one thin subclass per kind.
 */
#pragma once
// Printouts of one water intake: underground (Tabela A) and surface (Tabela B).
#include "tbc_report.h"

class TprtPoborWody : public TbcReport {
public:
    TprtPoborWody(QString className, QString caption, bool surface);
protected:
    QString mainSql() const override;
    QList<Linked> linkedQueries() const override;
    void calculate(QueryResult &rows) const override;
    QList<report::Section> body(double width) const override;
private:
    report::Section intakeSection(double width) const;
    report::Section quantitySection(double width) const;
    report::Section feeSection(double width) const;
    report::Section qualitySection(double width) const;
    // Set once by the constructor; chooses the title, select list, joins and columns.
    bool m_surface;
};

class TprtPoborWodyPodZ : public TprtPoborWody { public: TprtPoborWodyPodZ(); };
class TprtPoborWodyPow : public TprtPoborWody { public: TprtPoborWodyPow(); };
