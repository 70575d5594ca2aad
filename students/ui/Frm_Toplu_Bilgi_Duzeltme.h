#pragma once
// "Toplu Bilgi İşleme": lists a range of boarding students, and writes the
// fields filled in on the two pages to every ticked student (node P4). The
// four boxes "Yemek", "Servis", "Yardım" and "Evci" start in their third
// state, which leaves every student's stored value alone.

#include "platform/forms/Dialog.h"
#include "students/TopluDuzeltme.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace grid { class Grid; class GridView; }

namespace students {

struct DuzeltmeAlanlari;

class Frm_Toplu_Bilgi_Duzeltme : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Toplu_Bilgi_Duzeltme(QWidget* parent = nullptr, const QString& dugum = QStringLiteral("P4"));
    ~Frm_Toplu_Bilgi_Duzeltme() override;

    grid::Grid& Spr_Ogrenci() const;
    // A control of the screen by its name ("txt_baslangic", "Chk_Evci", …).
    template <class T> T* kontrol(const QString& ad) const { return findChild<T*>(ad); }
    QPushButton* Cmd_Isaret() const { return isaret_; }
    QTabWidget* SSTab1() const { return sekme_; }
    bool DegisiklikVar() const { return degisti_; }

    void Cmd_Goster_Click();
    void Cmd_Isaret_Click();
    void Cmb_Bina_No_Click();
    void Cmb_Kat_No_Click();
    void Cmb_Okul_Adi_Click();
    // The save; false when refused or failed (the message was shown).
    bool KayitTus_Click();
    // What the two pages hold.
    DuzeltmeAlanlari Alanlar() const;

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

private:
    QComboBox* liste(const char* ad, bool duzenlenir, double sol, double ust, double genislik, QWidget* sayfa,
                     const char* baslik, double etiketGenislik);
    QLineEdit* kutu(const char* ad, int enCok, double sol, double ust, double genislik, QWidget* sayfa,
                    const char* baslik, double etiketGenislik);
    QCheckBox* onay(const char* ad, const char* baslik, bool ucDurumlu, double sol, double ust, QWidget* sayfa,
                    double genislik = 1200);
    void listeleriDoldur();

    QString dugum_;
    bool degisti_ = false;           // a tick clicked or a field changed since the last save
    QString isaretDegeri_ = QStringLiteral("1");
    grid::GridView* izgara_ = nullptr;
    QTabWidget* sekme_ = nullptr;
    QPushButton* isaret_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    QPushButton* cikis_ = nullptr;
    QRadioButton* secenekler_[4] = {};
    // The listed students' rows as stored when listed.
    DuzeltmeYuklenenleri yuklenen_;
};

}  // namespace students
