/*
 * Builds the configuration editor's single form: five line edits for the connection keys, a row of
 * file and test buttons beside the database path, and Zapisz/Anuluj at the bottom. The constructor
 * first shows default EditorSettings, then replaces them with the values read from the INI file
 * when it loads. settings() gathers the current field texts, and both the test button and save use
 * it, so what is tested or saved is what is typed. Save rereads the file for rewrite, merges the
 * settings in and writes it back, closing the window only on success.
 */
#include "tools/ustawnik/ustawnik_window.h"

#include "app/config/app_paths.h"
#include "app/config/ini_file.h"
#include "common/errors.h"
#include "common/messages.h"
#include "tools/ustawnik/connection_test.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QValidator>
#include <QVBoxLayout>

namespace ustawnik {

namespace {

// Every typed letter of the user name becomes upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The whole input is converted on each call and Acceptable is always returned, so pasted text
    // is upper-cased too and no input is ever rejected; typing "sysdba" shows "SYSDBA".
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

TMain::TMain(const QString &configFile, const QString &appFolder, QWidget *parent)
    : QWidget(parent)
    , m_configFile(configFile)
    , m_appFolder(appFolder)
{
    setWindowTitle(QStringLiteral("Konfigurator aplikacji Marvolen"));

    m_host = addField(QStringLiteral("host"), QStringLiteral("Nazwa komputera, na którym jest umieszczona baza danych "));
    m_port = addField(QStringLiteral("port"),
                      QStringLiteral("Port TCP, przez który jest realizowana komunikacja z serwerem bazy danych"));
    m_database = addField(QStringLiteral("database"), QStringLiteral("Ścieżka do pliku bazy danych"));
    m_database->setMinimumWidth(320);
    m_user = addField(QStringLiteral("user"), QStringLiteral("Użytkownik bazy danych"));
    // The validator is parented to the field, so it is deleted together with it.
    m_user->setValidator(new UpperCaseValidator(m_user));
    m_password = addField(QStringLiteral("password"), QStringLiteral("Hasło użytkownik bazy danych"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"

    QPushButton *chooseButton = addButton(QStringLiteral("chooseButton"), QStringLiteral("Wybierz plik bazy danych dokumentów"));
    chooseButton->setText(QStringLiteral("..."));
    // The width is the button's hinted height plus 8 pixels, which keeps the "..." button roughly
    // square whatever the style's font size.
    chooseButton->setFixedWidth(chooseButton->sizeHint().height() + 8);
    QPushButton *checkButton = addButton(QStringLiteral("checkFileButton"), QStringLiteral("Sprawdź, czy plik bazy danych istnieje"));
    checkButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    QPushButton *testButton = addButton(QStringLiteral("testConnectionButton"), QStringLiteral("Testuj połączenie z bazą danych"));
    testButton->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    auto *databaseRow = new QHBoxLayout;
    // Stretch factor 1 gives all spare width in the row to the path field; the three buttons keep
    // their hinted widths.
    databaseRow->addWidget(m_database, 1);
    for (QPushButton *button : {chooseButton, checkButton, testButton})
        databaseRow->addWidget(button);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Host:"), m_host);
    form->addRow(QStringLiteral("Port:"), m_port);
    form->addRow(QStringLiteral("Plik bazy danych:"), databaseRow);
    form->addRow(QStringLiteral("Użytkownik:"), m_user);
    form->addRow(QStringLiteral("Hasło:"), m_password);
    auto *group = new QGroupBox(QStringLiteral("Parametry połączenia z bazą danych"));
    group->setLayout(form);

    QPushButton *saveButton = addButton(QStringLiteral("saveButton"), QStringLiteral("Zapisz parametry do pliku konfiguracyjnego"));
    saveButton->setText(QStringLiteral("&Zapisz"));
    QPushButton *cancelButton = addButton(QStringLiteral("cancelButton"),
                                          QStringLiteral("Zrezygnuj zmiany parametrów w pliku konfiguracyjnym"));
    cancelButton->setText(QStringLiteral("&Anuluj"));
    auto *bottomBar = new QHBoxLayout;
    bottomBar->addStretch();
    bottomBar->addWidget(saveButton);
    bottomBar->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    // SetFixedSize pins the window to its layout's size hint, so the user cannot resize it, and it
    // still fits content such as the path field's 320-pixel minimum.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group);
    layout->addLayout(bottomBar);

    connect(chooseButton, &QPushButton::clicked, this, &TMain::chooseDatabaseFile);
    // Both handlers read the fields at click time and resolve the path against m_appFolder only
    // then.
    connect(checkButton, &QPushButton::clicked, this, [this] { CheckDatabaseFile(m_database->text(), m_appFolder); });
    connect(testButton, &QPushButton::clicked, this, [this] { TestConnection(settings(), m_appFolder); });
    connect(saveButton, &QPushButton::clicked, this, &TMain::save);
    connect(cancelButton, &QPushButton::clicked, this, &TMain::cancel);

    // Defaults are shown first, so when load returns false the fields still hold EditorSettings
    // defaults; a successful load then replaces all five.
    showSettings(EditorSettings{});
    IniFile ini;
    if (ini.load(m_configFile))
        showSettings(LoadEditorSettings(ini));
}

QLineEdit *TMain::addField(const QString &name, const QString &toolTip)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setToolTip(toolTip);
    return field;
}

QPushButton *TMain::addButton(const QString &name, const QString &toolTip)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}

void TMain::showSettings(const EditorSettings &settings)
{
    m_host->setText(settings.host);
    m_port->setText(settings.port);
    m_database->setText(settings.database);
    m_user->setText(settings.user);
    m_password->setText(settings.password);
}

EditorSettings TMain::settings() const
{
    return EditorSettings{m_host->text(), m_port->text(), m_database->text(), m_user->text(), m_password->text()};
}

void TMain::chooseDatabaseFile()
{
    const QString current = ResolveDatabasePath(m_database->text(), m_appFolder);
    // the patterns stay out of sight: the list shows "Plik bazy danych" and "Wszystkie pliki"
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), QFileInfo(current).path(),
                                                        QStringLiteral("Plik bazy danych (*.fdb);;Wszystkie pliki (*)"),
                                                        nullptr, QFileDialog::HideNameFilterDetails);
    // An empty result means the dialog was cancelled, and the field keeps its previous text.
    if (!chosen.isEmpty())
        m_database->setText(chosen);
}

// Reads the file afresh so that keys changed meanwhile by someone else stay.
void TMain::save()
{
    // When RunGuarded reports failure, the window stays open with the typed values, so nothing is
    // lost and the user can retry.
    const bool saved = RunGuarded([this] {
        IniFile ini;
        ini.loadForRewrite(m_configFile);
        SaveEditorSettings(ini, settings());
        ini.save(m_configFile);
    });
    if (saved)
        close();
}

void TMain::cancel()
{
    // Cancelling only closes the window, because nothing has been written yet; answering no leaves
    // the edits in place.
    if (AskYesNo(QStringLiteral("Czy napewno anulować zmiany w pliku kofiguracyjnym?")))
        close();
}

QString ConfigFileFromArguments(const QStringList &arguments, const QString &appFolder)
{
    // Only the first argument after the program name is used. Without one, the file name is joined
    // directly to appFolder, which must end with a separator: "/opt/app/" gives
    // "/opt/app/Marvolen.ini".
    return arguments.size() > 1 ? arguments[1] : appFolder + QStringLiteral("Marvolen.ini");
}

}  // namespace ustawnik
