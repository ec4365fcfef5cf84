#pragma once
// The only window of Szyfrant: a text encrypted into the form the
// configuration file stores, and such a form decrypted back.
#include <QWidget>

class QLineEdit;

class TFromSzyfrant : public QWidget {
    Q_OBJECT
public:
    explicit TFromSzyfrant(QWidget *parent = nullptr);

private:
    void encrypt();
    void decrypt();
    void clearAll();

    QLineEdit *m_plainInput;
    QLineEdit *m_encrypted;
    QLineEdit *m_encryptedInput;
    QLineEdit *m_decrypted;
};
