#pragma once
// The report window: one printout, its keys set by the caller, and three
// buttons. Shown modally for one printing:
//   auto r = CreateReport("TprtTabelaB");
//   r->setParam("ltb_id", id); r->setVariable("Gmina", gmina);
//   TbcPrintDlg dlg(std::move(r), connection, this);
//   dlg.exec();
// On show the data is opened and "&Przeglądaj wydruk" / "&Drukuj" are enabled
// only when there are rows; each button reopens the data, so rows that have
// disappeared since give the no-data message instead of an empty report.
#include "tbc_report.h"
#include <QDialog>
#include <optional>

class Connection;
class QPushButton;

// Base: owns the report and opens its data; never shown by itself.
class TbcPrint : public QDialog {
    Q_OBJECT
public:
    TbcPrint(std::unique_ptr<TbcReport> report, Connection &connection, QWidget *parent = nullptr);

    TbcReport &report() { return *m_report; }
    // The laid-out report for the current data, or nothing (after the no-data
    // message) when the main query has no rows.
    std::optional<report::Document> prepareOrTell();

protected:
    bool openData();  // true when the main query has rows

private:
    std::unique_ptr<TbcReport> m_report;
    Connection &m_connection;
    report::ReportData m_data;
};

class TbcPrintDlg : public TbcPrint {
    Q_OBJECT
public:
    TbcPrintDlg(std::unique_ptr<TbcReport> report, Connection &connection, QWidget *parent = nullptr);

    QPushButton *btnShowPreview = nullptr;
    QPushButton *btnDrukuj = nullptr;
    QPushButton *btnZamknij = nullptr;

public slots:
    void showPreview();
    void print();

protected:
    void showEvent(QShowEvent *event) override;
};
