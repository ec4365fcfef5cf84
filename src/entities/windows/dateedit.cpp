/*
 * Binds a QDateEdit to a date field through a helper object whose parent is the edit, so the link
 * goes away with the widget. Dataset signals redraw the edit from the current row. The edit's
 * dateChanged writes back into the field, and writing_ keeps the dataset's echo of that write from
 * redrawing the edit in the middle of a change.
 */
#include "entities/windows/dateedit.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"

#include <QDateEdit>
#include <QPointer>

namespace {
// The earliest date stands for "no date" and is shown blank.
const QDate NoDate(1900, 1, 1);

class TDateLink : public QObject {
public:
  TDateLink(QDateEdit *edit, Dataset *dataset, const QString &field)
      : QObject(edit), edit_(edit), dataset_(dataset), field_(field) {
    // The minimum date is shown as the blank special-value text, so a null field is shown as
    // NoDate and NoDate is written back as null.
    edit->setMinimumDate(NoDate);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    for (auto signal : {&Dataset::reset, &Dataset::stateChanged})
      connect(dataset, signal, this, &TDateLink::Show);
    for (auto signal : {&Dataset::currentChanged, &Dataset::rowChanged})
      connect(dataset, signal, this, &TDateLink::Show);
    connect(edit, &QDateEdit::dateChanged, this, &TDateLink::Write);
    Show();
  }

private:
  void Show() {
    if (writing_ || !dataset_)
      return;
    // There is a row when the dataset is open and either sits on a record or is editing a new one.
    // Otherwise the edit shows blank.
    const bool hasRow = dataset_->isActive() && (dataset_->recNo() >= 0 || dataset_->isEditing());
    const QDate date = hasRow ? dataset_->field(field_).asDate() : QDate();
    // Blocking the edit's signals stops the redrawn value from being written back as if the user
    // had picked it.
    const QSignalBlocker block(edit_);
    edit_->setDate(date.isValid() ? date : NoDate);
  }

  void Write(const QDate &date) {
    if (!dataset_)
      return;
    writing_ = true;
    const bool ok = RunGuarded([&] {
      EnsureEditing(dataset_);
      dataset_->field(field_).setValue(date == NoDate ? QVariant() : QVariant(date));
    });
    writing_ = false;
    // When starting the edit or setting the value fails, the edit is redrawn from the field, so it
    // does not show a date the row did not take.
    if (!ok)
      Show();
  }

  QDateEdit *edit_;
  // The QPointer becomes null if the dataset is destroyed first; Show and Write both check for
  // this.
  QPointer<Dataset> dataset_;
  QString field_;
  bool writing_ = false;
};
}  // namespace

void BindDateEdit(QDateEdit *edit, Dataset *dataset, const QString &field) {
  // Nothing deletes this object here, because the constructor makes the edit its QObject parent.
  new TDateLink(edit, dataset, field);
}
