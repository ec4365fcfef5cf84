#pragma once
// The only window of Ustawnik: the connection keys of the main program's
// configuration file, with the file check, the connection test, save and cancel.
#include "app/config/editor_settings.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace ustawnik {

class TMain : public QWidget {
    Q_OBJECT
public:
    // Loads the file when it exists; otherwise the fields keep their starting values.
    TMain(const QString &configFile, const QString &appFolder, QWidget *parent = nullptr);

    EditorSettings settings() const;

private:
    void showSettings(const EditorSettings &settings);
    QLineEdit *addField(const QString &name, const QString &toolTip);
    QPushButton *addButton(const QString &name, const QString &toolTip);
    void chooseDatabaseFile();
    void save();
    void cancel();

    QString m_configFile;
    QString m_appFolder;
    QLineEdit *m_host;
    QLineEdit *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLineEdit *m_password;
};

// "Marvolen.ini" in the program folder, or the first argument unchanged.
QString ConfigFileFromArguments(const QStringList &arguments, const QString &appFolder);

}  // namespace ustawnik
