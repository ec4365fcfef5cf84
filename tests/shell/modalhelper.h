#pragma once
// Acts on the next modal window that the code under test opens: retries every 10 ms
// until QApplication::activeModalWidget() is a T, then runs the action on it.
#include <QApplication>
#include <QTimer>
#include <functional>

template <class T>
void WhenModal(std::function<void(T *)> action, int attemptsLeft = 300) {
  QTimer::singleShot(10, [action, attemptsLeft] {
    if (auto *window = qobject_cast<T *>(QApplication::activeModalWidget()))
      action(window);
    else if (attemptsLeft > 0)
      WhenModal<T>(action, attemptsLeft - 1);
  });
}
