#pragma once
// TSplashScreen: the borderless window shown while the program starts.
#include <QWidget>

class TSplashScreen : public QWidget {
  Q_OBJECT
public:
  explicit TSplashScreen(QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;
};
