#pragma once
// TAboutBox: "O programie" with the program's and the database's versions.
#include <QDialog>

class Connection;
class QLabel;

class TAboutBox : public QDialog {
  Q_OBJECT
public:
  static constexpr const char *kMakerUrl = "https://orvan.example/";

  // A version line whose text is empty stays hidden.
  TAboutBox(const QString &appVersion, const QString &dbVersion, QWidget *parent = nullptr);
  QLabel *lblVersion;
  QLabel *lblDbVersion;
  QLabel *lblLink;
};

// The database version as decimal text; empty when it cannot be read.
QString DatabaseVersionText(Connection &connection);
