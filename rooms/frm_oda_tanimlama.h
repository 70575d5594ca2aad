#pragma once
// "Bina / Oda Tanımlama": the short room-definition dialog that the duty
// places and the student import open. A changed key is another room; a room
// in use is not deleted.

#include "platform/forms/Dialog.h"
#include "rooms/OdaTanimlama.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace grid { class Grid; class GridView; }

namespace rooms {

class frm_oda_tanimlama : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the node through which the calling screen was opened.
    explicit frm_oda_tanimlama(QWidget* parent = nullptr, QString dugum = QString());
    ~frm_oda_tanimlama() override;

    grid::Grid& izgara() const;
    QComboBox* bina() const { return bina_; }
    QComboBox* kat() const { return kat_; }
    QLineEdit* oda() const { return oda_; }
    QLineEdit* yatak() const { return yatak_; }
    QComboBox* tur() const { return tur_; }
    bool degisti() const { return degisti_; }

    void SpreadDoldur();
    void Temizlik();
    void SatirYukle(int satir);
    void OdaBilgileriniGetir();
    bool Kayit();  // the "K&ayıt" button
    bool Sil();    // the "&Sil" button

    bool hasUnsavedChanges() const override { return degisti_; }
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    bool kaydet();
    void anahtarlariBosalt();
    void secondcombo();

    QString dugum_;
    std::unique_ptr<OdaTanimlama> veri_;
    QComboBox* bina_ = nullptr;
    QComboBox* kat_ = nullptr;
    QLineEdit* oda_ = nullptr;
    QComboBox* tur_ = nullptr;
    QLabel* yatakEtiketi_ = nullptr;
    QLineEdit* yatak_ = nullptr;
    QLineEdit* dolap_ = nullptr;
    QLineEdit* m2_ = nullptr;
    QPlainTextEdit* aciklama_ = nullptr;
    grid::GridView* liste_ = nullptr;
    bool degisti_ = false;
    bool yukleniyor_ = false;
    QWidget* kayitDugmesi_ = nullptr;
};

}  // namespace rooms
