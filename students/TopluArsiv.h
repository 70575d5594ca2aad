#pragma once
// The data work of the bulk archive screen: which students it lists, the
// tick-all button's alternation, and the run that sends every ticked student
// from KONAKLIK.MDB to ARSIV.MDB of the year.
//
// The run asks the write right of the screen's node first, then moves the
// students one by one, each in a transaction of its own, as one archive run
// (students/ArsivTasima.h), so the reference rows are copied once. A row
// that cannot move is skipped with its reason and the run goes on.

#include <QString>
#include <QStringList>
#include <QPair>
#include <QVector>
#include <functional>

class QObject;
namespace db { class Database; }

namespace students {

// The range choice of "Sıralama Türü".
enum class TopluAralik { Yok, Adi, Soyadi, OkulNo, KonaklikNo };

struct TopluListeIstegi {
    TopluAralik aralik = TopluAralik::KonaklikNo;
    QString baslangic;  // "Öğr. Başlangıç"
    QString bitis;      // "Öğr. Bitiş"
};

// One row of the list, as the grid shows it.
struct TopluSatir {
    qint64 konaklikNo = 0;
    QString adi;
    QString soyadi;
    QString okulNo;     // "" for Null
    QString arsivNo;    // the number the student gets in the archive
};

// Field names of the two range boxes, for messages.
inline constexpr QStringView kBaslangicAlani = u"Öğr. Başlangıç";
inline constexpr QStringView kBitisAlani = u"Öğr. Bitiş";
// The end box takes a boarding number of 8 digits.
inline constexpr int kBitisUzunlugu = 8;
inline constexpr int kBaslangicUzunlugu = 20;

// Whether the range is on a number column (the boxes then take digits only).
bool SayiAraligi(TopluAralik a);

// "" when the boxes fit the range; otherwise the message naming the box
// that holds something other than digits under a number range.
QString AralikDenetle(const TopluListeIstegi& istek);

// The students having both a general and a boarding row in `v`, within the
// range. A box counts only when it is not empty; names compare under the
// Turkish rules of the database (Ç after C), whole texts. Values are bound.
// Throws on a database failure; call AralikDenetle first.
QVector<TopluSatir> TopluListele(db::Database& v, const TopluListeIstegi& istek);

// The tick-all button: the value its next click writes, and its caption.
class IsaretDugmesi {
public:
    // The value written into every row by this click; the next is switched.
    QString tikla();
    QString deger() const { return deger_; }
    // "Tümü İş&aretli  " while the next click ticks, else " Tümü İş&aretsiz".
    QString baslik() const;

private:
    QString deger_ = QStringLiteral("1");
};

// One ticked row handed to the run: the grid's row and its two numbers as
// the grid shows them.
struct TopluGonderilecek {
    int satir = 0;
    QString konaklikNo;   // column "Öğrenci Konaklik No"
    QString arsivNo;      // column "Arşiv Konaklik No"
    QString adiSoyadi;    // for the list of skipped rows
};

struct TopluAtlanan {
    int satir = 0;
    QString konaklikNo;
    QString adiSoyadi;
    QString neden;
};

struct TopluSonuc {
    bool calisti = false;  // false: refused before anything was done (right, mode, date)
    QString ret;           // the refusal's message when one was not shown already
    int isaretli = 0;
    int tasinan = 0;
    QVector<TopluAtlanan> atlanan;
    QStringList notlar;    // remarks on rows that moved (a photo left behind)
    // The rows that moved: the boarding number in the year file and in the archive.
    QVector<QPair<qint64, qint64>> tasinanNumaralar;
};

struct TopluCalistirma {
    QString dugum = QStringLiteral("O11");   // the node whose write right the run needs
    QString ayrilmaTarihi;                   // the masked text, "__.__.____" when blank
    QString ayrilmaNedeni;
    QString baslik;                          // caption of the error boxes
    // Called before each row (done, total); may repaint a progress bar.
    std::function<void(int, int)> ilerleme;
    QObject* sahip = nullptr;
};

// The message of a run that moved every ticked row.
QString TamamlandiMetni();

// The question asked before a run: the students leave the year file, so it
// names how many go.
QString ArsiveGonderSorusu(int sayi);
// Said instead of a run when no student is ticked.
QString IsaretliOgrenciYokMetni();

// The run over the ticked rows, in the order given. Only from the year file
// (not in archive mode). Shows the per-row messages (the number the archive
// holds; a failure box titled `baslik`); the closing message is the caller's
// (SonucMetni).
TopluSonuc TopluArsiveGonder(const QVector<TopluGonderilecek>& satirlar, const TopluCalistirma& c);

// The closing message: the completion text when every ticked row moved,
// else the counts and every skipped row with its reason.
QString SonucMetni(const TopluSonuc& s);

}  // namespace students
