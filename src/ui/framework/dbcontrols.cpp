/*
 * Binds plain Qt controls to one field of a dataset's current row through a TFieldLink that lives
 * as a child of the control. The link redraws the control on the dataset's reset, state,
 * current-row and row-changed signals, and writes user input back through EnsureEditing and a
 * field assignment. Each Bind function supplies how to show the field and which control signal to
 * write from; BindLabel only shows. The last two helpers force upper-case input and give a control
 * a read-only look.
 */
#include "ui/framework/dbcontrols.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QValidator>

namespace {
// Keeps one control and one field in step; lives as a child of the control.
class TFieldLink : public QObject {
public:
  // The link is a child of the control, so it and its connections end with the control. The show
  // callback receives null when there is no row to show.
  TFieldLink(QWidget *control, Dataset *dataset, const QString &field,
             std::function<void(const Field *)> show)
      : QObject(control), dataset_(dataset), field_(field), show_(std::move(show)) {
    for (auto signal : {&Dataset::reset, &Dataset::stateChanged})
      connect(dataset, signal, this, &TFieldLink::Show);
    for (auto signal : {&Dataset::currentChanged, &Dataset::rowChanged})
      connect(dataset, signal, this, &TFieldLink::Show);
    Show();
  }

  void Show() {
    // writing_ suppresses the redraw caused by the link's own assignment, so the control is not
    // rewritten while the user types.
    if (writing_)
      return;
    // The editing check lets an inserted row show even when recNo is negative.
    const bool hasRow = dataset_ && dataset_->isActive() && (dataset_->recNo() >= 0 || dataset_->isEditing());
    show_(hasRow ? dataset_->findField(field_) : nullptr);
  }

  // A dataset destroyed after binding makes input go nowhere.
  void Write(const std::function<void(Field &)> &assign) {
    if (!dataset_)
      return;
    writing_ = true;
    const bool ok = RunGuarded([&] {
      EnsureEditing(dataset_);
      assign(dataset_->field(field_));
    });
    writing_ = false;
    // After a refused assignment the control shows the field again, replacing the refused text
    // with the stored value.
    if (!ok)
      Show();
  }

private:
  QPointer<Dataset> dataset_;
  QString field_;
  std::function<void(const Field *)> show_;
  bool writing_ = false;
};
}  // namespace

void BindLineEdit(QLineEdit *edit, Dataset *dataset, const QString &field) {
  auto *link = new TFieldLink(edit, dataset, field, [edit](const Field *f) {
    const QString text = f ? f->editText() : QString();
    // Text is set only when it differs, and textEdited fires only for user edits, so showing never
    // writes back.
    if (edit->text() != text)
      edit->setText(text);
  });
  QObject::connect(edit, &QLineEdit::textEdited, link,
                   [link](const QString &text) { link->Write([&](Field &f) { f.setText(text); }); });
}

void BindMemo(QPlainTextEdit *memo, Dataset *dataset, const QString &field) {
  auto *link = new TFieldLink(memo, dataset, field, [memo](const Field *f) {
    const QString text = f ? f->asString() : QString();
    if (memo->toPlainText() != text) {
      // QPlainTextEdit offers only textChanged, which setPlainText also emits; the blocker keeps a
      // redraw from writing back.
      const QSignalBlocker block(memo);
      memo->setPlainText(text);
    }
  });
  QObject::connect(memo, &QPlainTextEdit::textChanged, link, [link, memo] {
    const QString text = memo->toPlainText();
    link->Write([&](Field &f) { f.setText(text); });
  });
}

void BindCheckBox(QCheckBox *box, Dataset *dataset, const QString &field) {
  auto *link = new TFieldLink(box, dataset, field, [box](const Field *f) {
    const QSignalBlocker block(box);
    box->setChecked(f && f->asInteger() != 0);
  });
  QObject::connect(box, &QCheckBox::clicked, link,
                   [link](bool checked) { link->Write([&](Field &f) { f.setValue(checked ? 1 : 0); }); });
}

void BindLabel(QLabel *label, Dataset *dataset, const QString &field) {
  new TFieldLink(label, dataset, field, [label](const Field *f) { label->setText(f ? f->displayText() : QString()); });
}

void SetUpperCaseInput(QLineEdit *edit) {
  // A validator may rewrite the input, so every letter is upper case before the edit
  // reports the change (and before a bound field sees it).
  class UpperCase : public QValidator {
  public:
    using QValidator::QValidator;
    // Every input is Acceptable, so any other checking is left to the field assignment.
    State validate(QString &input, int &) const override {
      input = input.toUpper();
      return Acceptable;
    }
  };
  edit->setValidator(new UpperCase(edit));
}

void SetReadOnlyLook(QWidget *control) {
  QPalette palette = control->palette();
  // The tooltip background colour marks the control as read-only.
  palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
  control->setPalette(palette);
  if (auto *edit = qobject_cast<QLineEdit *>(control))
    edit->setReadOnly(true);
  else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
    memo->setReadOnly(true);
  else if (auto *box = qobject_cast<QCheckBox *>(control))
  {
    // A checkbox has no read-only mode, so it ignores the mouse and, with NoFocus, the keyboard as
    // well.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
  }
}
