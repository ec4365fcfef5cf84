#pragma once
// Qt's own texts in Polish (standard buttons, file dialogs, context menus of
// text fields). Call once, right after the QApplication is made.
class QApplication;

void InstallPolishTranslations(QApplication &app);
