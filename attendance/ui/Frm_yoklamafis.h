#pragma once
// "Günlük Yoklama Fişi": counts the roll-call of one day per class or per
// room and prints the slip. The grid holds only the count of the day,
// grouping and roll-call shown: changing any of them empties it until
// "&Göster" counts again, so a printed slip never carries lines of another
// day under the date shown.

#include "platform/forms/Dialog.h"

#include <QDate>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace forms { class CalendarBox; }
namespace grid { class Grid; class GridView; }

namespace attendance {

class YoklamaFisiRaporu;

class Frm_yoklamafis : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the menu node; its write right stores the approval choice.
    explicit Frm_yoklamafis(QString dugum = QStringLiteral("D6"), QWidget* parent = nullptr);
    ~Frm_yoklamafis() override;

    grid::Grid& spreadyoklama() const;
    forms::CalendarBox* Calendar1 = nullptr;
    QRadioButton* Option2 = nullptr;  // "Sınıflara Göre"
    QRadioButton* Option1 = nullptr;  // "Bina-Kat-Oda 'ya Göre"
    QRadioButton* Option4 = nullptr;  // "Sabah"
    QRadioButton* Option3 = nullptr;  // "Öğlen"
    QGroupBox* giristur = nullptr;
    QPushButton* Cmd_Goster = nullptr;
    QPushButton* liste_al = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Cmd_Cikis = nullptr;
    QLabel* islem_gun = nullptr;
    QLabel* islem_ay = nullptr;
    QLabel* islem_yil = nullptr;

    // "&Göster": checks the date against the school year and counts.
    void YoklamaSay();
    // The layout over the counted lines; nullptr while the grid is empty.
    std::unique_ptr<YoklamaFisiRaporu> RaporHazirla();
    void ListeAl();

private:
    void tarihSecildi();
    void sonucuBosalt();
    bool sinifaGore() const;
    int girisTuru() const;

    QString dugum_;
    grid::GridView* liste_ = nullptr;
    // What the lines in the grid were counted for.
    bool sayilanSinifaGore_ = true;
    QDate sayilanTarih_;
};

}  // namespace attendance
