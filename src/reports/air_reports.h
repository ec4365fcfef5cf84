/*
 * Declares the six air-area printouts. Each is a TbcReport that overrides mainSql for its rows and
 * body for its sections. Only TprtGpTabelaANag also overrides calculate, to add columns to the
 * rows it receives.
 */
#pragma once
// Printouts of the air area of a statement: Tabela A (installations, fuels,
// substance fees of a source), Tabela B, C and D.
#include "tbc_report.h"

class TprtGpTabelaANag : public TbcReport {
public:
    TprtGpTabelaANag();
protected:
    QString mainSql() const override;
    // Receives the fetched rows to change in place. The bands of body print two columns named
    // there that the SELECT doesn't return.
    void calculate(QueryResult &rows) const override;
    QList<report::Section> body(double width) const override;
};

class TprtGpTabelaAChrPlw : public TbcReport {
public:
    TprtGpTabelaAChrPlw();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};

class TprtGpTabelaAOplDlaZr : public TbcReport {
public:
    TprtGpTabelaAOplDlaZr();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};

class TprtTabelaB : public TbcReport {
public:
    TprtTabelaB();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};

class TprtTabelaC : public TbcReport {
public:
    TprtTabelaC();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};

class TprtTabelaD : public TbcReport {
public:
    TprtTabelaD();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};
