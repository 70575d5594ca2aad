#pragma once
// "Onay Seçimi": the two approval dialogs over the shared state of
// OnayBloklari.h. Frm_OnaySecimi edits the five blocks of KONAKLIK.INI,
// Frm_OnaySecimi2 the six blocks of the list named by altiOnay().txtIniBolum.
// Both save on every close.

#include "platform/forms/Dialog.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace common {

// A block's frame: a click anywhere on it but in its boxes toggles the block.
class OnayCercevesi : public QGroupBox {
    Q_OBJECT
public:
    OnayCercevesi(const QString& baslik, QWidget* parent);
signals:
    void tiklandi();
protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class Frm_OnaySecimi : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_OnaySecimi(QWidget* parent = nullptr);

    OnayCercevesi* Frm_OnaySec[6];   // 1..5
    QLineEdit* wonay1[15];
    QCheckBox* wwortala;
    QLabel* wwonaysayisi;
    QPushButton* Command7;

    void Frm_OnaySec_Click(int blok);
    void done(int result) override;

private:
    void renkleriGoster();
};

class Frm_OnaySecimi2 : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_OnaySecimi2(QWidget* parent = nullptr);

    OnayCercevesi* Frm_OnaySec[7];   // 1..6
    QLineEdit* wonay1[18];
    QLabel* wwonaysayisi;
    QPushButton* Command7;

    void Frm_OnaySec_Click(int blok);
    void done(int result) override;

private:
    void renkleriGoster();
};

}  // namespace common
