#pragma once
// Printouts of the sewage area: the receiver headers of Tabela A-D, the
// indicator fees of one sewage kind code (Tabela A), cooling water (B), rain
// and snow-melt water of one receiver (C) and saline water (D).
#include "tbc_report.h"

// One query and one layout for the four receiver headers; only the titles differ.
class TprtScTabelaNag : public TbcReport {
public:
    TprtScTabelaNag(QString className, QString caption, QString table, QString subject);
protected:
    QString mainSql() const override;
    void calculate(QueryResult &rows) const override;
    QList<report::Section> body(double width) const override;
private:
    QString m_table, m_subject;
};

class TprtScTabelaANag : public TprtScTabelaNag { public: TprtScTabelaANag(); };
class TprtScTabelaBNag : public TprtScTabelaNag { public: TprtScTabelaBNag(); };
class TprtScTabelaCNag : public TprtScTabelaNag { public: TprtScTabelaCNag(); };
class TprtScTabelaDNag : public TprtScTabelaNag { public: TprtScTabelaDNag(); };

class TprtScTabelaA : public TbcReport {
public:
    TprtScTabelaA();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};

class TprtScTabelaB : public TbcReport {
public:
    TprtScTabelaB();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};

class TprtScTabelaC : public TbcReport {
public:
    TprtScTabelaC();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};

class TprtScTabelaD : public TbcReport {
public:
    TprtScTabelaD();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};
