#pragma once
// Rows the entity and permit tests put into a delivered database.
#include <QDate>
#include <QString>

class Connection;

struct CountyWithCommunes {
    int wojId = 0;
    int powId = 0;
    int firstGmId = 0;  // by display order
    int secondGmId = 0;
};

// An active county with at least two active communes (delivered rows).
CountyWithCommunes FindCountyWithTwoCommunes(Connection &connection);
int InsertEntity(Connection &connection, const QString &name, int gmId, bool active = true);
// pozwolenia_gp, pozwolenia_wp or decyzje_odpd (kind 100 or above).
int InsertPermit(Connection &connection, const QString &table, int pdmId, const QString &number,
                 int kind = 0);
// A statement of the entity with one air installation attached to the permit.
void AttachAirPermit(Connection &connection, int pdmId, int gmId, int pwgpId);
void SetCommuneActive(Connection &connection, int gmId, bool active);
