#include "location_choice.h"

#include "dataset.h"
#include "recordhelpers.h"

void PrepareLocationChoice(const TerritorialDatasets &datasets)
{
    for (Dataset *dataset : {&datasets.woj, &datasets.pow, &datasets.gm}) {
        SetActiveFilter(*dataset, 1);
        OpenDataSet(dataset);
    }
}

void PositionOnLocation(const TerritorialDatasets &datasets, const TrLokalizacja &location)
{
    if (location.Woj.id == 0) {
        datasets.woj.first();
        return;
    }
    // A found master row starts its details at their first rows, even when the
    // master was already on it: a commune that is no longer listed gives the
    // county's first commune, not the one chosen last time.
    if (datasets.woj.locate("woj_id", location.Woj.id))
        datasets.pow.first();
    if (datasets.pow.locate("pow_id", location.Pow.id))
        datasets.gm.first();
    datasets.gm.locate("gm_id", location.Gm.id);
}

bool HasChosenCommune(const TerritorialDatasets &datasets)
{
    return datasets.gm.isActive() && !datasets.gm.isEmpty();
}

TrLokalizacja ChosenLocation(const TerritorialDatasets &datasets, const QString &address)
{
    TrLokalizacja location;
    location.Woj = {datasets.woj.field("woj_id").asInteger(), datasets.woj.field("woj_nazwa").asString()};
    location.Pow = {datasets.pow.field("pow_id").asInteger(), datasets.pow.field("pow_nazwa").asString()};
    location.Gm = {datasets.gm.field("gm_id").asInteger(), datasets.gm.field("clc_nazwa").asString()};
    location.Adres = address;
    return location;
}
