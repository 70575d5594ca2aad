#pragma once
// The data side of the study-hall attendance entry: the kinds of a kind cell,
// the grids of the two ways of entry (by student: one period; by period: the
// year's first five periods side by side), the student check of a typed
// number, the load of a date (and period) and its save.
//
// A load remembers what it was made for (the date, the way of entry, the
// periods it shows, with their times) and each stored slot (student, period)
// it read. The save works under exactly those, whatever the screen shows as
// chosen since, after the write right of the node was checked, slot by slot:
// a slot the clerk left as loaded is not written (another copy's change to it
// stays); a slot he changed is written with only what he changed, a change
// another copy made to the same slot asked about first; a slot he emptied is
// deleted; a slot he filled is added, or asked about when another copy filled
// it meanwhile. A loaded slot another copy deleted is not added back: the
// clerk is told which. Rows of periods the grid does not show, of students
// the grid does not hold, and of students no longer in the file are never
// touched.
//
// The screen always works on KONAKLIK.MDB of the year, whatever the archive
// mode; the grids are plain grid models, so all of this runs without a window.

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace grid { class Grid; }

namespace attendance {

// The nine items of a kind cell: a blank item, then "YOK" … "DERSHANE".
QStringList EtutTuruOgeleri();
// The stored letter of an item: "" for the blank item (no row is stored),
// " " when no item was chosen at all (the row is stored with a blank kind),
// else Y, I, R, H, S, G, N or D.
QString EtutTuruHarfi(int pozisyon);
// The item of a stored letter; -1 for a letter that is no kind (a blank one
// included).
int EtutTuruPozisyonu(const QString& harf);

// Columns of the by-student grid SprEtutDevamsizlik.
enum EtutOgrenciSutunu { kEoNo = 1, kEoSinif, kEoAdi, kEoSoyadi, kEoOda, kEoTur, kEoAciklama };
// Columns of the by-period grid SprEtudDevamEtutBaz: 5..9 the kinds of
// periods 1..5, then the note.
enum EtutBazSutunu { kEbNo = 1, kEbSinif, kEbAdi, kEbSoyadi, kEbEtut1, kEbAciklama = kEbEtut1 + 5 };
// The periods the by-period grid has room for.
constexpr int kEtutSutunSayisi = 5;
// TXTACIKLAMA holds 50 characters, one of them the leading blank.
constexpr int kAciklamaUzunlugu = 49;
// Boarding numbers have at most 8 digits.
constexpr int kNoUzunlugu = 8;

// Headings, kinds and lengths of the two grids (no rows).
void OgrenciGridiniHazirla(grid::Grid& g);
// `basliklar`: the titles of the periods shown (at most five); the columns of
// periods the year does not have are hidden.
void EtutGridiniHazirla(grid::Grid& g, const QStringList& basliklar);

// A study period of the year: its number is its position in the year's list
// (1 for the first), as stored in LNGETUTNO.
struct EtutDonemi {
    int no = 0;
    QString baslik;
    QString saat;
};
// The periods of a school year from the settings file, in the order of their
// numbers; empty when the year has none.
QList<EtutDonemi> EtutDonemleriniOku(db::Database& sabit, const QString& ogretimYili);
// What the clerk is told when the year's periods cannot be told apart (none
// defined, or one with a time and no name, which the period list would show
// as a blank line, named by its number): that they are to be named first,
// and where. Empty when every period held has a name; a row with neither a
// name nor a time is no period held.
QString AdsizEtutUyarisi(const QList<EtutDonemi>& donemler);
// Kayıt with no student on the screen and nothing changed since the load.
inline const QString kKaydedilecekDegisiklikYok = QStringLiteral("Kaydedilecek bir değişiklik yok.");

class EtutDevamsizlikGirisi {
public:
    // `dosya`: the year file the screen reads (KONAKLIK.MDB); `dugum`: the
    // menu node whose write right guards the save.
    EtutDevamsizlikGirisi(db::Database dosya, QString dugum, QList<EtutDonemi> donemler);

    const QList<EtutDonemi>& donemler() const { return donemler_; }
    // The periods of the by-period grid: the first five.
    QList<EtutDonemi> gosterilenDonemler() const { return donemler_.mid(0, kEtutSutunSayisi); }
    bool fazlaDonemVar() const { return donemler_.size() > kEtutSutunSayisi; }

