#pragma once
// "Nöbet Yerleri Tanımlama": the numbered duty slots, each a time of day at a
// duty place. One button saves a new slot or rewrites the slot of that
// number; a slot that duties name is not deleted. "&Nöbet Yeri Tanımla" opens
// the duty places. Every write needs the write right of this screen's own
// node, whoever opened it. Closing sets the roster's refresh number to 2.

#include "duty/NobetYerleri.h"
#include "platform/forms/Dialog.h"

#include <array>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace duty {

class Frm_Nobet_zamanlari_girisi : public forms::Dialog {
    Q_OBJECT
public:
    static constexpr QStringView kDugum = u"T5";

    explicit Frm_Nobet_zamanlari_girisi(QWidget* sahip = nullptr);
    ~Frm_Nobet_zamanlari_girisi() override;

    grid::Grid& izgara() const;
    bool degisti() const { return degisti_; }

    void SprDoldur();
    void SpreaD1Doldur();
    void SpreaddenGetir();       // the typed number's time and place
    void SatirYukle(int satir);  // a click on a grid row
    bool Kayit();                // "K&ayıt"
    bool Sil();                  // "&Sil"
    void NobetYeriTanimla();     // "&Nöbet Yeri Tanımla"

    bool hasUnsavedChanges() const override { return degisti_; }
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;
    void done(int sonuc) override;

    // Controls under the names of the screen's description.
    grid::GridView* SpreaD1 = nullptr;
    std::array<QLineEdit*, 2> txt{};  // the slot number, the time text
    QComboBox* cmb_gorevyeri = nullptr;
    QPushButton* cmd_kaydet = nullptr;
    QPushButton* cmd_sil = nullptr;
    QPushButton* cmd_yeniyer = nullptr;
    QPushButton* cmd_cikis = nullptr;

protected:
    bool previewKey(QKeyEvent* event) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void Temizlik();
    bool kaydet();
    // After a refused save: the slots as stored now, the boxes as typed.
    void listeyiYenile();
    // After a refusal the keyboard is on the box refused, its text selected.
    void reddedilenKutuya(QWidget* kutu);
    void kutulariBosalt();

    NobetYerleri liste_;
    // The slots as read with the list: what a save or a deletion compares.
    core::YuklenenDegerler yuklenen_ = YuklenenNobetZamanlari();
    bool degisti_ = false;
    bool yukleniyor_ = false;
    int zamanGenisligi_ = kNobetZamaniUzunlugu;   // what the file's slot time column holds
    bool kapaniyor_ = false;
};

}  // namespace duty
