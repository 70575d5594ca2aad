#pragma once
// The data work of the study-hall seating screen: two panes, each a list of
// the study rooms over the seats of the room chosen in it (row r is seat r);
// the left list starts with the students who have no seat at all. Students
// are typed in, picked, dragged between the panes with the seats below
// shifting, moved up and down, taken out; one of a room is its class
// president.
//
// Each pane remembers the room its seats were loaded from and every seat row
// it read there. A save writes into that room only what the clerk changed:
// the seat or tick of a student loaded there, the seat of a student new to
// the room, the removal of one loaded there; another copy's changes to the
// others stay, and the rows are never left with two students on one seat.

#include "core/KayitPlani.h"
#include "rooms/OdaTablosu.h"

#include <QVariantList>
#include <memory>
#include <vector>

namespace grid { class Grid; }

namespace rooms {

// Columns of a room list.
enum EtutListeSutunu { kElEtiket = 1, kElBina, kElKat, kElOda, kElKapasite, kElAciklama };
// Columns of a seat grid.
enum EtutSutunu { kEsNo = 1, kEsAdi, kEsSoyadi, kEsAciklama, kEsBos, kEsEtutNo, kEsSira, kEsBaskan };
// The panes.
enum EtutBolmesi { kSolBolme = 0, kSagBolme = 1 };

inline const QString kEtutBasligi = QStringLiteral("Etüt Bilgileri");
inline const QString kAtanmayanlar = QStringLiteral("ETÜT ATANMAYAN ÖĞRENCİLER");
inline const QString kAyniEtutMesaji = QStringLiteral("Aynı etüde aynı anda farklı öğrenciler aktarılamaz.");
inline const QString kEtutKaydirmaMesaji =
    QStringLiteral("Öğrencinin taşınacağı etüd sırasından sonraki öğrencileri kaydırma yapılamıyor. "
                   "Öğrenciyi başka yere taşıyınız.");

void EtutListesiniHazirla(grid::Grid& g);
void EtutSiralariniHazirla(grid::Grid& g, bool sag);

class EtutYerleri {
public:
    // `v`: the year file of the archive mode; `dugum`: the node whose write
    // right guards the save and "&Sil".
    EtutYerleri(db::Database v, QString dugum);
    ~EtutYerleri();

    grid::Grid& odaListesi(int bolme) const { return *odalar_[bolme]; }
    grid::Grid& siralar(int bolme) const { return *siralar_[bolme]; }
    int aktifBolme() const { return aktif_; }
    bool degisti() const { return degisti_; }
    // The room-list row whose seats pane `bolme` shows (0: none).
    int gosterilenSatir(int bolme) const { return goster_[bolme].satir; }
    // The left pane shows the students without a seat.
    bool atanmayanlarGosteriliyor() const { return goster_[kSolBolme].atanmayanlar; }
    // Seats of the room shown in pane `bolme` that have no grid row (seat
    // number outside the room or taken twice): kept as stored.
    QString AyriListeMetni(int bolme) const;
    // The description of the room chosen last (the box " Etüt Açıklaması").
    const QString& aciklama() const { return aciklama_; }

    // Opening: both lists, the left pane on the students without a seat,
    // the right one on the first study room (the active pane).
    void Ac();
    void EtutOdalariniGetir();
    // Loads the seats of room-list row `satir` into pane `bolme`.
    void EtutOgrencileriniGetir(int bolme, int satir);
    void AtanmayanlariGetir();
    // A click on a row of a room list: pending changes are offered for
    // saving first ("Hayır" drops those of both panes); false when the save
    // was refused or failed and nothing is loaded.
    bool OdaSec(int bolme, int satir);
    // "Etüt Tanımlama ": both lists and both panes anew (after the same
    // question).
    bool EtutTanimla();

    // A click on the row a pane already shows: that pane becomes the active
    // one and its room's description is shown.
    void BolmeSecildi(int bolme);
    // The user edited a cell of a seat grid.
    void HucreDegisti() { degisti_ = true; }

    // Up and down: the seat row changes place with its neighbour.
    bool Yukari(int bolme, int satir);
    bool Asagi(int bolme, int satir);

