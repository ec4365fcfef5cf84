// Shows one dialog and ends right after it is shown, as Marvolen does with its login
// dialog under MARVOLEN_BENCH_LOGIN=1.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <unistd.h>

class ShownDialog : public QDialog {
protected:
  void showEvent(QShowEvent *event) override {
    QDialog::showEvent(event);
    QTimer::singleShot(0, [] { _exit(0); });
  }
};

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  ShownDialog dialog;
  auto *layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("Logowanie"), &dialog));
  return dialog.exec();
}
