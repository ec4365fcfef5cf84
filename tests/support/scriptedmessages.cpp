/*
 * Records each message-box call in shown and answers questions from the front of answers, giving
 * No when it is empty. The constructor installs itself and keeps the previous handler, and the
 * destructor puts that handler back.
 */
#include "scriptedmessages.h"

#include <QStringList>

ScriptedMessages::ScriptedMessages() : m_previous(messageBoxes())
{
    setMessageBoxes(this);
}

ScriptedMessages::~ScriptedMessages() { setMessageBoxes(m_previous); }

bool ScriptedMessages::askYesNo(const QString &text, const QString &caption)
{
    shown << Shown{MessageKind::Question, caption, text};
    return answers.isEmpty() ? false : answers.takeFirst();
}

void ScriptedMessages::show(MessageKind kind, const QString &caption, const QString &text)
{
    shown << Shown{kind, caption, text};
}

QStringList ScriptedMessages::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.text;
    return list;
}
