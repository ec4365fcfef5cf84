/*
 * Builds the master-detail fee dialogs: a master grid panel and a tab widget of detail grid panels
 * in a vertical splitter, above a close button that rejects. The base wires the master actions to
 * the virtual DodajM/PoprawM slots and to a row delete, and moves the master to its first row on
 * each non-spontaneous show. AddDetailPage builds every editable detail panel. The two variants
 * differ in their detail pages and in UstawDane: T1 closes and reopens both datasets, while T1D5
 * only opens its six.
 */
#include "ui/framework/bcldlgmd.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/appwindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Copies the label's own font and turns on bold, so family and size still come from the style.
QLabel *BoldLabel(QWidget *parent) {
  auto *label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// A null parent falls back to AppMainWindow(), so the dialog is still a child of, and centred
// over, the main window.
TbclDlgMD::TbclDlgMD(QWidget *parent)
    : QDialog(parent ? parent : AppMainWindow()), lblMaster(BoldLabel(this)), lblDetail(BoldLabel(this)),
      pnlM(new TGridPanel(this)), pcDetail(new QTabWidget(this)) {
  TDataSetActions *a = pnlM->acts;
  pnlM->SetToolbarActions({a->actFirst, a->actPrior, a->actNext, a->actLast, nullptr, a->actSearch, nullptr,
                           a->actDodaj, a->actPopraw, a->actAUUsun, nullptr, a->actRefresh});
  pnlM->AddPrintButton(QStringLiteral("Wydruki ..."));
  // Master search remains on the toolbar but is always disabled.
  a->KeepDisabled(a->actSearch);
  connect(a->actDodaj, &QAction::triggered, this, [this] { RunGuarded([this] { DodajM(); }); });
  connect(a->actPopraw, &QAction::triggered, this, [this] { RunGuarded([this] { PoprawM(); }); });
  connect(pnlM->grid, &TDbGrid::Activated, a->actPopraw, &QAction::trigger);
  // The delete lambda uses pnlM as its context object, so the connection ends when the panel is
  // destroyed.
  connect(a->actAUUsun, &QAction::triggered, pnlM, [this] { RunGuarded([this] { pnlM->DeleteRow(); }); });

  auto *master = new QWidget(this);
  auto *masterLayout = new QVBoxLayout(master);
  masterLayout->setContentsMargins(0, 0, 0, 0);
  masterLayout->addWidget(lblMaster);
  masterLayout->addWidget(pnlM, 1);
  auto *detail = new QWidget(this);
  auto *detailLayout = new QVBoxLayout(detail);
  detailLayout->setContentsMargins(0, 0, 0, 0);
  detailLayout->addWidget(lblDetail);
  detailLayout->addWidget(pcDetail, 1);
  auto *splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(master);
  splitter->addWidget(detail);

  auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
  // Without auto-default, Enter is not taken over by Zamknij and stays with the focused grid.
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(ButtonRow({close}));
  resize(860, 620);
}

// withSearch decides whether search shows on the toolbar or is hidden; either way it is kept
// disabled. It also picks the print button's caption.
TGridPanel *TbclDlgMD::AddDetailPage(const QString &caption, bool withSearch) {
  auto *panel = new TGridPanel(pcDetail);
  TDataSetActions *a = panel->acts;
  QList<QAction *> tools{a->actFirst, a->actPrior, a->actNext, a->actLast, nullptr};
  if (withSearch)
    tools << a->actSearch << nullptr;
  else
    a->actSearch->setVisible(false);
  tools << a->actDodaj << a->actPopraw << a->actAUUsun << nullptr << a->actRefresh;
  panel->SetToolbarActions(tools);
  panel->AddPrintButton(withSearch ? QStringLiteral("Wydruki ...") : QStringLiteral("Wydruki z Księgi"));
  // Detail grids are edited in place, unlike the read-only master grid.
  panel->grid->SetEditable(true);
  a->KeepDisabled(a->actSearch);
  panel->ConnectRowActions();
  pcDetail->addTab(panel, caption);
  return panel;
}

// Only shows from show() or exec() move to the first row; a spontaneous show, such as a restore
// from the window system, keeps the current row.
void TbclDlgMD::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!event->spontaneous())
    RunGuarded([this] { pnlM->GoFirst(); });
}

TbclDlgMD_T1::TbclDlgMD_T1(QWidget *parent) : TbclDlgMD(parent), pnlD(AddDetailPage(QString(), true)) {}

// The panels are bound before the datasets reopen. Closing and then opening forces a fresh read
// even when the caller left a dataset open.
void TbclDlgMD_T1::UstawDane(TdmfZest *zest, Dataset *master, Dataset *detail) {
  zest_ = zest;
  pnlM->SetDataset(master);
  pnlD->SetDataset(detail);
  for (Dataset *ds : {master, detail}) {
    CloseDataSet(ds);
    OpenDataSet(ds);
  }
}

// The base positions the master first; then the detail goes to its first row.
void TbclDlgMD_T1::showEvent(QShowEvent *event) {
  TbclDlgMD::showEvent(event);
  if (!event->spontaneous())
    RunGuarded([this] { pnlD->GoFirst(); });
}

// Members initialise in declaration order, so the tabs come out I. to V.; none of the pages shows
// search.
TbclDlgMD_T1D5::TbclDlgMD_T1D5(QWidget *parent)
    : TbclDlgMD(parent), pnlD1(AddDetailPage(QStringLiteral("I."), false)),
      pnlD2(AddDetailPage(QStringLiteral("II. "), false)), pnlD3(AddDetailPage(QStringLiteral("III. "), false)),
      pnlD4(AddDetailPage(QStringLiteral("IV. "), false)), pnlD5(AddDetailPage(QStringLiteral("V. "), false)) {
  lblMaster->setText(QStringLiteral("Lokalizacja eksploatacji kotłów"));
  lblDetail->setText(QStringLiteral("Opłaty"));
}

void TbclDlgMD_T1D5::UstawDane(TdmfZest *zest, Dataset *master, Dataset *d1, Dataset *d2, Dataset *d3,
                               Dataset *d4, Dataset *d5) {
  zest_ = zest;
  pnlM->SetDataset(master);
  // Panels and datasets are paired by index: d1 goes to page I. and d5 to page V.
  const QList<TGridPanel *> panels{pnlD1, pnlD2, pnlD3, pnlD4, pnlD5};
  const QList<Dataset *> details{d1, d2, d3, d4, d5};
  for (int i = 0; i < panels.size(); ++i)
    panels[i]->SetDataset(details[i]);
  // Unlike T1, nothing is closed first.
  OpenDataSet(master);
  for (Dataset *ds : details)
    OpenDataSet(ds);
}
