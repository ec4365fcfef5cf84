/*
 * Builds a master-detail row dialog. A master area holds its own toolbar of edit, post, cancel and
 * refresh actions above custom master controls; below it sits an editable detail grid panel with
 * navigation and a print button. UstawDane binds both datasets and opens them. ZapiszZmiany posts
 * the master before the detail, and SaveRows runs that under RunGuarded. Each toolbar action looks
 * up its dataset when triggered, so it acts on whatever UstawDane set last.
 */
#include "ui/framework/bcdlgmd_t2.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/searchdlg.h"

#include <QAction>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
void SetHint(QAction *action, const QString &hint) {
  action->setToolTip(hint);
  action->setStatusTip(hint);
}

// Runs `op` on the panel's dataset when there is one.
void ConnectDatasetOp(QAction *action, QObject *context, std::function<Dataset *()> dataset,
                      std::function<void(Dataset &)> op) {
  // The getter and op are copied into the slot lambda, so the temporaries passed in may go away;
  // nothing runs while the getter returns null.
  QObject::connect(action, &QAction::triggered, context, [dataset, op] {
    RunGuarded([&] {
      if (Dataset *ds = dataset())
        op(*ds);
    });
  });
}
}  // namespace

TbcDlgMD_T2::TbcDlgMD_T2(QWidget *parent)
    : TbcRowDialog(parent), tbMaster(new QToolBar(this)), actsM(new TDataSetActions(new QWidget(this))),
      pnlMaster(new QWidget(this)), pnlD(new TGridPanel(this)) {
  btnZapisz->setText(QStringLiteral("Zapisz"));
  btnAnuluj->setText(QStringLiteral("Anuluj"));
  btnZapisz->setToolTip(QStringLiteral("Zapisz ostatnie zmiany i zamknij formularz "));
  btnAnuluj->setToolTip(QStringLiteral("Anuluj ostatnie zmiany i zamknij formularz"));

  SetHint(actsM->actPopraw, QStringLiteral("Edit"));
  actsM->actZapisz->setText(QStringLiteral("Zapisz"));
  SetHint(actsM->actZapisz, QStringLiteral("Post"));
  SetHint(actsM->actAnuluj, QStringLiteral("Cancel"));
  tbMaster->addActions({actsM->actPopraw, actsM->actZapisz, actsM->actAnuluj, actsM->actRefresh});
  // Getters are used because the datasets are only bound later, by UstawDane.
  auto masterDs = [this] { return dsM(); };
  ConnectDatasetOp(actsM->actPopraw, this, masterDs, [](Dataset &ds) { ds.edit(); });
  ConnectDatasetOp(actsM->actZapisz, this, masterDs, [](Dataset &ds) { ds.post(); });
  ConnectDatasetOp(actsM->actAnuluj, this, masterDs, [](Dataset &ds) { ds.cancel(); });

  TDataSetActions *d = pnlD->acts;
  d->actZapisz->setText(QStringLiteral("P&ost"));
  SetHint(d->actZapisz, QStringLiteral("Post"));
  d->actAnuluj->setText(QStringLiteral("&Cancel"));
  SetHint(d->actAnuluj, QStringLiteral("Cancel"));
  pnlD->SetToolbarActions({d->actFirst, d->actPrior, d->actNext, d->actLast, nullptr, d->actSearch, nullptr,
                           d->actDodaj, d->actPopraw, d->actAUUsun, nullptr, d->actRefresh, nullptr,
                           d->actZapisz, d->actAnuluj});
  pnlD->AddPrintButton(QStringLiteral("Wydruki ..."));
  pnlD->grid->SetEditable(true);
  auto detailDs = [this] { return dsD(); };
  pnlD->ConnectRowActions();
  ConnectDatasetOp(d->actZapisz, this, detailDs, [](Dataset &ds) { ds.post(); });
  ConnectDatasetOp(d->actAnuluj, this, detailDs, [](Dataset &ds) { ds.cancel(); });
  ConnectDatasetOp(d->actSearch, this, detailDs, [this](Dataset &ds) {
    // With no current cell the column is -1, so qMax falls back to column 0 for the search title
    // and field.
    const int column = qMax(0, pnlD->grid->currentIndex().column());
    TSearchDLG::Run(this, &ds, {pnlD->grid->ColumnTitle(column), pnlD->grid->ColumnField(column)});
  });

  // The master's shortcuts act only while the focus is in the master's area, so the
  // detail grid's own (the same keys) are not ambiguous; actions off its toolbar keep none.
  auto *masterArea = static_cast<QWidget *>(actsM->parent());
  for (QAction *unused : {actsM->actFirst, actsM->actPrior, actsM->actNext, actsM->actLast, actsM->actSearch,
                          actsM->actDodaj, actsM->actUstawAktywny, actsM->actAUUsun})
    masterArea->removeAction(unused);
  auto *masterLayout = new QVBoxLayout(masterArea);
  masterLayout->setContentsMargins(0, 0, 0, 0);
  masterLayout->addWidget(tbMaster);
  masterLayout->addWidget(pnlMaster);
  // The master area takes its natural height, while stretch factor 1 gives the detail panel all
  // the remaining space.
  Body()->addWidget(masterArea);
  Body()->addWidget(pnlD, 1);
  resize(760, 560);
}

void TbcDlgMD_T2::UstawDane(TdmfZest *zest, Dataset *master, Dataset *detail) {
  zest_ = zest;
  actsM->SetDataset(master);
  pnlD->SetDataset(detail);
  // Both datasets are registered as row datasets, in the order master, detail.
  SetRowDatasets({master, detail});
  OpenDataSet(master);
  OpenDataSet(detail);
}

void TbcDlgMD_T2::ZapiszZmiany() {
  // The master is posted before the detail; if that throws, the detail is not posted.
  PostIfEditing(dsM());
  PostIfEditing(dsD());
}

bool TbcDlgMD_T2::SaveRows() {
  return RunGuarded([this] { ZapiszZmiany(); });
}

void TbcDlgMD_T2::showEvent(QShowEvent *event) {
  TbcRowDialog::showEvent(event);
  // Non-spontaneous show events come from the program's own show() call, not from the window
  // system (such as un-minimising), so only a real showing moves the detail to its first row.
  if (!event->spontaneous())
    RunGuarded([this] { pnlD->GoFirst(); });
}
