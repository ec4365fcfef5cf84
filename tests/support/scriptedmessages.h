#pragma once
// Message boxes for tests: records every message and answers AskYesNo from a
// queue (No when the queue is empty). Installs itself while it lives.
//   ScriptedMessages msgs;
//   msgs.answers << true;                 // the next question gets "Tak"
//   ConfirmDelete(ds);
//   QCOMPARE(msgs.shown.last().text, "Usunąć bieżący zapis?");
#include "messages.h"
#include <QList>
#include <QStringList>
#include <QString>

class ScriptedMessages : public MessageBoxes {
public:
    struct Shown {
        MessageKind kind;
        QString caption;
        QString text;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    bool askYesNo(const QString &text, const QString &caption) override;
    void show(MessageKind kind, const QString &caption, const QString &text) override;

    QList<bool> answers;  // consumed from the front
    QList<Shown> shown;   // questions included (kind Question)
    void clear() { shown.clear(); answers.clear(); }
    QStringList texts() const;

private:
    MessageBoxes *m_previous;
};
