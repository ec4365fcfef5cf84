#pragma once
// TdmfPodmioty: the entities register. One instance per list window or
// chooser, which owns it (and so frees it after its grid is gone).
//
//   TdmfPodmioty dm(connection);
//   SetActiveFilter(dm.qryPodmioty, 1);     // choosers: active entities only
//   dm.qryPodmioty.open();
#include "dataset.h"
#include "location.h"
#include <QObject>

class Connection;

inline const QString NoEntityLocationMessage =
    QStringLiteral("Podmiot musi mieć określoną lokalizację (województwo, powiat, gmina).");

class TdmfPodmioty : public QObject {
    Q_OBJECT
public:
    explicit TdmfPodmioty(Connection &connection, QObject *owner = nullptr);

    // podmioty with the names of its commune, county and voivodeship; only the
    // podmioty columns are written. A row without a commune is not saved.
    Dataset qryPodmioty;

    // The entity's location (its address is typed directly, not chosen).
    TrLokalizacja GetLokalizacja();
    void SetLokalizacja(const TrLokalizacja &location);
};
