#pragma once
// Attachment headers and the collective summary: a centred title, a framed
// block with the area, the year and half-year and the entity, then a list.
#include "tbc_report.h"

// A header of an attachment: the places of use of one area, listed with their
// commune and county (and water authority).
class TprtZalNag : public TbcReport {
public:
    struct Column {
        QString title;
        QString field;
        double widthMm;
    };
    TprtZalNag(QString className, QString caption, QStringList keys, bool landscape, QString sql,
               QString title, QString area, QString yearLabel, QList<Column> columns);

protected:
    QString mainSql() const override { return m_sql; }
    QList<report::Section> body(double width) const override;

private:
    QString m_sql, m_title, m_area, m_yearLabel;
    QList<Column> m_columns;
};

class TprtZal2 : public TprtZalNag { public: TprtZal2(); };
class TprtZal4Nag : public TprtZalNag { public: TprtZal4Nag(); };
class TprtZal5Nag : public TprtZalNag { public: TprtZal5Nag(); };

class TprtZestZb : public TbcReport {
public:
    TprtZestZb();
protected:
    QString mainSql() const override;
    QList<report::Section> body(double width) const override;
};
