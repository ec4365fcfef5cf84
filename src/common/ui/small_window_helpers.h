#pragma once
// Small helpers shared by the one-window programs of the suite.
#include <QString>
#include <functional>
#include <memory>

class QLineEdit;
class QWidget;

// The whole main() of a one-window program: the application with its title,
// Qt's Polish texts, the message boxes on screen, and the window (made once
// the application exists, so it may read the arguments) centred and shown.
//   return RunOneWindowProgram(argc, argv, "Hash String",
//                              [] { return std::make_unique<TFrmSkrotnik>(); });
int RunOneWindowProgram(int &argc, char **argv, const QString &applicationTitle,
                        const std::function<std::unique_ptr<QWidget>()> &makeWindow);

// Places a top-level window in the middle of its screen.
void CentreOnScreen(QWidget &window);

// A read-only text field on the information background colour.
void MakeInfoField(QLineEdit &field);
