#pragma once
// The register of teachers and other staff (Gorevli): one person by number,
// stepping through the register in number order, the save (update when the
// number is stored, insert otherwise), the delete with the person's staff
// duties, the person's duty list, the picker's list and the quick entry's
// save of new people. Every function works on the handle it is given (the
// screens give KONAKLIK.MDB, whatever the archive mode).

#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace duty {

// A Gorevli row as the staff screen's boxes hold it. The address is the
// stored 90-character text (three lines of 30).
struct GorevliKaydi {
    qint64 sicilNo = 0;
    QString adi, soyadi, gorevi;
    qint64 gorevYeri = 0;  // GY_No; 0 when missing
    QString adres;
    QString il, ilce, evTel, cepTel, email;
};

// The longest staff number the boxes and the grid take.
constexpr int kSicilNoUzunlugu = 8;
// Length of one address line; the stored address is three of them.
constexpr int kAdresSatiri = 30;

// A typed staff number: digits only, at most 8, blanks around ignored;
// nothing for an empty or other text.
std::optional<qint64> SicilNoOku(const QString& metin);

// The three lines joined, each padded with blanks to 30 characters.
QString AdresBirlestir(const QString& satir1, const QString& satir2, const QString& satir3);
// The three lines of the stored address, each padded to 30: characters
// 1-30, 31-60 and 61-90 of the form's text, blanks kept; an address stored
// whole broken at its words (core::AdresSatirlari). A missing (Null or
// short) address gives blank-padded lines.
QStringList AdresBol(const QString& adres);

// How a person is looked for.
enum class GorevliGezinti {
    Numara,     // the number in the box; an empty box: the first person
    Baslangic,  // the lowest number
    Bitis,      // the highest number
    Onceki,     // the highest number below the box (empty box: the first)
    Sonraki,    // the lowest number above the box (empty box: the first)
};

// The person the step leads to, or nothing (an unknown number, or no person
// beyond the box in that direction). `kutu` is the number box's text; a box
// that holds no number counts as empty.
// The staff duties (GR_Turu 'G') of the person shown, as the screen loaded
// them with him, each row with its identity: the duties his deletion
// removes. A duty another copy gives him later is not among them.
struct YuklenenNobetler {
    core::YuklenenDegerler degerler;
    QList<db::Params> anahtarlar;   // their keys, in the order read
    std::optional<qint64> sicilNo;  // whose they are; nothing: none loaded
    YuklenenNobetler();
    void temizle();
};

// With `yuklenen`, the row shown is remembered there for the save (and
// nothing when there is none), with its identity; with `nobetler`, his
// staff duties, read with him in one read.
std::optional<GorevliKaydi> GorevliBul(db::Database& v, GorevliGezinti gezinti, const QString& kutu,
                                       core::YuklenenDegerler* yuklenen = nullptr,
                                       YuklenenNobetler* nobetler = nullptr);
std::optional<GorevliKaydi> GorevliOku(db::Database& v, qint64 sicilNo, core::YuklenenDegerler* yuklenen = nullptr,
                                       YuklenenNobetler* nobetler = nullptr);
core::YuklenenDegerler YuklenenGorevli();

// One staff duty of a person for the staff screen's list: the duties whose
// slot and place exist, by date.
struct GorevliNobeti {
    QDate tarih;
    QString yerAdi;
};
QList<GorevliNobeti> GorevliNobetleri(db::Database& v, qint64 sicilNo);

// True when a duty place of that number is stored.
bool GorevYeriVar(db::Database& v, qint64 gorevYeriNo);

// The refusals of the save, in the program's texts.
inline constexpr QStringView kNumaraHataliMetni =
    u" Girmiş olduğunuz görevli numarası hatalıdır. Sayısal değer giriniz.";
inline constexpr QStringView kYerKayitliDegilMetni =
    u" Kaydetmek istediğiniz görevlinin görevli olduğu yer kayıtlı değil.  \r\n"
    u" Görevlinin Gorev Yeri Bilgisini kayıtlı olan görev yerlerinden seçiniz.\r\n"
    u" Geçersiz İşlem!";

// Stores the person: the row of the number is changed, or added when the
// number is not stored. Refused (nothing written, tur Reddedildi) when the
// duty place is not stored. The address is written as given (the caller
// joins the lines). With the rows the screen loaded, the person of a loaded
// number is edited: only the fields changed since are written, after a
// question (through `sor`, no transaction open) about any another copy
// stored meanwhile; a person deleted meanwhile is never added back. A number
// the screen did not load is a new person: added, never written over one
// another copy stored meanwhile. Without `yuklenen` the stored row decides.
struct GorevliYazimSonucu {
    core::KayitBildirimi bildirim;  // what the screen tells (common::Bildir)
    // Fields kept as stored on "Hayır": the screen then shows the stored values.
    int hayirIleKalan = 0;
};
GorevliYazimSonucu GorevliYaz(db::Database& v, const GorevliKaydi& kayit, core::YuklenenDegerler* yuklenen = nullptr,
                              const core::DegisiklikSorucu& sor = {});

// Deletes the person and his staff duties (GR_Turu 'G') the screen loaded
// with him (`nobetler`; without them, those stored now), in one
// transaction of the save plan; a student's duty under the same number
// stays. With the row the screen loaded (`yuklenen`; without it, the row as
// stored now), a person or duty another copy changed since is asked about
// first through `sor`, no transaction open ("Hayır" keeps him and his
// duties: not done, nothing told); one another copy deleted already is
// told, not deleted again (done), and one deleted and registered again
// under the number is told and kept (refused). A staff duty of his the
// screen did not load (another copy gave it since) is never deleted: the
// deletion is then refused whole (tur KosulBozuk), checked before the
// question and again inside the write, so that no duty is left without its
// person. A number nobody has deletes nothing, and tells nothing.
struct GorevliSilmeSonucu {
    // What the screen tells: the person and how many staff duties went with
    // him, or why nothing was deleted.
    core::KayitBildirimi bildirim;
    int nobet = 0;      // staff duties removed with the person
};
GorevliSilmeSonucu GorevliSil(db::Database& v, qint64 sicilNo, core::YuklenenDegerler* yuklenen = nullptr,
                              const core::DegisiklikSorucu& sor = {}, YuklenenNobetler* nobetler = nullptr);

// The staff picker's list: number, first name and surname, by number.
struct GorevliKisisi {
    qint64 sicilNo = 0;
    QString adi, soyadi;
};
QList<GorevliKisisi> GorevliKisileri(db::Database& v);

// --- The quick entry of new staff.

// One grid row as typed. `gorevYeri` is the place chosen from the list
// (nothing when the cell is empty or names no place).
struct HizliGorevliSatiri {
    QString sicilNo;
    QString adi, soyadi, gorevi;
    std::optional<qint64> gorevYeri;
    QString evTel, cepTel;
};

struct HizliKayitSonucu {
    int eklenen = 0;         // people added
    QList<int> atlanan;      // indexes of rows whose number was stored already (or twice)
    QList<int> reddedilen;   // indexes of rows whose number is no whole number: nothing written
};

// True when a person with that number is stored.
bool GorevliVar(db::Database& v, qint64 sicilNo);

// Adds every row whose number is a new whole number, in one transaction.
// Empty numbers are passed over; a number already stored, or met again
// further down, is passed over without a word; a number that is no whole
// number is refused. New rows get the address " " and empty province,
// district and e-mail.
HizliKayitSonucu HizliGorevliKaydet(db::Database& v, const QList<HizliGorevliSatiri>& satirlar);

}  // namespace duty
