#pragma once
// Calculated permit texts of printout rows (see permit_texts.h).
#include "columninfo.h"

// clc names <- OpisPozwoleniaStatus / OkresPozwoleniaStatus of the status field
// and the permit columns <prefix>numer, <prefix>organ_wyd, <prefix>data_wyd,
// <prefix>term_obow_0, <prefix>term_obow_1.
void AddStatusPermitTexts(QueryResult &rows, const QString &statusField, const QString &prefix,
                          const QString &descriptionName, const QString &validityName);
// clc_pwp_s1, clc_pwp_s2 of a water intake: status uw_spw_id, permits pwp1_ and pwp2_.
void AddWaterPermitTexts(QueryResult &rows);
