#pragma once
// "Aylık Nöbetci Belletmen listesi": one row a day of the chosen month with
// its holidays and its belletmen and nöbetçi teachers, a button a row that
// opens the duty roster for that day, the two rich texts of the letter
// (saved by "Ka&pat" under the screen's write right) and the letter itself.

#include "duty/AylikNobetListesi.h"
#include "platform/forms/Dialog.h"

#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
namespace grid { class Grid; class GridView; }

namespace duty {

class AylikBelletmenListesiRaporu;

// The month list (today's month chosen) and the paper list ("A4" chosen)
// that the monthly list and the monthly chart share.
void AyVeKagitListeleriniDoldur(QComboBox& aylar, QComboBox& kagitlar);

class frmAylikNobOgretmenListesi2 : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmAylikNobOgretmenListesi2(QString dugum = QStringLiteral("P6"), QWidget* parent = nullptr);
    ~frmAylikNobOgretmenListesi2() override;

    QComboBox* cmbListelenecekAylar;
    QComboBox* cmbSayfaEbat;
    grid::GridView* sp1;
    QFrame* Shape1;
    QLabel* Label4;
    // "Listelenecek nöbetçi kaydı bulunamadı." while the file holds no staff
    // duty: said on the screen, not in a box at every refresh.
    QLabel* lblNobetYok;
    QPushButton* cmdListeAl;
    QPushButton* Cmd_Metin;
    QPushButton* cmdCikis;
    QGroupBox* frSayfaSonu;
    QTextEdit* rtf_ust;
    QTextEdit* rtf_alt;
    QLabel* Label3;
    QPushButton* cmdKapat;

    grid::Grid& spread() const;
    const std::vector<GunSatiri>& satirlar() const { return satirlar_; }

    // Rebuilds the day rows of the chosen month from the file (with the
    // no-duty notice on the screen) and writes the day's names.
    void ListeyiYenile();
    // The row button: opens the duty roster for the row's day, then
    // refreshes the names.
    void OgretmenIsle(int satir);
    // "Ka&pat": both texts saved (with the write right) and the panel hidden;
    // false when a file could not be written (the panel stays open).
    bool MetinleriKapat();
    // The letter over the rows as they stand; none, and the clerk told why,
    // for a month that names no teacher.
    std::unique_ptr<AylikBelletmenListesiRaporu> RaporHazirla();

    // Opens the duty roster for a day "dd.mm.yyyy" in its "liste2" mode
    // under this screen's node; tests put their own.
    std::function<void(const QString& tarih)> gunEkrani;

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

private:
    void izgarayiKur();
    void izgarayaYaz();
    QString ayAdi() const;
    QString dugum_;
    std::vector<GunSatiri> satirlar_;
};

}  // namespace duty
