/*
 * UserError keeps its message as a QString alongside the text for what(); ExceptionText prefers
 * that QString. RunGuarded runs an action and silently absorbs AbortOperation; any other
 * std::exception is shown to the user.
 */
#include "errors.h"

#include "messages.h"

UserError::UserError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString ExceptionText(const std::exception &e)
{
    // message() returns the QString as given, while what() holds its toStdString conversion.
    if (auto user = dynamic_cast<const UserError *>(&e))
        return user->message();
    return QString::fromUtf8(e.what());
}

bool RunGuarded(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const AbortOperation &) {
        return false;
    } catch (const std::exception &e) {
        ShowGeneralError(ExceptionText(e));
        return false;
    }
}
