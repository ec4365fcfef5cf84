/*
 * Shows the suite's messages with QMessageBox. Prepare gives every box application-wide modality,
 * a plain-text body, its caption and an icon from IconOf; questions share the warning icon. The
 * constructor remembers the implementation already in place and installs itself, and the
 * destructor puts the remembered one back. Nested instances must therefore end in reverse order of
 * creation.
 */
#include "common/ui/screen_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon IconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question:
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

void Prepare(QMessageBox &box, MessageKind kind, const QString &caption, const QString &text)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(IconOf(kind));
    box.setWindowTitle(caption);
    // Plain text, so markup in a message is shown literally rather than rendered.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

}  // namespace

ScreenMessageBoxes::ScreenMessageBoxes()
    : m_previous(messageBoxes())
{
    setMessageBoxes(this);
}

ScreenMessageBoxes::~ScreenMessageBoxes()
{
    setMessageBoxes(m_previous);
}

bool ScreenMessageBoxes::askYesNo(const QString &text, const QString &caption)
{
    QMessageBox box;
    Prepare(box, MessageKind::Question, caption, text);
    QPushButton *yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    // Enter chooses "Tak". Escape counts as "Nie", because any button other than yes returns
    // false.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void ScreenMessageBoxes::show(MessageKind kind, const QString &caption, const QString &text)
{
    QMessageBox box;
    Prepare(box, kind, caption, text);
    box.setEscapeButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}
