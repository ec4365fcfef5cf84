/*
 * Constructs the special dictionary windows from their named definitions, plus the three choosers
 * built on them. Each chooser sets its caption, mode and chooser state in its constructor.
 * TWspRoznPw reopens the shared dataset on every show and then calls the virtual
 * ApplyRecordFilter, which TWspRoznPwLW overrides to keep one intake type.
 */
#include "dict/windows/specialwindows.h"

#include "common/errors.h"
#include "dict/dmdict.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"

TSoTG::TSoTG(QWidget *parent) : TDictWindow(DictWindowDef(QStringLiteral("TSoTG")), parent) {}

void TSoTG::UstawRok(int rokId) { dmfDict->UstawRokSoTG(rokId); }

TWspRoznPw::TWspRoznPw(QWidget *parent) : TDictWindow(DictWindowDef(QStringLiteral("TWspRoznPw")), parent) {}

void TWspRoznPw::showEvent(QShowEvent *event)
{
    TDictWindow::showEvent(event);
    // A chooser that was released in between has closed the shared dataset.
    RunGuarded([this] {
        // Reopens before filtering; the virtual call lets a chooser narrow the rows.
        OpenDataSet(DataSet());
        ApplyRecordFilter();
    });
}

void TWspRoznPw::ApplyRecordFilter() { DataSet()->setFilter({}); }

TKodyRdzSc::TKodyRdzSc(QWidget *parent) : TDictWindow(DictWindowDef(QStringLiteral("TKodyRdzSc")), parent) {}

TSoTgLW::TSoTgLW(QWidget *parent) : TSoTG(parent)
{
    setWindowTitle(QStringLiteral("Wybierz substancję ..."));
    SetMode(1);
    SetChooserMode();
}

TKodyRdzScLW::TKodyRdzScLW(QWidget *parent) : TKodyRdzSc(parent)
{
    setWindowTitle(QStringLiteral("Wybierz kod rodzaju ścieku"));
    SetMode(3);
    SetChooserMode();
}

TWspRoznPwLW::TWspRoznPwLW(int tuwId, QWidget *parent) : TWspRoznPw(parent), tuwId_(tuwId)
{
    SetMode(1);
    Bind({"wrpw_lp", "wrpw_wartosc", "wrpw_nazwa", "wrpw_id"});
    SetChooserMode();
}

void TWspRoznPwLW::ApplyRecordFilter()
{
    const int tuwId = tuwId_;
    // tuwId is copied into the lambda, so the filter holds no pointer to the window. A row passes
    // when its wrpw_tuw_id equals that id.
    DataSet()->setFilter([tuwId](Dataset &ds) { return ds.field("wrpw_tuw_id").asInteger() == tuwId; });
}
