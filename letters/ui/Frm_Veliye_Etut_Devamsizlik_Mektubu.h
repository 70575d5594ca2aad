#pragma once
// "Veli'ye Etüt Devamsızlık Mektubu": the study-hall warning letters to
// parents. "&Tarama Yap" lists the students whose study-hall absences fall
// into one of the year's four study-hall warning bands; "Öğrenci Bilgisine
// Kay&det" stores the date of that scan as each ticked student's warning
// date of his level; "&Yazdır" prints one plain letter per ticked student of
// a ticked level. "Eski Mektup " lists the students warned on a stored date
// again, to reprint their letters.
//
// Reads the normal year file KONAKLIK.MDB whatever the archive mode. The
// letter text lives in its own template ETUT_DEVAMSIZLIK_MEKTUP.TXT; writing
// it (and storing warning dates) needs the write right of the screen's
// node, printing does not.

#include "letters/EtutTaramasi.h"
#include "platform/forms/Dialog.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace grid { class Grid; class GridView; }

namespace letters {

class EtutDevamsizlikMektubuRaporu;
struct EtutMektuplari;

class Frm_Veliye_Etut_Devamsizlik_Mektubu : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Veliye_Etut_Devamsizlik_Mektubu(QString dugum = QStringLiteral("D15"), QWidget* parent = nullptr);
    ~Frm_Veliye_Etut_Devamsizlik_Mektubu() override;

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
    QRadioButton* wduz;
    QPushButton* cmdOnaySecim;
    QCheckBox* Chk[4];
    QLineEdit* wsayi;
    QRadioButton* opAdresHizalamaSola;
    QRadioButton* opAdresHizalamaSaga;
    QPushButton* Command2;
    // "Mektupta çıkacak Metin "
    QPlainTextEdit* txt_metin;

    grid::Grid& ogrenciler() const;
    grid::Grid& sinirlar() const;
    const QString& mektupMetni() const { return mektupMetni_; }

    void Command3_Click();   // the scan
    void Command4_Click();   // tick all or none
    void Kayit_Tus_Click();  // store the warning dates
    void Command5_Click();   // print
    // Print without showing: the letters of the ticked rows and their layout
    // (null when nothing is to be printed; the messages are shown).
    std::unique_ptr<EtutDevamsizlikMektubuRaporu> MektuplariHazirla();
    void weski_mektup_Click();
    void wtarama_yap_Click();
    void SiralamaSecildi();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void Spreadayarlari();
    void sabitbilgilerioku();
    void tarihKutusunuDenetle();
    TaramaSirasi sira() const;

    QString dugum_;
    QString mektupMetni_;
    settings::UyariBantlari bantlar_{};
    QString isaret_ = QStringLiteral("0");
    // What the list on screen was scanned for (saves and letters use it,
    // whatever the boxes hold now).
    std::optional<EtutTaramaIstegi> sonTarama_;
    // The stored rows of the students the last scan listed, as it read
    // them: the save of their warning dates writes only over these.
    core::YuklenenDegerler okunan_ = UyariTarihleriYuklemesi();
    std::unique_ptr<EtutMektuplari> mektuplar_;
};

}  // namespace letters
