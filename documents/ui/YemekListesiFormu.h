#pragma once
// The meal-and-aid list screens on the boarding list form: the free-meal
// list Frm_parasizyemek_Lst, the paid-meal list Frm_paraliyemek_Lst and the
// money-aid list Frm_parayardimi_Lst. One screen with the list's values
// (documents/YemekListeleri.h): its condition, captions, approval section
// and layouts. The order options are gone; a click on a column header sorts
// the grid by that column instead; the tick column is hidden, since every
// layout prints every row. "Onay Seç" chooses the three approval blocks of
// the list's section (loaded when the screen opens); "Liste Al" prints the
// list; the meal screens' "Cinsiyet ve Sınıf Bazında Liste Al" prints the
// class-and-gender list, also of an empty grid.

#include "documents/YemekListeleri.h"
#include "documents/YemekListesiRaporu.h"
#include "documents/ui/BelgeListeFormu.h"

#include <memory>

namespace documents {

class YemekListesiFormu : public BelgeListeFormu {
    Q_OBJECT
public:
    YemekListesiFormu(YemekListesi liste, QString dugum, QWidget* parent = nullptr);

    QPushButton* cmdOnaySecim;
    QPushButton* cmdlistecinsiyet = nullptr;  // the meal screens only

    const YemekListesiTanimi& tanim() const { return t_; }
    // The list of the grid as it stands; none for an empty grid.
    std::unique_ptr<YemekListesiRaporu> RaporHazirla();
    // The class-and-gender list (the meal screens; none on the aid screen).
    std::unique_ptr<SinifCinsiyetRaporu> CinsiyetRaporuHazirla();
    void cmdOnaySecim_Click();
    void cmdlistecinsiyet_Click();

protected:
    void ListeAl() override;
    void showEvent(QShowEvent* e) override;

private:
    static BelgeListeAyarlari ayarlar(YemekListesi liste);

    YemekListesi liste_;
    const YemekListesiTanimi& t_;
    QString dugum_;
};

class Frm_parasizyemek_Lst : public YemekListesiFormu {
public:
    explicit Frm_parasizyemek_Lst(QString dugum = QStringLiteral("L12"), QWidget* parent = nullptr)
        : YemekListesiFormu(YemekListesi::Parasiz, std::move(dugum), parent)
    {
    }
};

class Frm_paraliyemek_Lst : public YemekListesiFormu {
public:
    explicit Frm_paraliyemek_Lst(QString dugum = QStringLiteral("L11"), QWidget* parent = nullptr)
        : YemekListesiFormu(YemekListesi::Parali, std::move(dugum), parent)
    {
    }
};

class Frm_parayardimi_Lst : public YemekListesiFormu {
public:
    explicit Frm_parayardimi_Lst(QString dugum = QStringLiteral("L13"), QWidget* parent = nullptr)
        : YemekListesiFormu(YemekListesi::ParaYardimi, std::move(dugum), parent)
    {
    }
};

}  // namespace documents
