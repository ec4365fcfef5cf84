#pragma once
// Exceptions shared by every layer, and the guard that ends an action.
//
//   AbortOperation  - the action is abandoned silently (a before-event that
//                     refuses, an error already shown to the user).
//   UserError       - a Polish message for the user (bad input, a check that
//                     failed); shown by the general error display.
//
// Actions of windows run through RunGuarded: AbortOperation ends the action
// without a word, any other exception shows its text with ShowGeneralError.
//   RunGuarded([&] { ds.post(); });
#include <QString>
#include <functional>
#include <stdexcept>

class AbortOperation : public std::exception {
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

class UserError : public std::runtime_error {
public:
    explicit UserError(const QString &message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The user-facing text of any exception (UserError, FbError and others derive
// from std::runtime_error with a UTF-8 what()).
QString ExceptionText(const std::exception &e);

// Runs the action; returns false when it threw (after showing the error,
// except for AbortOperation).
bool RunGuarded(const std::function<void()> &action);
