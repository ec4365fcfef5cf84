#pragma once
// The location chooser's work on the shared territorial datasets (voivodeship
// -> county -> commune, master-detail), apart from its window.
//
//   TerritorialDatasets t{dict.qryWoj, dict.qryPow, dict.qryGm};
//   PrepareLocationChoice(t);          // active rows only, opened
//   PositionOnLocation(t, location);   // before showing
//   ... user clicks ...
//   location = ChosenLocation(t, location.Adres);
#include "records.h"

class Dataset;

struct TerritorialDatasets {
    Dataset &woj;
    Dataset &pow;
    Dataset &gm;
};

// Mode 1 (active rows only) on all three; opens any that is closed.
void PrepareLocationChoice(const TerritorialDatasets &datasets);
// Moves to the location's voivodeship, county and commune; a found voivodeship
// or county first puts its detail on its first row, and a value not found
// leaves its dataset where it was. Without a location: the first voivodeship.
void PositionOnLocation(const TerritorialDatasets &datasets, const TrLokalizacja &location);
// Whether a commune is selected (a county may have no active commune).
bool HasChosenCommune(const TerritorialDatasets &datasets);
// The current rows as a location; the commune's name with its kind (clc_nazwa).
TrLokalizacja ChosenLocation(const TerritorialDatasets &datasets, const QString &address);
