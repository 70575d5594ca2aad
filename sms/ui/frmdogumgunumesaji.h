#pragma once
// "Öğrenciye Doğum Günü Mesajı": a greeting to the own mobiles of the
// students born on a chosen day and month, each with a text of its own built
// from the template kept in SMSKN.ini.

#include "sms/ui/AliciEkrani.h"

class QFrame;

namespace sms {

class frmdogumgunumesaji : public AliciEkrani {
    Q_OBJECT
public:
    explicit frmdogumgunumesaji(const QString& dugum, QWidget* parent = nullptr);

    // "Tebrik Mesajı Metni", "&Tamam", "İ&ptal" of the template editor.
    void Cmd_Metin_Click();
    void Command6_Click();
    void Command7_Click();

    QComboBox* Com_Gun = nullptr;
    QComboBox* Com_Ay = nullptr;
    QPushButton* Cmd_Metin = nullptr;
    QFrame* Frm_Metin = nullptr;
    forms::LimitedTextEdit* Txt_Metin = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;

protected:
    QVector<VodOgrencisi> ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f) override;
    void ekKolonlariYaz(int satir, const VodOgrencisi& o) override;
    QString satirMetni(int satir) const override;
    int gonderimMetodu() const override;
    QString mesajTuru() const override { return QStringLiteral("G"); }

private:
    QString Txt_MetinTmp;
};

}  // namespace sms
