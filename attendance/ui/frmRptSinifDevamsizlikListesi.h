#pragma once
// "Sınıf Devamsızlık Listesi": the user ticks classes, lists their students,
// ticks the students wanted and takes the list: per ticked student the
// roll-call codes of the whole school year in the morning or the noon
// day-string, kind by kind, printed one line a student through
// actSinifDevamsizlikListesi.
//
// Reads the current year's normal file (KONAKLIK.MDB) whatever the archive
// mode, one handle per step, and writes nothing. "Sınıf Bazında" is shown
// ticked and read by nothing: the students always come in class order and
// the print is never grouped by class. A step that cannot read the file says
// so, naming the file, and leaves its grid empty; a count that fails prints
// nothing.

#include "platform/forms/Dialog.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace attendance {

class SinifDevamsizlikListesiRaporu;

class frmRptSinifDevamsizlikListesi : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmRptSinifDevamsizlikListesi(QString dugum = QStringLiteral("D10"), QWidget* parent = nullptr);
    ~frmRptSinifDevamsizlikListesi() override;

    grid::GridView* SprSinifListesi;
    QPushButton* cmdSinifTumuSecim;
    QPushButton* cmdSinifGoster;
    grid::GridView* SprOgrenciListesi;
    QPushButton* cmdOgrenciTumuSecim;
    QGroupBox* giristur;
    QRadioButton* opSabah;
    QRadioButton* opOglen;
    QCheckBox* chkSinif;
    QRadioButton* opNumara;
    QRadioButton* opSoyad;
    QRadioButton* opAd;
    forms::DateBox* wliste_tarihi;
    QPushButton* Command6;
    QPushButton* cmdListele;
    QPushButton* cmdCikis;
    // The counted lines the layout prints; the user does not see it.
    grid::Grid* vspSinifDevamLst;

    grid::Grid& siniflar() const;
    grid::Grid& ogrenciler() const;

    void SiniflariYukle();
    void OgrencileriYukle();
    bool SinifSecildimi() const;
    bool OgrenciSecildimi() const;
    static void TumunuIsaretle(grid::Grid& g, const QString& isaret);
    void ListeleriTemizle();
    void CiktiTuruAyarla();

    void cmdSinifTumuSecim_Click();
    void cmdOgrenciTumuSecim_Click();
    void cmdSinifGoster_Click();
    // Counts the ticked students into the list grid and returns the layout
    // over it; nullptr when nothing is to be printed (no student ticked, a
    // list date that is no date, or a count that failed, each said).
    std::unique_ptr<SinifDevamsizlikListesiRaporu> RaporHazirla();
    void cmdListele_Click();

private:
    QString dugum_;
};

}  // namespace attendance
