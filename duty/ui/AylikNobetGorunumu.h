#pragma once
// The two monthly duty views, one design: "Öğretmen Nöbet" (frmogretmennobet,
// the month's staff duties, a belletmen's name marked) and "Öğrenci Nöbet"
// (frmogrencinobet, the month's student duties, or staff duties when chosen).
// They only read, from KONAKLIK.MDB whatever the archive mode; each prints
// its grid as its list. The data work is in duty/AylikNobet.h.

#include "platform/forms/Dialog.h"

#include <memory>

class QComboBox;
class QPushButton;
namespace forms { class CalendarBox; class DateBox; }
namespace grid { class Grid; class GridView; }

namespace duty {

class AylikNobetListesiRaporu;

class AylikNobetGorunumu : public forms::Dialog {
    Q_OBJECT
public:
    ~AylikNobetGorunumu() override;

    grid::Grid& Spread2() const;
    grid::GridView* Spread2View() const { return spread2_; }
    bool ogrenciGorunumu() const { return ogrenci_; }

    forms::CalendarBox* Takvim = nullptr;
    forms::DateBox* msk_tarih = nullptr;
    QComboBox* cmb_nobet = nullptr;
    QPushButton* Command6 = nullptr;  // "Onay Seç"
    QPushButton* Cmd_Liste = nullptr;
    QPushButton* Command3 = nullptr;  // "Çı&kış"

    // Loads the month of the date box (the argument is not used).
    void Spread3Doldur(const QString& = QString());
    // A click on a data row (also the arrow keys' move to a row).
    void SatirTiklandi(int satir);
    void OnaySec();
    std::unique_ptr<AylikNobetListesiRaporu> ListeHazirla();
    void ListeAl();

protected:
    AylikNobetGorunumu(bool ogrenci, QString dugum, QWidget* parent);
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void etkinlesti();

    bool ogrenci_;
    QString dugum_;
    grid::GridView* spread2_ = nullptr;
};

class frmogretmennobet : public AylikNobetGorunumu {
    Q_OBJECT
public:
    explicit frmogretmennobet(QString dugum = QStringLiteral("P5"), QWidget* parent = nullptr);
};

class frmogrencinobet : public AylikNobetGorunumu {
    Q_OBJECT
public:
    explicit frmogrencinobet(QString dugum = QStringLiteral("P8"), QWidget* parent = nullptr);
};

}  // namespace duty
