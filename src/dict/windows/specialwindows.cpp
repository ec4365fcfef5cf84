#include "dict/windows/specialwindows.h"

#include "dict/dmdict.h"
#include "platform/db/dataset.h"

TSoTG::TSoTG(QWidget *parent) : TDictWindow(DictWindowDef(QStringLiteral("TSoTG")), parent) {}

void TSoTG::UstawRok(int rokId) { dmfDict->UstawRokSoTG(rokId); }

TWspRoznPw::TWspRoznPw(QWidget *parent) : TDictWindow(DictWindowDef(QStringLiteral("TWspRoznPw")), parent) {}

void TWspRoznPw::PrepareShow()
{
    DataSet()->setFilter({});
    TDictWindow::PrepareShow();
}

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

void TWspRoznPwLW::PrepareShow()
{
    TWspRoznPw::PrepareShow();
    const int tuwId = tuwId_;
    DataSet()->setFilter([tuwId](Dataset &ds) { return ds.field("wrpw_tuw_id").asInteger() == tuwId; });
}
