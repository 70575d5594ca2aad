#pragma once
// One duty of the roster: the school-year date check, the save of one duty
// (a change of the row with the same date, kind, slot and holder, otherwise a
// new row) and the delete of the duty loaded into the entry fields. The
// screens hand in what their fields show; every refusal is one message box
// (through the Prompter seam) and tells the screen where to put the focus.
//
// Every save path of a screen (its save button, its closing question, its
// row-click question) runs the same checks, the date check first; a date box
// left empty is refused, never taken as today. The holder is looked up again
// at save and an unknown number is refused. Hours and numbers are whole
// numbers typed with digits only; the readers below are the ones the other
// duty screens use for the same fields.
//
// The save and the delete work on the file they are given: the screens pass
// KONAKLIK.MDB of the current year, whatever the archive mode.

#include "core/KayitPlani.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

class QObject;

namespace duty {

// The holder kinds of the kind list and their letters in GR_Turu.
inline constexpr QStringView kOgrenciMetni = u"Öğrenci";
inline constexpr QStringView kGorevliMetni = u"Görevli";
inline constexpr QStringView kOgrenciHarfi = u"O";
inline constexpr QStringView kGorevliHarfi = u"G";
// "O" when the kind text, trimmed, is "Öğrenci"; "G" for any other text.
QString TurHarfi(const QString& turMetni);

// The staff kinds (GR_GorevliTuru): the list's items by index.
inline constexpr QStringView kBelletmenMetni = u"BELLETMEN ÖĞRETMEN";
inline constexpr QStringView kNobetciOgretmenMetni = u"NÖBETÇİ ÖĞRETMEN";

// The texts of the checks.
inline constexpr QStringView kDikkatBasligi = u"Dikkat !";
inline constexpr QStringView kYanlisTarihMetni = u"Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.";
inline constexpr QStringView kYanlisTarihBasligi = u"Yanlış Tarih";
inline constexpr QStringView kYilAyniDegilMetni = u"Eğitim Yilı ile Nöbet Tarihinin Kaydedileceği Yıl Aynı Değil";
inline constexpr QStringView kNobetSeciniz = u"Lütfen Nöbet Yer ve Numarasını seçiniz.";
// The same, when there is nothing to choose from: what must be defined
// first, and where.
QString NobetTanimsizMetni();
inline constexpr QStringView kNobetciSeciniz = u"Lütfen Nöbetçi adını seçiniz.";
inline constexpr QStringView kGorevliTipiSeciniz = u"Lütfen görevli tipini seçiniz.";
inline constexpr QStringView kSaatHatasi =
    u"\" Kaç Saat\" alanına 0 ile 255 arasında bir tam sayı giriniz (yalnız rakam).";
inline constexpr QStringView kNobetciNoHatasi =
    u"\" Nöbetçi Numarası\" alanına yalnız rakamlardan oluşan bir numara giriniz.";
inline constexpr QStringView kSilinecekNobetYok =
    u"Silmek istediğiniz nöbeti önce aşağıdaki listeden seçiniz.";

// A refusal: the message box to show.
struct Ret {
    QString metin;
    QString baslik;
    int stil = 0;
};

// The month message of the date check, naming both years.
QString AyAraligiMetni(const QString& ogretimYili);

// The date check of the save, without a window: nothing when `metin`
// ("dd.mm.yyyy") is a date of the school year `ogretimYili` ("yyyy-yyyy"),
// otherwise the refusal, in the order: not a date (an empty mask included),
// a year of neither half, a month of the wrong half.
std::optional<Ret> TarihReddi(const QString& metin, const QString& ogretimYili);
// The same for the current school year, showing the refusal; true when the
// date may be saved.
bool tarihkontrol(const QString& metin, QObject* sahip = nullptr);

// Readers of the typed fields. Hours: a whole number 0 to 255, digits only,
// an empty box being 0 ("8 saat", "7,5", "256" and "-1" are refused).
std::optional<int> NobetSaatiOku(const QString& metin);
// A holder (or slot) number: digits only, 1 to the largest 32-bit number.
std::optional<qint32> NobetciNoOku(const QString& metin);

// First name, a blank and surname of the holder of a kind in `yil`: a staff
// member for "G", a boarding student for "O"; "" when there is none.
QString NobetciAdi(db::Database& yil, const QString& turHarfi, qint64 no);
// The message for a holder number of the kind that names nobody.
QString KayitsizNobetciMetni(const QString& turHarfi, qint64 no);

// What the entry fields show.
struct NobetGirisi {
    QString tarih;             // the date box, "dd.mm.yyyy" or empty
    QString tur;               // the kind list: "Öğrenci" or "Görevli"
    QString nobetNo;           // the slot list's text ("" without a choice)
    QString nobetciNo;         // the holder number box
    QString nobetciAdi;        // the holder name box
    int gorevliTipi = -1;      // index of the staff kind list, -1 without a choice
    QString saat;              // the hours box
    bool nobetYok = false;     // the slot list is empty: no duty place and time is defined
};

// Where a refusal sends the focus.
enum class NobetOdak { Yok, Tarih, NobetSec, NobetciNo, GorevliTipi, Saat };

struct NobetSonucu {
    bool tamam = false;        // the duty was stored (save) / the delete ran
    NobetOdak odak = NobetOdak::Yok;
    int silinen = 0;           // rows the delete removed
};

// The key of one stored duty.
struct NobetAnahtari {
    QDate tarih;
    QString tur;               // "G" or "O"
    qint64 nobetNo = 0;
    qint64 no = 0;
    bool operator==(const NobetAnahtari&) const = default;
};

// The memory of the duties a screen listed (Nobet by date, kind, slot and
// holder), for its save.
core::YuklenenDegerler NobetHafizasi();

// The save of one duty into `yil`, every check in order: the date check,
// the slot, the holder's name, the staff kind (staff only), the hours, the
// holder number and the holder looked up again, the write right of `dugum`,
// then the holiday question. A duty the screen listed (in `yuklenen`) gets
// the staff kind and hours the clerk changed: what another copy changed too
// is asked about through `sor` ("Hayır", or no asker, keeps it), a duty it
// deleted is not added back. Any other key adds a row; a duty of that key
// another copy stored is asked about, never written over unasked. The two
// time-span columns are left as they are. A refusal is shown.
NobetSonucu NobetKaydet(db::Database& yil, const NobetGirisi& g, const QString& dugum, QObject* sahip = nullptr,
                        core::YuklenenDegerler* yuklenen = nullptr, const core::DegisiklikSorucu& sor = {});

// The delete of the duty loaded into the fields: `yuklu` is the holder number
// the screen loaded last (a roster row or the holder list), nothing when none
// was loaded. The duty deleted is the one of the fields' date, kind and slot
// and that holder, and only while the number box still shows that holder;
// otherwise nothing is deleted. No date range and no holiday question; the
// write right of `dugum` is checked. A key that matches no row removes
// nothing and says nothing.
NobetSonucu NobetSil(db::Database& yil, const NobetGirisi& g, std::optional<qint64> yuklu, const QString& dugum,
                     QObject* sahip = nullptr);

}  // namespace duty
