#pragma once
// "Oda Listesi": the students of chosen dormitory rooms or study halls, by
// building, floor, room and boarding-number range, or one student by number;
// printed plainly, with small photos or with large photos.

#include "platform/forms/Dialog.h"
#include "rooms/OdaListesi.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace rooms {

class Lst_odalistesi : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the menu node whose write right stores the approval choice.
    explicit Lst_odalistesi(QWidget* parent = nullptr, QString dugum = QStringLiteral("L1"));
    ~Lst_odalistesi() override;

    grid::Grid& izgara() const;
    QComboBox* tur() const { return cmbTur_; }
    QComboBox* secim(int i) const { return secim_[i]; }
    QLineEdit* baslangic() const { return bas_; }
    QLineEdit* bitis() const { return bit_; }
    QCheckBox* fotografli() const { return foto_; }
    QCheckBox* buyukFotografli() const { return foto2_; }

    void OgrencileriGoster();
    void NumaraIleGoster(const QString& numara);
    // The layout the ticks choose, over the loaded rows (nullptr: empty grid).
    std::unique_ptr<class OdaListesiRaporu> RaporHazirla();
    void ListeAl();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QString dugum_;
    bool yatakhane() const;
    void firstcombo();
    void secondcombo();
    void thirdcombo();
    void listeyiBosalt();

    std::unique_ptr<OdaListesi> veri_;
    QComboBox* cmbTur_ = nullptr;
    QComboBox* secim_[3]{};
    QLineEdit* bas_ = nullptr;
    QLineEdit* bit_ = nullptr;
    QLineEdit* numara_ = nullptr;
    QCheckBox* foto_ = nullptr;
    QCheckBox* foto2_ = nullptr;
    forms::DateBox* tarih_ = nullptr;
    grid::GridView* liste_ = nullptr;
    QPushButton* basGoster_ = nullptr;
    QPushButton* bitGoster_ = nullptr;
    QString yukluTur_;  // the kind the grid was loaded for
};

}  // namespace rooms
