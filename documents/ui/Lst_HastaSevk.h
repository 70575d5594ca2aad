#pragma once
// "Hasta Sevk Kağıdı": referral papers for the ticked boarding students of
// the list. Each ticked student gets a paper (full page, or half page with
// "Hasta sevk kağıdını yarım sayfaya listele"); with the civil-servant option
// free boarders get the printed examination request instead, and when both
// kinds are ticked one combined document holds all pages. The paper date,
// reference and addressee, the civil-servant details and the option are the
// screen's own; the reference is kept at every print, the rest only by
// "Çı&kış".

#include "documents/HastaSevk.h"
#include "documents/ui/BelgeListeFormu.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace forms { class MaskedEdit; }
namespace rpt { class Report; }

namespace documents {

class Lst_HastaSevk : public BelgeListeFormu {
    Q_OBJECT
public:
    explicit Lst_HastaSevk(QString dugum = QStringLiteral("L7"), QWidget* parent = nullptr);

    QGroupBox* Frame4;
    forms::MaskedEdit* wliste_tarihi;
    QLineEdit* wsayi;
    QLineEdit* Text1;
    QCheckBox* chkYarimListele;
    QCheckBox* chkPYAyriListele;
    QPushButton* Command6;
    QGroupBox* Frame6;
    QLineEdit* yetkilinin_adi_soyadi;
    QLineEdit* yetkili_unvan;
    forms::MaskedEdit* kurum_kayit_tarihi;
    QLineEdit* kurum_kayit_no;
    QLineEdit* kurulus_adi;
    forms::MaskedEdit* kurulus_kayit_tarihi;
    QLineEdit* kurulus_no;
    QLineEdit* saglikkurum_adi;
    forms::MaskedEdit* saglikkurum_tarih;
    QLineEdit* saglikkurum_no;
    QLineEdit* txtKurulusAdi3;
    forms::MaskedEdit* saglikkurum_tarih2;
    QLineEdit* saglikkurum_no2;

    // The paper rows of the ticked students ("Spr_1"), rebuilt at every print.
    const QList<QStringList>& Spr_1() const { return spr1_; }
    // What the print opens for the current ticks and options.
    SevkCiktisi Cikti() const;
    // The layout the print shows (the combined document when both kinds are
    // ticked with the civil-servant option); none when nothing is to print.
    std::unique_ptr<rpt::Report> Rapor();
    // The student list's rows, columns 1..9 at 0..8.
    QList<QStringList> ListeSatirlari() const;
    MemurFormuBilgileri MemurBilgileri() const;

    bool ParasizIsaretliVarmi() const;
    bool DigerIsaretliVarmi() const;
    // Stores the settings and closes.
    void Cmd_Cikis_Click();
    void chkPYAyriListele_Click(bool odakla);

protected:
    void ListeAl() override;

private:
    void kagitSatirlariniHazirla();
    void sayiyiSakla();
    HastaSevkAyarlari ayarlar() const;
    // Places the list, the paper frame and the details frame for the details
    // shown or not, and sizes the window to them.
    void yerlestir(bool ayrintilar);

    QString dugum_;
    QList<QStringList> spr1_;
    bool kuruluyor_ = true;
    // The list frame, its grid and its buttons as the list form places them.
    QRect listeCercevesi_, liste_;
    int dugmeUstu_ = 0;
};

}  // namespace documents
