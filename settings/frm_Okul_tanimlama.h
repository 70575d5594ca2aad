#pragma once
// "Okul Tanımlama": the schools of the year file of the archive mode, with
// their number, name, kind, province, district, e-mail and phone.

#include "core/YuklenenDegerler.h"
#include "platform/forms/Dialog.h"
#include "settings/Okullar.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace grid {
class GridView;
}

namespace settings {

class frm_Okul_tanimlama : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_Okul_tanimlama(const QString& dugumKodu = QStringLiteral("T1"), QWidget* parent = nullptr);

    QLineEdit* txt[2];       // 0 number, 1 name
    QComboBox* Cmb_Tur;
    QLineEdit* txtIl;
    QLineEdit* txtIlce;
    QLineEdit* txtEPosta;
    QLineEdit* txtTelefon;
    grid::GridView* sp1;   // one locked row per school, from row 1
    QPushButton* Cmd_Yeni_Kayit;
    QPushButton* Cmd_Kaydet;
    QPushButton* CMD_SIL;
    QPushButton* Cmd_Cikis;

    void OkullariListele();
    void OkulGetir(qint64 no);
    void OkulTurleriniDoldur();
    void OkulAlanlariTemizle();
    // A change of a stored school is asked about first, unless the save was
    // already agreed to (the question before the screen closes or moves on).
    bool Cmd_Kaydet_Click(bool degisiklikSorulsun = true);
    void CMD_SIL_Click();
    bool yeniKayitModu() const;

    bool saveChanges() override { return Cmd_Kaydet_Click(false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QStringList editState() const override;

private:
    bool baskaKayitaGecilebilir();
    template <class F> bool calis(const QString& etiket, F f);
    QString dugum_;
    QString dosya_;   // archive flag of the file this screen works on
    // The stored values of the school on show, for the save's check.
    core::YuklenenDegerler yuklenen_ = OkulDeposu::yuklenenOkullar();
    // The stored values of the schools the list shows, for a deletion.
    core::YuklenenDegerler listedekiler_ = OkulDeposu::yuklenenOkullar();
};

}  // namespace settings
