#pragma once
// The air permits and the water-law permits of one entity. Each list window
// creates its own module and owns it.
//
//   TdmfPozwoleniaGp dm(connection);
//   dm.SetPdmId(pdmId);
//   dm.qryPozwGp.open();
#include "dataset.h"
#include <QObject>

class Connection;

// Permits to emit gases or dusts (pozwolenia_gp).
class TdmfPozwoleniaGp : public QObject {
    Q_OBJECT
public:
    explicit TdmfPozwoleniaGp(Connection &connection, QObject *owner = nullptr);
    void SetPdmId(int pdmId);

    Dataset qryPozwGp;
};

// Water-law permits (pozwolenia_wp), used by water intakes and sewage receivers.
class TdmfPozwoleniaWP : public QObject {
    Q_OBJECT
public:
    explicit TdmfPozwoleniaWP(Connection &connection, QObject *owner = nullptr);
    void SetPdmId(int pdmId);

    Dataset qryPozWP;
};
