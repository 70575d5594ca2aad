#pragma once
// "Etüt Listesi": the study halls with ticks; "&Öğrenci Göster" lists the
// seated students of the ticked halls, "&Liste Al" prints the ticked
// students, one hall to a page, with or without photos. Reads
// KONAKLIK.MDB and writes nothing.

#include "platform/db/Database.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QDateEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace grid { class Grid; class GridView; }

namespace attendance {

class EtutListesiRaporu;

class Lst_EtutListesi : public forms::Dialog {
    Q_OBJECT
public:
    explicit Lst_EtutListesi(QString dugum = QStringLiteral("L24"), QWidget* parent = nullptr);
    ~Lst_EtutListesi() override;

    grid::Grid& SPR_ETUT_SALONU() const;
    grid::Grid& SprEtutList() const;
    QDateEdit* mskTarih = nullptr;
    QRadioButton* OPT_LIST_TIPI[2] = {};  // 0 "Fotoğraflı", 1 "Fotoğrafsız"
    QPushButton* Cmd_Goster = nullptr;
    QPushButton* cmdListele = nullptr;
    QPushButton* Cmd_Cikis = nullptr;
    QToolButton* picSelect[2] = {};    // tick every row of the hall / student grid
    QToolButton* picDeselect[2] = {};  // untick them

    void OgrencileriGoster();
    // The layout the list type chooses over the student grid; nullptr while
    // the grid is empty.
    std::unique_ptr<EtutListesiRaporu> RaporHazirla();
    void ListeAl();

private:
    void isaretle(int izgara, bool isaretli);

    QString dugum_;
    db::Database v_;
    grid::GridView* salonlar_ = nullptr;
    grid::GridView* liste_ = nullptr;
};

}  // namespace attendance
