#pragma once
// The data work of the dormitory placement screen: the room list with its
// counts and colour bands, the beds of the room shown (one row per bed, the
// row number is the bed and the locker of each student a save places), the
// look-up that fills a bed row, taking students out, and the save.
//
// The two lists are grids without a window; the screen shows them as they
// are. One room is "shown" at a time: its beds fill the bed grid and every
// save goes to it, whatever row of the room list is current.

#include "core/KayitPlani.h"
#include "rooms/KapasiteListesi.h"
#include "rooms/OdaTablosu.h"

#include <memory>
#include <vector>

namespace grid { class Grid; }

namespace rooms {

// Columns of the room list.
enum OdaListesiSutunu { kOlBina = 1, kOlKat, kOlOda, kOlKapasite, kOlDolu, kOlBos, kOlAciklama };
// Columns of the bed grid.
enum YatakSutunu {
    kYsNo = 1, kYsAdi, kYsSoyadi, kYsAciklama, kYsBos, kYsBina, kYsKat, kYsOda, kYsYatak, kYsSinif, kYsOkulNo,
    kYsBos2, kYsYatak2
};

inline const QString kOdaYerleriBasligi = QStringLiteral("Odalardaki Öğrencilerin Belirlenmesi");
inline const QString kYerlerKaydetSorusu = QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?");
inline const QString kOgrenciKayitliDegil = QStringLiteral("Bu numarada bir öğrenci kayıtlı değil.");

// "Bu Numara 3. satırda listeye eklenmiş."
QString ListedeVarMesaji(int satir);

void OdaListesiniHazirla(grid::Grid& g);
void YatakGridiniHazirla(grid::Grid& g);

class OdaYerleri {
public:
    // `dugum`: the menu node whose write right guards the saves.
    OdaYerleri(db::Database v, QString dugum);
    ~OdaYerleri();

    grid::Grid& odaListesi() const { return *odalar_; }
    grid::Grid& yataklar() const { return *yataklar_; }

    // The room whose beds are shown (0: none).
    int gosterilenSatir() const { return gosterilen_; }
    const QString& bina() const { return bina_; }
    const QString& kat() const { return kat_; }
    const QString& oda() const { return oda_; }
    // Students of the room shown whose bed is empty, 0, not a number, above
    // the capacity or held by another student: not in the bed grid, kept as
    // stored by a save.
    const std::vector<OgrenciYeri>& ayriListe() const { return ayri_; }
    QString AyriListeMetni() const;
    // The numbers taken out since the load; the save un-places them.
    const std::vector<qint64>& silinenler() const { return silinen_; }
    bool degisti() const { return degisti_; }
    bool alternatifYatak() const { return alternatif_; }
    // The student bed row `satir` was filled with (0: none).
    qint64 yataktaki(int satir) const
    {
        return satir >= 1 && size_t(satir) <= tutulan_.size() ? tutulan_[size_t(satir - 1)] : 0;
    }

    // Fills the room list anew (rebuild) or recounts it (keeps the rows), then
    // loads the beds of the room shown, or of row 1 when that room is gone.
    enum class Mod { Yeniden = 0, Say = 1 };
    void KapasiteGoster(Mod mod);
    // Loads the beds of room-list row `satir`; true when a stored student of
    // the room was read.
    bool SpredeGetir(int satir);
    // Another room is to be shown: pending changes are offered for saving
    // first ("Evet" saves into the room shown, "Hayır" drops them). False
    // when the room shown stays (the save was refused or failed).
    bool OdaSec(int satir);

    // Fills bed row `satir` for the student `no` (names, class, school
    // number, notes, stored beds). A typed number (`elle`) is first tested
    // against a student the load listed apart in that bed, who takes the row
    // in its place unless the grid already places him (a bed another copy
    // gives meanwhile is the save's to find). True when the student was found.
    bool OgrenciGetir(qint64& no, int satir, bool elle);
    // The other row whose number equals the number in column 1 of `satir`
    // (0: none).
    int SprControl(int satir) const;
    int FindInSprdeKacTane(const QString& metin, int sutun, int atla) const;

    // Enter on column 1 of `satir`: the typed number, checked and looked up,
    // with the screen's messages. True when the row now holds the student.
    bool NumaraGir(int satir);
    // A student from the picker into `satir` (`f10`: the key in the grid,
    // else the button); with its messages. True when added.
    bool SeciciIleEkle(qint64 no, int satir, bool f10);
    // Column 1 of `satir` was edited: a student the row held leaves the room
    // (the save un-places him unless he stands in a row again).
    void NumaraDegisti(int satir);
    // The Delete key: the student of `satir` is taken out and the rows below
    // move up one bed.
    void Sil(int satir);
    // "&Düzeltme": the filled rows are copied aside.
    void Duzeltme();
    const std::vector<QStringList>& duzeltmeKopyasi() const { return yedek_; }

    // Checks the rows before a save: "" or the message that refuses it.
    QString KayitKontrol();
    // Saves the bed grid into the room shown, after the write right and the
    // checks: of each student only what the clerk changed of his placement
    // since he came into the grid (a move another copy made of a student the
    // clerk left alone stays; one of a student he placed too is asked about
    // through `sor`; empty: nobody to ask, his stored place stays), in one short
    // transaction; then recounts and loads the room again. Each student it
    // places (moved from another room or bed, or new to the room) takes his
    // row as bed and locker; one left in his bed keeps his locker (one
    // without gets the bed's). Every place it stores meets the placing
    // conditions inside the write (YerlesimKosulu). False (with its message)
    // when refused or failed, when a student of the grid is no longer
    // stored, or when the placing conditions refuse a place it stores (the
    // room, bed or locker named, and why): nothing is written or reloaded
    // and the edits stay pending.
    bool YerleriKaydet(const core::DegisiklikSorucu& sor = {});

private:
    void satiriBosalt(int satir, int ilkSutun);
    void cikar(qint64 no);
    std::vector<KapasiteSatiri> yatakhaneler();

    db::Database v_;
    QString dugum_;
    std::unique_ptr<grid::Grid> odalar_, yataklar_;
    int gosterilen_ = 0;
    QString bina_, kat_, oda_;
    std::vector<OgrenciYeri> ayri_;
    std::vector<qint64> silinen_;
    std::vector<qint64> tutulan_;   // per bed row: the student it was filled with
    core::YuklenenDegerler yerler_{QStringLiteral("OgrenciKonaklik"), {QStringLiteral("A_Ogr_Konaklik_No")}};
    std::vector<QStringList> yedek_;
    bool degisti_ = false;
    bool alternatif_ = false;
};

}  // namespace rooms