    // The student of a number: class, names, and the home-leave banner.
    struct Ogrenci {
        bool var = false;
        QString sinif, adi, soyadi;
        QString evci;
    };
    Ogrenci OgrenciOku(qint64 no);

    // The check of the number in column 1 of `satir` (Enter there): a number
    // another row holds and a number without a student are refused with
    // their message and the number cell is emptied; otherwise the class and
    // the names are written. The banner comes back in both cases.
    struct Kontrol {
        bool kabul = false;
        QString mesaj;
        QString evci;
    };
    Kontrol OgrenciKontrolEt(grid::Grid& g, int satir);

    // Loads the stored rows of a date ("dd.mm.yyyy") into the grid (emptied
    // first). By student: the rows of period `etutNo`, one grid row each, or
    // one empty row when there are none. By period: one row per student with
    // the kinds of the periods shown and the note of the student's last row,
    // then one empty row. Returns the numbers of stored rows whose student is
    // no longer in the file (not put into the grid).
    QList<qint64> OgrenciBazliYukle(grid::Grid& g, const QString& tarih, int etutNo);
    QList<qint64> EtutBazliYukle(grid::Grid& g, const QString& tarih);
    // Forgets the load: nothing can be saved until the next one.
    void bosalt();

    bool yuklu() const { return !yukluTarih_.isEmpty(); }
    QString yukluTarih() const;  // "dd.mm.yyyy"; "" when nothing is loaded
    bool ogrenciBazli() const { return ogrenciBazli_; }
    int yukluEtut() const { return yukluEtut_; }  // by student: the period loaded

    // The warning of a save whose date box holds no valid date (the screen
    // shows it).
    static core::KayitBildirimi TarihGecersizUyarisi();

    // Stores the clerk's changes to the slots of the loaded date and periods
    // (see the top of this file); `sor` (the screen's question box) asks
    // about a slot another copy changed too. What to tell the clerk comes
    // back for the screen to show: refused (nothing changed, the grid as it
    // was) when nothing was loaded, without the write right, or on a
    // failure; saved, naming the slots passed over, if any.
    core::KayitBildirimi Kaydet(const grid::Grid& g, const core::DegisiklikSorucu& sor);
    // The last save kept values another copy stored on "Hayır": the grid
    // still shows the clerk's, which are not stored.
    bool sonKayittaKalanVar() const { return sonKayittaKalan_; }

    QString dosyaAdi() const;

private:
    struct Yazilacak {
        qint64 no;
        int etut;
        QString tur, aciklama;
        qint64 oda;
        bool notDegisti;    // the clerk changed the note shown at the load
    };
    QList<Yazilacak> yazilacaklar(const grid::Grid& g) const;
    static db::Params anahtar(const QString& tarih, int etut, qint64 no) { return {tarih, etut, no}; }
    void slotuHatirla(const db::Recordset& rs, int etut, qint64 no);
    QString saat(int etutNo) const;
    QString baslik(int etutNo) const;   // the period as a message names it
    void satiriDoldur(grid::Grid& g, int satir, qint64 no, const Ogrenci& o) const;
    // A loaded row of a student: appended and filled, or (no such student)
    // the number noted and false.
    bool satirEkle(grid::Grid& g, qint64 no, QList<qint64>& bilinmeyen);

    db::Database dosya_;
    QString dugum_;
    QList<EtutDonemi> donemler_;
    QString yukluTarih_;  // stored form "yyyymmdd"
    bool ogrenciBazli_ = true;
    int yukluEtut_ = 0;
    bool sonKayittaKalan_ = false;
    // The slots loaded (student, period), in the order read, and their
    // stored values.
    QList<QPair<qint64, int>> slotlar_;
    core::YuklenenDegerler yuklenen_;
    // The slots whose values yuklenen_ holds (those of slotlar_, and one a
    // save kept on "Hayır" after the clerk emptied it): a row's slot is told
    // loaded without looking its key up.
    QSet<QPair<qint64, int>> yukluSlotKumesi_;
    // By period: the note each student's row showed at the load.
    QHash<qint64, QString> notlar_;
};

}  // namespace attendance
