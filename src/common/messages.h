#pragma once
// The message boxes of the suite, in one place.
//
//   if (AskYesNo("Usunąć bieżący zapis?")) ...        // caption "Decyzja", Yes/No
//   ShowError("...");                                 // caption "Błąd"
//   ShowErrorCaption("...", "Błąd usuwania zapisu");
//   ShowWarning("...");                               // caption "Ostrzeżenie"
//   ShowInfo("...");                                  // caption "Komunikat"
//   ShowGeneralError(e.message());                    // caption = application title
//
// Every call forwards to the installed MessageBoxes. The window layer installs
// one built on QMessageBox; tests install tests/support ScriptedMessages. With
// none installed, messages go to stderr and every question is answered "No".
#include <QString>

enum class MessageKind { Question, Error, Warning, Information };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Returns true when the user chose "Tak".
    virtual bool askYesNo(const QString &text, const QString &caption) = 0;
    virtual void show(MessageKind kind, const QString &caption, const QString &text) = 0;
};

// Installs the implementation (not owned); nullptr restores the stderr default.
void setMessageBoxes(MessageBoxes *boxes);
MessageBoxes *messageBoxes();

// Caption of the general error display; defaults to the application name.
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();

bool AskYesNo(const QString &text);
void ShowError(const QString &text);
void ShowErrorCaption(const QString &text, const QString &caption);
void ShowWarning(const QString &text);
void ShowInfo(const QString &text);
void ShowGeneralError(const QString &text);
