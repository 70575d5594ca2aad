#pragma once
// "Veli'ye Devamsızlık Mektubu": scans the dormitory absences of the year
// file KONAKLIK.MDB against the year's four warning bands, stores the
// warning date of the ticked students, and prints the list of students due
// a warning or one letter per ticked student of a ticked level. Reprints
// the letters of an earlier warning date in "Eski Mektup " mode.
//
// The letter writer's two tables (Spr_Baslik, Spr_1) are plain tables the
// layouts read; the letter text lives in DEVAMSIZLIK_MEKTUP.TXT, written
// only under the write right of the screen's node.

#include "letters/MektupOrtak.h"
#include "letters/YurtMektubu.h"
#include "platform/db/Database.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace grid { class Grid; class GridView; }
namespace rpt { class Report; }

namespace letters {

class Frm_Veliye_Devamsizlik_Mektubu : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Veliye_Devamsizlik_Mektubu(QString dugum = QStringLiteral("D8"), QWidget* parent = nullptr);
    ~Frm_Veliye_Devamsizlik_Mektubu() override;

    // "İşlem"
    QRadioButton* wtarama_yap;
    QRadioButton* weski_mektup;
    QComboBox* wtarama_tarihi;
    // "Sıralama Türü"
    QRadioButton* sira_no;
    QRadioButton* Sira_ad;
    QRadioButton* sira_Soyad;
    QRadioButton* sira_sinif;
    QLabel* Label16;
    QLabel* Label14;
    QComboBox* w_baslangic;
    QComboBox* w_bitis;
    QPushButton* Command3;
    // "Sınırlar", "Öğrenciler"
    grid::GridView* SP_devamsiz;
    grid::GridView* vaSpread1;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Kayit_Tus;
    // "Liste Türü"
    QRadioButton* wliste;
    QRadioButton* wduz;
    QCheckBox* Chk[4];
    QLineEdit* wsayi;
    QGroupBox* frAdresHizalama;
    QRadioButton* opAdresHizalamaSaga;
    QRadioButton* opAdresHizalamaSola;
    QPushButton* Command2;
    // "Mektupta çıkacak Metin "
    QPushButton* cmd_stnmetin;
    QPlainTextEdit* txt_metin;

    grid::Grid& ogrenciler() const;
    grid::Grid& sinirlar() const;
    const MektupTablosu& Spr_Baslik() const { return baslik_; }
    const MektupTablosu& Spr_1() const { return gunler_; }
    const QString& mektupMetni() const { return metin_; }

    void Command3_Click();      // "&Tarama Yap"
    void Command4_Click();      // tick all or none
    void Kayit_Tus_Click();     // store the warning date
    void cmd_stnmetin_Click();  // "Standart Metni Yükle"
    // What "&Yazdır" prints: the tables filled and the layout made (not
    // shown); null when there is nothing to print.
    std::unique_ptr<rpt::Report> YazdirmayaHazirla();
    void Command5_Click();      // "&Yazdır": prepares and shows the layout

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Spreadayarlari();
    void sabitbilgilerioku();
    void SiralamaSecildi();
    void wtarama_yap_Click();
    void weski_mektup_Click();
    void OnaylariHazirla();
    void wliste_Click();
    void wduz_Click();
    void TumuIsaretsiz();
    void TarihKontrolEt();
    Siralama siralama() const;
    MektupTablosu listeTablosu() const;

    QString dugum_;
    db::Database yil_;
    settings::UyariBantlari bantlar_;
    QString isaret_ = QStringLiteral("0");
    QString metin_;
    QString sonTaramaTarihi_;   // the date of the last new scan ("" none)
    // The stored rows of the students the last scan listed, as it read
    // them: the save of their warning dates writes only over these.
    core::YuklenenDegerler okunan_ = UyariTarihleriYuklemesi();
    MektupTablosu baslik_{kBaslikSutunlari};
    MektupTablosu gunler_{kGunSutunlari};
    MektupTablosu liste_{8};
};

}  // namespace letters
