#pragma once
// The waste decisions and permits of one entity (decyzje_odpd): two registers
// told apart by the kind. Each list window creates its own module.
#include "dataset.h"
#include <QObject>

class Connection;

// The decision approving a landfill's operating instruction.
inline constexpr int ApprovalDecisionKind = 100;
// A new waste permit's kind until the user picks another above 100.
inline constexpr int DefaultWastePermitKind = 101;

class TdmfDecyzjeOdpd : public QObject {
    Q_OBJECT
public:
    explicit TdmfDecyzjeOdpd(Connection &connection, QObject *owner = nullptr);
    void SetPdmId(int pdmId);

    Dataset qryDc;    // kind 100
    Dataset qryZezwo; // kinds above 100, with the kind name rdodpd_nazwa
};