    // Enter on column 1 of the left grid, with the screen's messages; true
    // when the row holds the student.
    bool NumaraGir(int bolme, int satir);
    // Fills the row for the student; false (row untouched) when he has no
    // boarding row. Marks the change either way.
    bool OgrenciGetir(int bolme, qint64 no, int satir);
    // F10: the student from the picker into `satir` of pane `bolme`.
    bool SeciciIleEkle(int bolme, qint64 no, int satir);
    // The students the bulk picker hands over ("konaklikNo", "adi",
    // "soyadi" each), into the free seats of pane `bolme` from the top;
    // students already in the left grid and students without a free seat are
    // left out. Returns how many were seated.
    int OgrencileriAl(int bolme, const QVariantList& ogrenciler);
    // The Delete key (and a confirmed "&Sil"): the student of `satir` leaves,
    // the students below move up one seat, each with his tick.
    void Sil(int bolme, int satir);
    // The tick of `satir` was clicked: every other row of the pane is
    // unticked.
    void BaskanTiklandi(int bolme, int satir);
    // A header click on the left grid while it lists the students without a
    // seat: sorts by the column (2: name, surname, number; 3: surname, name,
    // number; otherwise number, name, surname).
    bool Sirala(int sutun);
    // "&Düzeltme": the filled rows of the left grid are copied aside.
    void Duzeltme();

    int BosSiraBul(int bolme, int baslangic) const;
    void SatirlariKaydir(int bolme, int ilk, int son);
    void SatirTasi(int kaynak, int hedef, int kaynakSatir, int hedefSatir);
    enum class Birakma { Tasindi, Yok, AyniEtut, Kaydirilamaz };
    // A drop of row `kaynakSatir` of pane `kaynak` on row `hedefSatir` of
    // pane `hedef` (0 or −1: no row under the pointer), with its warnings.
    Birakma Birak(int kaynak, int kaynakSatir, int hedef, int hedefSatir);

    // "" when the seats may be stored, else the message that refuses them.
    QString KayitKontrol();
    // The refusal of a save while both panes show the same room, with the
    // pane whose choice is to change (the one chosen last).
    QString AyniEtutKayitMesaji() const;
    // Stores what the clerk changed in both panes (write right, checks,
    // one short transaction) and loads them again. A field another copy
    // changed too is asked about through `sor` (empty: nobody to ask, the
    // stored value stays). False with its message when refused; a database
    // error (the file busy, a full disk) propagates, for the screen's save
    // runner to report. The edits stay pending either way.
    bool Kaydet(const core::DegisiklikSorucu& sor = {});
    // The year file the seats are stored in (its name for a busy file's message).
    const db::Database& veritabani() const { return v_; }

private:
    struct Gosterilen {
        int satir = 0;
        bool atanmayanlar = false;
        QString bina, kat, oda;
        std::vector<qint64> yuklenen;   // students the grid shows as read from the room
        std::vector<QString> ayri;      // seats without a grid row
    };
    bool gercekOda(int bolme) const { return goster_[bolme].satir > 0 && !goster_[bolme].atanmayanlar; }
    bool ayniOda() const;
    bool kaydetSor();
    // The room pane `bolme` shows, and the student's seat row in it, as
    // messages name them.
    QString etiket(int bolme) const;
    QString siraAdi(int bolme, qint64 no) const;
    // What a save does to the students of a pane's room.
    struct Yazilan {
        std::vector<qint64> oturtulan;  // given a seat
        std::vector<qint64> siralar;    // the seat each of them is given
        std::vector<qint64> yeni;       // new to the room
        std::vector<qint64> baskan;     // made its class president
    };
    // Before the save, in a read: a seat the save gives that another copy
    // gave to a student this screen did not read; the refusal, or "".
    QString verilmisSira(const Yazilan (&yazilan)[2]);
    // Inside the save's write, after the clerk's rows: throws when a seat it
    // gives breaks the study-hall seat conditions (the room gone or no longer
    // a study room, the seat beyond its seats or shared, one new to a room
    // sitting in another too), or the president it makes has another beside
    // him.
    void yerlesimiDogrula(db::Database& v, const Yazilan (&yazilan)[2]) const;
    void satiriYaz(int bolme, int satir, qint64 no, const QString& adi, const QString& soyadi);

    db::Database v_;
    QString dugum_;
    std::unique_ptr<grid::Grid> odalar_[2], siralar_[2];
    Gosterilen goster_[2];
    // Every seat row each pane read from its room, as it was read.
    core::YuklenenDegerler okunan_[2]{
        {QStringLiteral("EtutOgrencileri"),
         {QStringLiteral("Etud_Bina_No"), QStringLiteral("Etud_Kat_No"), QStringLiteral("Etud_Oda_No"),
          QStringLiteral("Etud_Konaklik_No")}},
        {QStringLiteral("EtutOgrencileri"),
         {QStringLiteral("Etud_Bina_No"), QStringLiteral("Etud_Kat_No"), QStringLiteral("Etud_Oda_No"),
          QStringLiteral("Etud_Konaklik_No")}}};
    int aktif_ = kSagBolme;
    bool degisti_ = false;
    QString aciklama_;
    std::vector<QStringList> yedek_;
};

}  // namespace rooms
