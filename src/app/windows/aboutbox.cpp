/*
 * Builds the about dialog: an icon button, the program name, a read-only description, optional
 * program and database version lines, and a link to the maker's home page. These sit in a
 * fixed-width grid centred on the main window, and both the link and the icon open that page.
 * DatabaseVersionText supplies the database line and turns any read failure into an empty string,
 * which hides the line.
 */
#include "app/windows/aboutbox.h"

#include "app/windows/shellservices.h"
#include "app/schema/database_version.h"
#include "ui/framework/appwindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TAboutBox::TAboutBox(const QString &appVersion, const QString &dbVersion, QWidget *parent)
    : QDialog(parent), lblVersion(new QLabel(this)), lblDbVersion(new QLabel(this)),
      lblLink(new QLabel(this)) {
  setWindowTitle(QStringLiteral("O programie"));
  auto *icon = new QToolButton(this);
  // A standard computer icon is used when the dialog has no window icon of its own.
  icon->setIcon(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : windowIcon());
  icon->setIconSize(QSize(48, 48));
  icon->setAutoRaise(true);
  icon->setToolTip(QStringLiteral("Kliknij link, aby przeglądać stronę domową producenta"));
  auto *name = new QLabel(QStringLiteral("Marvolen"), this);
  QFont bold = name->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 4);
  name->setFont(bold);
  auto *description = new QPlainTextEdit(this);
  description->setPlainText(
      QStringLiteral("Marvolen\nSystem Wyliczania Opłat za Korzystanie ze Środowiska"));
  description->setReadOnly(true);
  // A height of three line spacings leaves room for the two-line description.
  description->setFixedHeight(description->fontMetrics().lineSpacing() * 3);

  lblVersion->setText(QStringLiteral("wer. ") + appVersion);
  lblVersion->setVisible(!appVersion.isEmpty());
  lblDbVersion->setText(QStringLiteral("wer. bazy danych: ") + dbVersion);
  lblDbVersion->setVisible(!dbVersion.isEmpty());
  const QString url = QString::fromLatin1(kMakerUrl);
  // The same url fills both the href and the visible text, since %1 occurs twice.
  lblLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(url));
  lblLink->setToolTip(QStringLiteral("Kliknij link, aby przeglądać stronę domową producenta"));
  // linkActivated passes the href, and the icon's lambda captures the same url by value, so both
  // open one page.
  connect(lblLink, &QLabel::linkActivated, this, [](const QString &link) { BrowseUrl(link); });
  connect(icon, &QToolButton::clicked, this, [url] { BrowseUrl(url); });

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto *layout = new QGridLayout(this);
  // The icon spans rows 0 and 1 beside the name and description, and the buttons span both columns
  // in the last row.
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(name, 0, 1);
  layout->addWidget(description, 1, 1);
  layout->addWidget(lblVersion, 2, 1);
  layout->addWidget(lblDbVersion, 3, 1);
  layout->addWidget(lblLink, 4, 1);
  layout->addWidget(buttons, 5, 0, 1, 2);
  setFixedWidth(420);
  CenterOnMainWindow(this);
}

QString DatabaseVersionText(Connection &connection) {
  QString text;
  try {
    text = QString::number(ReadDatabaseVersion(connection));
  } catch (const std::exception &) {
    // An empty text hides the line. A version read as 0, from a missing value, is still shown as
    // "0".
    text.clear();  // the line is hidden
  }
  return text;
}
