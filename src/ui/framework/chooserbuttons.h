#pragma once
// The two buttons of a chooser ("LW" window): "&Wybierz" (result Yes) and
// "&Zrezygnuj" (result Cancel). The main window's catalogue browsers find them in a
// chooser and turn it into a browser: pick hidden, cancel captioned "Zamknij".
#include <QWidget>

class QPushButton;

class TbcChooserButtons : public QWidget {
  Q_OBJECT
public:
  explicit TbcChooserButtons(QWidget *parent = nullptr);
  void SetBrowseOnly();

  QPushButton *btnWybierz;
  QPushButton *btnZrezygnuj;

signals:
  void Chosen();
  void Cancelled();
};
