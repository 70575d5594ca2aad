#pragma once
// "Etüt Devamsızlık Listesi": the study-hall absences of the school year, one
// line per student and date with the kind of each period and the student's
// counts, for a range of boarding numbers; prints the list and the yearly
// sheet of each listed student. Always reads the normal year file and
// never writes.

#include "platform/db/Database.h"
#include "platform/forms/Dialog.h"

#include <memory>

class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace attendance {

class EtutDevamAylikRaporu;
class EtutDevamListesiRaporu;

class frmEtutDevamsizlikListesi : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmEtutDevamsizlikListesi(QString dugum = QStringLiteral("D14"), QWidget* parent = nullptr);
    ~frmEtutDevamsizlikListesi() override;

    QLineEdit* Text2;  // start of the range
    QLineEdit* Text1;  // end of the range
    QPushButton* Cmd_Goster;
    QPushButton* cmdListeAl;
    QPushButton* Command1;
    QPushButton* cmdCikis;
    grid::GridView* SprOgrenciler;

    grid::Grid& liste() const;
    const grid::Grid& senelik() const { return *sp1_; }

    void EtutListesiniDoldur();
    // The layouts of the current grids; null when the list has no line.
    std::unique_ptr<EtutDevamListesiRaporu> ListeRaporu();
    std::unique_ptr<EtutDevamAylikRaporu> SenelikRapor();
    void cmdListeAl_Click();
    void Command1_Click();

private:
    QString dugum_;
    db::Database dosya_;
    std::unique_ptr<grid::Grid> sp1_;
};

}  // namespace attendance
