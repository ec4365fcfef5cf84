#pragma once
// Records that carry an entity's location and an entity's data between the
// choosers, the located rows and the report headers.
#include "idname.h"
#include <QString>

// Voivodeship, county, commune and address. Woj.id == 0: nothing chosen yet.
// Gm.name is "name (kind)" when it comes from the chooser, the plain commune
// name when it is read from a row.
struct TrLokalizacja {
    TIdName Woj;
    TIdName Pow;
    TIdName Gm;
    QString Adres;
};

// An entity's data as the report headers print it.
struct TrPodmiot {
    int Id = 0;
    QString Nazwa;
    QString Adres;
    QString Regon;
    QString TelefonFaks;
};
