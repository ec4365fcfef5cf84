#pragma once
// The message boxes of the suite on screen: QMessageBox, modal for the whole
// application, with the icon of its kind and the Polish buttons "Tak", "Nie"
// and "OK". Installs itself while it lives.
//   ScreenMessageBoxes boxes;   // in main(), before the first window
#include "common/messages.h"

class ScreenMessageBoxes : public MessageBoxes {
public:
    ScreenMessageBoxes();
    ~ScreenMessageBoxes() override;

    bool askYesNo(const QString &text, const QString &caption) override;
    void show(MessageKind kind, const QString &caption, const QString &text) override;

private:
    MessageBoxes *m_previous;
};
