#pragma once
// The student form's state apart from its widgets: whether the record on the
// screen holds edits not yet saved (the change mark, shown as the enabled
// save button) and which stored student it is (the current student), plus
// the checks of the save command and the small text rules of its boxes.
//
// Values the form sets itself (a load, a show, a clearing, a save putting
// back what it stored) never mark the record changed; only the user's edits
// do. The current student is the number whose rows were last shown or
// stored; commands that act on a stored student (delete, archive, rename,
// transfer, photo removal and capture) act only while the boarding-number
// box still holds that number.

#include "platform/db/Database.h"
#include "students/OgrenciKaydi.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace students {

class FormDurumu {
public:
    // The form has loaded: no student, nothing changed.
    void yuklendi();
    // A show of `no` ended; `bulundu` says whether the number has rows.
    void gosterildi(qint64 no, bool bulundu);
    // A save of `no` succeeded: the student is stored and unchanged.
    void kaydedildi(qint64 no);
    // The form was cleared (a new record, a delete): no student, unchanged.
    void temizlendi();
    // The user typed into the boarding-number box: the student on the form
    // is no longer the one loaded, and the mark is cleared.
    void numaraDegisti();
    // A user edit: marks the record changed, unless the form is setting its
    // controls itself.
    void duzenlendi();

    bool degisti() const { return degisti_; }
    // The number loaded (0: none).
    qint64 yukluNo() const { return yukluNo_; }
    // The current student: the number loaded while `kutu` (the text of the
    // boarding-number box) still reads as that number; 0 otherwise.
    qint64 gecerliNo(const QString& kutu) const;

    // While one of these lives the form is setting its own controls.
    class KodKoyuyor {
    public:
        explicit KodKoyuyor(FormDurumu& d) : d_(d) { ++d_.kod_; }
        ~KodKoyuyor() { --d_.kod_; }
        KodKoyuyor(const KodKoyuyor&) = delete;
        KodKoyuyor& operator=(const KodKoyuyor&) = delete;

    private:
        FormDurumu& d_;
    };
    bool kodKoyuyor() const { return kod_ > 0; }

private:
    bool degisti_ = false;
    qint64 yukluNo_ = 0;
    int kod_ = 0;
};

// The boarding and school number boxes take a whole number of digits only
// (no sign, no point, nothing rounded); an empty box is no number.
bool NumaraKutusuOku(const QString& metin, qint64& no);

// The date boxes of the form with the field name a message gives them.
std::vector<std::pair<QString, QString>> TarihKutulari();
// The refusal of a date box whose text is no real date, naming the box.
QString TarihAlaniMesaji(const QString& kutu);

// The checks of the save command after the write right, in order; the
// message of the first that fails, "" when the record may be handed to the
// save. Besides the numbers, name, class and school, every date box must be
// empty or hold a real date (in archive mode also the leaving date).
// `kutu`, when given, gets the name of the control the message concerns
// (the box the form puts the focus on), "" when there is none.
QString KayitKomutuDenetle(const OgrenciKaydi& kayit, bool arsivModu, QString* kutu = nullptr);

// The rewrite of a typed date: a text of 1 to 9 characters (blanks at both
// ends not counted) is cut after its second and fourth character and the
// parts joined with `ayirici`; anything else comes back unchanged.
QString TarihGirisiDuzelt(const QString& metin, QChar ayirici = QLatin1Char('.'));

// Whose home address " Öğrenciden Adres Kopya" fills.
enum class AdresKisi { Anne, Baba, Veli };
// Copies the student's address lines, post code, district and city, and
// phone to the person's home address; every target is overwritten.
void AdresKopyala(OgrenciKaydi& kayit, AdresKisi kisi);

// The school list with each school's number as its item number, in the
// table's order; nothing selected.
void OkulListesiDoldur(OgrenciKaydi& kayit, db::Database& v);
// A pick in the school list: item `konum` is selected, its number goes into
// "txtOgr_Okul_No" and the school's departments and fields are listed. The
// school is taken by its number, never by its name.
void OkulSecildi(db::Database& v, OgrenciKaydi& kayit, int konum);

// After a show: the school list selects the item carrying the stored school
// number `okulNo` (the show finds the school by its name, which two schools
// may share), with that school's departments and fields and the stored ones
// chosen. The shown copy follows, as this is still what the show left.
// Nothing happens for 0 or a number the list does not hold.
void OkulNumarasiylaGoster(db::Database& v, OgrenciKaydi& kayit, qint64 okulNo);

}  // namespace students
