#pragma once
// The three room list layouts: Act_Oda_Lst (plain), Act_Oda_Foto_Lst (small
// photos) and Act_Oda_Foto_Lst2 (large photos). They print the rows of the
// room list screen's grid, one room to a page, under a title that names the
// room, with the list date, building and floor, and three approval blocks.

#include "core/VeriDosyalari.h"
#include "platform/report/Report.h"

#include <functional>

namespace grid { class Grid; }

namespace rooms {

class OdaListesiRaporu : public rpt::Report {
public:
    enum class Tip { Duz, Fotografli, BuyukFotografli };
    using FotografBul = std::function<QString(qint64 konaklikNo)>;

    // `turMetni` is the kind the grid was loaded for ("YATAKHANE" or
    // "ETÜT SALONU"), `listeTarihi` the date as the screen shows it. Without
    // `fotograf` the photo is looked up in the photo folder of the year.
    OdaListesiRaporu(const grid::Grid& g, Tip tip, QString turMetni, QString listeTarihi,
                     FotografBul fotograf = {});

    static QString LayoutAdi(Tip tip);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    bool yatakhane() const;
    QString hucre(int sutun) const;
    void onaylariDoldur();
    const grid::Grid& g_;
    Tip tip_;
    QString tur_, tarih_;
    FotografBul fotograf_;
    core::FotografDizini fotograflar_;  // without `fotograf`: listed once a run
    int satir_ = 0;
    int sira_ = 1;
};

// The capacity list layout Act_Bina_Kapasite over the capacity screen's grid.
class BinaKapasiteRaporu : public rpt::Report {
public:
    explicit BinaKapasiteRaporu(const grid::Grid& g);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    int satir_ = 0;
};

}  // namespace rooms
