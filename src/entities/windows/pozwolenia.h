#pragma once
// The permit registers of one entity as lists of type T2 (no active flag),
// each over its own data module, and their choosers ("LW": the full list as a
// modal dialog, positioned on the permit currently attached).
//
//   TPozwoleniaGpLW lw(connection, zPdmId, ildPwgpId);
//   if (lw.Choose()) { int id = lw.DataSet()->field("pwgp_id").asInteger(); ... }
#include "ui/framework/bcdictt2.h"

class Connection;
class TdmfDecyzjeOdpd;
class TdmfPozwoleniaGp;
class TdmfPozwoleniaWP;

class TbcPozwolenia : public TbcDictT2 {
  Q_OBJECT
public slots:
  void Dodaj() override;
  void Popraw() override;

protected:
  explicit TbcPozwolenia(QWidget *parent);
  void Bind(Dataset &dataset, const QString &caption, const QString &menuCaption, const QString &keyField,
            const QStringList &columns);
  // The chooser form: caption, the permit to position on, "&Wybierz"/"&Zrezygnuj".
  void MakeChooser(const QString &caption, int permitId);
  // The register's item window over the list's dataset.
  virtual std::unique_ptr<QDialog> CreateItem() = 0;
};

class TPozwoleniaGp : public TbcPozwolenia {
  Q_OBJECT
public:
  TPozwoleniaGp(Connection &connection, int pdmId, QWidget *parent = nullptr);
  TdmfPozwoleniaGp *dm;

protected:
  std::unique_ptr<QDialog> CreateItem() override;
};

class TPozwoleniaWp : public TbcPozwolenia {
  Q_OBJECT
public:
  TPozwoleniaWp(Connection &connection, int pdmId, QWidget *parent = nullptr);
  TdmfPozwoleniaWP *dm;

protected:
  std::unique_ptr<QDialog> CreateItem() override;
};

class TDecyzjeOdpd : public TbcPozwolenia {
  Q_OBJECT
public:
  TDecyzjeOdpd(Connection &connection, int pdmId, QWidget *parent = nullptr);
  TdmfDecyzjeOdpd *dm;

protected:
  std::unique_ptr<QDialog> CreateItem() override;
};

// Waste permits of every kind above 100; the list is re-read after the item
// window so that the kind name is current.
class TZezwoleniaOdpd : public TbcPozwolenia {
  Q_OBJECT
public:
  TZezwoleniaOdpd(Connection &connection, int pdmId, QWidget *parent = nullptr);
  TdmfDecyzjeOdpd *dm;

public slots:
  void Dodaj() override;
  void Popraw() override;

protected:
  std::unique_ptr<QDialog> CreateItem() override;
};

class TPozwoleniaGpLW : public TPozwoleniaGp {
  Q_OBJECT
public:
  TPozwoleniaGpLW(Connection &connection, int pdmId, int pwgpId, QWidget *parent = nullptr);
};

class TPozwoleniaWpLW : public TPozwoleniaWp {
  Q_OBJECT
public:
  TPozwoleniaWpLW(Connection &connection, int pdmId, int pwpId, QWidget *parent = nullptr);
};

class TDecyzjeOdpdLW : public TDecyzjeOdpd {
  Q_OBJECT
public:
  TDecyzjeOdpdLW(Connection &connection, int pdmId, int dcodpdId, QWidget *parent = nullptr);
};

class TZezwoleniaOdpdLW : public TZezwoleniaOdpd {
  Q_OBJECT
public:
  TZezwoleniaOdpdLW(Connection &connection, int pdmId, int dcodpdId, QWidget *parent = nullptr);
};
