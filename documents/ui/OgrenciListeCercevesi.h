#pragma once
// The selection frame of the student lists by boarding type and by gender:
// the tick grid SprOgrenciList (a row click toggles, a header click sorts
// ascending and descending in turn), the tick-all button, "Onay Seç" with
// the three blocks of "OGRENCI LISTESI" and "Liste Al", which prints the
// ticked rows through the screen's layout. A screen puts its options at the
// top of frRaporKriter, fills the grid in ListeyiDoldur() and makes its
// layout in Rapor().

#include "documents/BelgeListesi.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QGroupBox;
class QPushButton;
namespace grid {
class Grid;
class GridView;
}
namespace rpt { class Report; }

namespace documents {

class OgrenciListeCercevesi : public forms::Dialog {
    Q_OBJECT
public:
    ~OgrenciListeCercevesi() override;

    QGroupBox* frRaporKriter;
    grid::GridView* SprOgrenciList;
    QPushButton* cmdOgrenciSecim;
    QPushButton* cmdOnaySecim;
    QPushButton* cmdListeAl;
    QPushButton* cmdCikis;

    grid::Grid& izgara() const;
    // Empties the grid and fills it from the screen's query (ticks are lost).
    virtual void ListeyiDoldur() = 0;
    // Some row ticked; a grid with rows but no tick gets the warning.
    bool SeciliKayitVarmi();
    // The layout over the ticked rows, or none when nothing is to print.
    std::unique_ptr<rpt::Report> ListeAl();
    void cmdOgrenciSecim_Click();
    void cmdListeAl_Click();
    void cmdOnaySecim_Click();

protected:
    OgrenciListeCercevesi(QString dugum, QWidget* parent, const QString& ad, const QString& baslik);
    // The end of the screen's own construction: the first fill and the
    // stored approval blocks.
    void ac();
    // Widens the window for the grid's columns as far as the screen allows.
    void izgarayaGoreGenislet();
    virtual std::unique_ptr<rpt::Report> Rapor() = 0;
    // The file the lists read: the archive in archive mode.
    static db::Database Dosya();

    QString dugum_;
    std::unique_ptr<IsaretIzgarasi> isaret_;
};

}  // namespace documents
