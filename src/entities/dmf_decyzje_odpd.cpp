/*
 * Sets up two datasets over decyzje_odpd for one entity: approval decisions of kind 100, and
 * permits of kinds above 100. Both share the column list and the standard permit handling, and
 * differ in join, WHERE and the kind a new row receives. SetPdmId rebinds both datasets together.
 */
#include "dmf_decyzje_odpd.h"

#include "permit_dataset.h"

namespace {
const QString Columns = QStringLiteral(
    "SELECT dcodpd_id, dcodpd_pdm_id, dcodpd_rdodpd_id, dcodpd_numer, dcodpd_data_wyd,"
    " dcodpd_organ_wyd, dcodpd_term_obow_0, dcodpd_term_obow_1, rdodpd_nazwa FROM decyzje_odpd ");

// The defaults handler stamps each new row with its register's kind, so an inserted row matches
// that register's WHERE (100 = 100, 101 > 100).
Dataset::Event setKind(int kind)
{
    return [kind](Dataset &ds) { ds.field("dcodpd_rdodpd_id").setValue(kind); };
}

void setup(Dataset &dataset, const QString &genitiveNoun, const QString &nominativeNoun, int kind)
{
    SetupPermitDataset(dataset, {.table = "decyzje_odpd", .prefix = "dcodpd",
                                 .genitiveNoun = genitiveNoun, .nominativeNoun = nominativeNoun,
                                 .defaults = setKind(kind)});
    dataset.field("dcodpd_rdodpd_id").setLabel("Id rodzaju decyzji");
    dataset.field("rdodpd_nazwa").setLabel("Rodzaj decyzji");
}
}

TdmfDecyzjeOdpd::TdmfDecyzjeOdpd(Connection &connection, QObject *owner)
    : QObject(owner), qryDc(&connection), qryZezwo(&connection)
{
    // Columns ends with a space so the JOIN can follow directly. An INNER JOIN drops a decision
    // without a matching kind row, while the permits' LEFT OUTER JOIN keeps such a row with an
    // empty rdodpd_nazwa.
    qryDc.setSql(Columns
                 + "INNER JOIN rdz_decyzji_odpd ON rdodpd_id = dcodpd_rdodpd_id"
                   " WHERE dcodpd_pdm_id = :pdm_id AND dcodpd_rdodpd_id = 100");
    setup(qryDc, "Decyzji zatwierdzającej", "Decyzja zatwierdzająca", ApprovalDecisionKind);

    qryZezwo.setSql(Columns
                    + "LEFT OUTER JOIN rdz_decyzji_odpd ON rdodpd_id = dcodpd_rdodpd_id"
                      " WHERE dcodpd_pdm_id = :pdm_id AND dcodpd_rdodpd_id > 100");
    setup(qryZezwo, "Zezwolenia", "Zezwolenia", DefaultWastePermitKind);
    // Entity 0 until a window calls SetPdmId.
    SetPdmId(0);
}

void TdmfDecyzjeOdpd::SetPdmId(int pdmId)
{
    SetPermitEntity(qryDc, pdmId);
    SetPermitEntity(qryZezwo, pdmId);
}
