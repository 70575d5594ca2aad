/*
 * Brings students from a school program's year folder into the dormitory's year file in two
 * stages. AdaylariListele reads the source into grid rows (AdaySatiri) that can then be edited;
 * the message functions and OdalaraDagit work on those rows and the year file, without the source.
 * OgrencileriAktar stores the ticked rows and reads the source a second time for the columns the
 * rows do not carry. Both stages read the source through a private copy and decipher it record by
 * record. Row numbers passed in and out count from 1. Whether a boarding number is free is asked
 * of students::NumaraKurali in listing, warning and storing alike.
 */
#include "import/OgrenciAktarim.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "import/cozucu/AlanCozucu.h"
#include "import/cozucu/KorumaliAlanlar.h"
#include "platform/sys/PathResolver.h"
#include "platform/text/TurkishText.h"
#include "rooms/OdaTablosu.h"
#include "students/BosYerler.h"
#include "students/NumaraKurali.h"
#include "students/OgrenciFotografi.h"
#include "students/OgrenciServisi.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace aktarim {

namespace {

// School type given to a Sadeli source; a Vesma source gets "Lise". okulNo stores it when it has
// to add the school.
const QString kIlkogretimTuru = QStringLiteral("İlköğretim");

// A column the table lacks reads as an empty text instead of raising an error, so callers can ask
// for it without knowing the file's exact layout.
QString metin(const db::Recordset& rs, const QString& kolon)
{
    return rs.hasField(kolon) ? core::Metin(rs.fields(kolon).value()) : QString();
}

// Names a student in messages. The three-argument arg() fills all places in one pass, so a "%2"
// inside a name is not taken for a place.
QString satirAdi(const AdaySatiri& s)
{
    return QStringLiteral("%1 %2 %3").arg(s.ogrNo.trimmed(), s.adi.trimmed(), s.soyadi.trimmed());
}

// The school program's files (its settings and its students) are only
// read: an opening would bring a file of an older layout to this build's,
// in the file. Each is read from a private copy taken through a read-only
// handle of its own; the decipher works in a record's edit buffer, which
// needs the copy's writable handle.
class KaynakKopyasi {
public:
    // False covers both a temporary directory that could not be made and any database error on the
    // way; callers need no try block of their own for the opening.
    bool ac(const QString& kaynak)
    {
        if (!dizin_.isValid()) return false;
        try {
            const QString kopya = dizin_.path() + QStringLiteral("/Ogrenci.mdb");
            db::copyUnwritten(kaynak, kopya);
            // Owner read and write are set before the open: a copy that came out read-only would
            // not give the writable handle the decipher needs.
            QFile::setPermissions(kopya, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            db_ = db::Database::open(kopya);
            return true;
        } catch (const db::Error&) {
            return false;
        }
    }
    ~KaynakKopyasi()
    {
        // The path is taken while the database is still open, then the handle is closed, then the
        // engine lets go of the file. The members are destroyed after this body, so the directory
        // is removed only when nothing holds the copy.
        if (db_.isOpen()) {
            const QString yol = db_.path();
            db_.close();
            db::Engine::closeFile(yol);
        }
    }
    db::Database& db() { return db_; }

private:
    // Declared before db_ on purpose of order: members are destroyed in reverse, so the database
    // goes first and the directory with the copy last.
    QTemporaryDir dizin_;
    db::Database db_;
};

// An empty result means the folder has no such file; a directory of that name does not count. Both
// callers turn it into a message.
QString kaynakDosyasi(const QString& klasor)
{
    const QString yol = sys::resolvePath(klasor.trimmed() + QStringLiteral("/ogrenci.mdb"));
    return QFileInfo(yol).isFile() ? yol : QString();
}

// Index of the decipher's field lists: 1 for Sadeli, 0 for everything else, Secilmedi included.
int listeSeti(Surum s) { return s == Surum::Sadeli ? 1 : 0; }

// These three results mean the record's protected columns are not readable; any other result
// counts as read. Callers then blank or leave out the protected columns and keep the rest of the
// record.
bool cozumBasarisiz(cozucu::CozumSonucu s)
{
    return s == cozucu::CozumSonucu::Okunamadi || s == cozucu::CozumSonucu::BilinmeyenYontem ||
           s == cozucu::CozumSonucu::Atlandi;
}

QSet<QString> korumaliKolonlar(Surum surum)
{
    // The union of the two lists, either of which may be null. Names go in lower-cased, so a
    // lookup must lower-case its column name too or it finds nothing.
    QSet<QString> k;
    for (const QStringList* l : {cozucu::KorumaliAlanlar(listeSeti(surum), 1),
                                 cozucu::EkKorumaliAlanlar(listeSeti(surum), 1)})
        if (l)
            for (const QString& c : *l) k.insert(c.toLower());
    return k;
}

// The file the import writes is the session's: the year file, or the
// archive in archive mode. Its boarding numbers are checked against the
// other file of the year too.
bool arsivModu() { return core::oturum().ArsivTuru == QStringLiteral("A"); }

// Why a boarding number cannot be given, as the grid's warnings say it
// before a sentence of their own: a student of the file holds it, or one
// of the other file of the year (a leaver's number). "" when it is free.
QString numaraTutulan(students::NumaraKurali& numaralar, qint64 no)
{
    // The session's own file is asked first, so a number held in both files is reported as a
    // stored student's.
    if (numaralar.buDosyada(no)) return QStringLiteral("kayıtlı öğrenci vardır.");
    if (!numaralar.digerDosyada(no).isEmpty())
        return QStringLiteral("%1 dosyasında kayıtlı öğrenci vardır.").arg(numaralar.digerDosyaAdi());
    return {};
}

// A stored student with the candidate's school number, first name and
// surname: the same pupil, brought in before. The school number alone could
// be another school's pupil.
bool zatenAktarilmis(db::Database& yil, const AdaySatiri& s)
{
    bool gecerli = false;
    const qint64 ogrNo = core::SayiOku(s.ogrNo.trimmed(), &gecerli);
    // A school number that does not read as a number can match nobody, so the row counts as not
    // yet brought in.
    if (!gecerli) return false;
    // Upper-casing by the Turkish rule on both sides makes "Işık" and "IŞIK" the same name; a
    // plain upper-casing would mix up the dotted and dotless i.
    const auto ayni = [](const QString& a, const QString& b) {
        return text::turkishUpper(a.trimmed()) == text::turkishUpper(b.trimmed());
    };
    // The school number may belong to several stored pupils of different schools, so every row
    // found is compared by name and not just the first.
    for (db::Recordset rs = yil.query(QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Numarasi=?"),
                                      {ogrNo});
         !rs.eof(); rs.moveNext())
        if (ayni(metin(rs, QStringLiteral("Ogr_Adi")), s.adi) && ayni(metin(rs, QStringLiteral("Ogr_Soyadi")), s.soyadi))
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------

bool AdaySatiri::yerlesimBos() const
{
    // True only when all four cells are blank. A partly filled placement is not empty:
    // OdalaraDagit leaves such a row alone and yerlesimHatasi refuses it.
    return bina.trimmed().isEmpty() && kat.trimmed().isEmpty() && oda.trimmed().isEmpty() &&
           yatak.trimmed().isEmpty();
}

QString& Hucre(AdaySatiri& s, int sutun)
{
    // The table's order is the grid's column order, with column 1 at index 0. A new column must be
    // put in here at the same place as in the grid, or the cells shift.
    QString* h[kSutunSayisi] = {&s.sec,        &s.ogrNo,       &s.konaklikNo, &s.adi,  &s.soyadi,
                                &s.sinif,      &s.bolum,       &s.cinsiyet,   &s.dogumTarihi,
                                &s.bina,       &s.kat,         &s.oda,        &s.yatak, &s.alan};
    // A column below 1 gives the first cell and one above kSutunSayisi the last, so the index
    // stays within the table. The reference points into s and lives no longer than the row.
    return *h[std::clamp(sutun, 1, kSutunSayisi) - 1];
}

const QString& Hucre(const AdaySatiri& s, int sutun)
{
    // The cast lets one table serve both forms; the result goes out as const and nothing is
    // written through it.
    return Hucre(const_cast<AdaySatiri&>(s), sutun);
}

Surum SurumTahmini(const QString& klasor)
{
    // Each folder name is tested by its ending, without regard to case. In
    // ".../VESMA/123456/2005-2006" the year and the code match nothing and VESMA decides; with no
    // match at all the answer is Secilmedi.
    const QStringList parcalar = sys::normalizedPath(klasor.trimmed()).split(u'/', Qt::SkipEmptyParts);
    // The folder nearest the year decides: the tool folder "Sadeli" may lie
    // below some other program's folder.
    for (auto it = parcalar.crbegin(); it != parcalar.crend(); ++it) {
        const QString& p = *it;
        if (p.endsWith(QLatin1String("SADELI"), Qt::CaseInsensitive)) return Surum::Sadeli;
        if (p.endsWith(QLatin1String("VESMA"), Qt::CaseInsensitive)) return Surum::Vesma;
    }
    return Surum::Secilmedi;
}

KaynakKlasoru KaynakKlasoruCoz(const QString& klasor)
{
    // Takes the path apart from its end: "C:/Okul/Vesma/123456/(2005-2006)" gives yil "2005-2006",
    // okulKodu "123456" and kok "C:/Okul/Vesma". gecerli is set last, so each early return hands
    // back a k with nothing filled in.
    KaynakKlasoru k;
    const QString temiz = sys::normalizedPath(klasor.trimmed());
    QStringList parcalar = temiz.split(u'/', Qt::SkipEmptyParts);
    // The year and the school code above it are both needed.
    if (parcalar.size() < 2) return k;
    static const QRegularExpression yilDeseni(QStringLiteral("^\\(?(\\d{4})-(\\d{4})\\)?$"));
    const QRegularExpressionMatch m = yilDeseni.match(parcalar.last());
    // The second year must follow the first: "2005-2006" is accepted, "2005-2007" is not.
    if (!m.hasMatch() || m.captured(2).toInt() != m.captured(1).toInt() + 1) return k;
    // The pattern makes each bracket optional by itself, so "(2005-2006" passes it; here both or
    // neither are required.
    if (parcalar.last().startsWith(u'(') != parcalar.last().endsWith(u')')) return k;
    k.yil = m.captured(1) + u'-' + m.captured(2);
    parcalar.removeLast();
    k.okulKodu = parcalar.takeLast();
    // SkipEmptyParts dropped the empty part before a leading "/", so an absolute path would turn
    // relative without putting it back.
    k.kok = (temiz.startsWith(u'/') ? QStringLiteral("/") : QString()) + parcalar.join(u'/');
    k.gecerli = true;
    return k;
}

// ---------------------------------------------------------------------------

ListeSonucu AdaylariListele(db::Database& yil, const ListeIstegi& istek, const KaynakOkul& onceki)
{
    ListeSonucu sonuc;
    // The school shown before is carried over. A settings file that is missing, unreadable or
    // without a row for this code and year leaves it as it was.
    sonuc.okul = onceki;
    if (istek.surum == Surum::Secilmedi) {
        sonuc.durum = ListeSonucu::SurumYok;
        sonuc.mesaj = QStringLiteral("Bilgilerin hangi programdan (Sadeli veya Vesma) aktarılacağını seçiniz.");
        return sonuc;
    }
    // One room is enough to go on. Without any, the listing stops before the source folder is
    // looked at.
    if (yil.query(QStringLiteral("SELECT ODA_Bina_No FROM Oda")).eof()) {
        sonuc.durum = ListeSonucu::OdaYok;
        sonuc.mesaj = QStringLiteral(" Bina Bilgileriniz Yok.");
        return sonuc;
    }

    // The school, from the settings row of the school code and year.
    const KaynakKlasoru k = KaynakKlasoruCoz(istek.klasor);
    // A folder that does not end in code and year only costs the school's name; the student file
    // is still looked for in the folder as given.
    if (k.gecerli) {
        const QString startup = sys::resolvePath(k.kok + QStringLiteral("/startup.mdb"));
        if (QFileInfo(startup).isFile()) {
            try {
                KaynakKopyasi ayarlar;
                // Declared after the copy so that it is destroyed before the copy's database is
                // closed and its directory removed.
                db::Recordset rs;
                if (ayarlar.ac(startup))
                    rs = ayarlar.db().query(QStringLiteral("SELECT SB_Okul_Kodu, SB_OKUL_ADI FROM sabitbilgiler "
                                                           "WHERE SB_Okul_Kodu=? AND SB_DERS_YILI=?"),
                                            {k.okulKodu, k.yil});
                // The recordset stays closed when the copy could not be opened, hence the test
                // before eof().
                if (rs.isOpen() && !rs.eof()) {
                    sonuc.okul.kodu = metin(rs, QStringLiteral("SB_Okul_Kodu"));
                    sonuc.okul.adi = rs.fields(QStringLiteral("SB_OKUL_ADI")).asString();
                    sonuc.okul.turu = istek.surum == Surum::Sadeli ? kIlkogretimTuru : QStringLiteral("Lise");
                }
            } catch (const db::Error&) {
                // an unreadable settings file leaves the school as it was
            }
        }
    }
    // Only the code gets a stand-by value. The name may stay empty, and okulNo then answers with
    // school 1.
    if (sonuc.okul.kodu.trimmed().isEmpty()) sonuc.okul.kodu = QStringLiteral("1");

    const QString dosya = kaynakDosyasi(istek.klasor);
    if (dosya.isEmpty()) {
        sonuc.durum = ListeSonucu::KaynakYok;
        sonuc.mesaj = QStringLiteral("Okul bilgisinin dizini hatalı girildiği için öğrencinin bilgilerini otomatik "
                                     "olarak getiremiyorum");
        return sonuc;
    }
    // The copy has to outlive the recordset opened on it below, which is why it stands outside the
    // try block.
    KaynakKopyasi kaynak;
    if (!kaynak.ac(dosya)) {
        sonuc.durum = ListeSonucu::KaynakAcilamadi;
        sonuc.mesaj = QStringLiteral("%1 dosyası açılamadı.").arg(QDir::toNativeSeparators(dosya));
        return sonuc;
    }

    // Numbers given afresh follow the file's largest, passing over any the
    // year holds in either file.
    students::NumaraKurali numaralar(yil, arsivModu());
    // Starting point for fresh numbers; used only when the school number is not taken over as the
    // boarding number.
    qint64 n = yil.scalar(QStringLiteral("SELECT MAX(Ogr_Konaklik_No) FROM OgrenciGenel")).asInt();
    QString sql = QStringLiteral("SELECT * FROM OgrenciMAin");
    db::Params p;
    QStringList kosul;
    // Both ends must be filled in; a single one filters nothing.
    if (!istek.baslSinif.trimmed().isEmpty() && !istek.bitisSinif.trimmed().isEmpty()) {
        // Two whole numbers are levels: "9" to "12" means 9-A to 12-C. As
        // texts they would take nothing ("9-A" sorts after "12") and "10" to
        // "12" would leave out every class 12.
        bool basSayi = false, bitisSayi = false;
        // toInt accepts only a text that is a whole number throughout: "9" passes, "9-A" does not.
        // One end of each kind therefore goes to the text comparison.
        const int bas = istek.baslSinif.trimmed().toInt(&basSayi);
        const int bitis = istek.bitisSinif.trimmed().toInt(&bitisSayi);
        if (basSayi && bitisSayi) {
            // The cast keeps the leading digits, so "9-A" counts as 9 and "12-C" as 12, and both
            // ends of the range are included.
            kosul << QStringLiteral("CAST(TRIM(Ogr_Sinif) AS INTEGER) BETWEEN ? AND ?");
            p.push_back(bas);
            p.push_back(bitis);
        } else {
            kosul << QStringLiteral("Ogr_Sinif BETWEEN ? AND ?");
            p.push_back(istek.baslSinif);
            p.push_back(istek.bitisSinif);
        }
    }
    if (istek.sadeceYatili) kosul << QStringLiteral("ogr_yatili='1'");
    if (!kosul.isEmpty()) sql += QStringLiteral(" WHERE ") + kosul.join(QStringLiteral(" AND "));
    // This order also decides the numbering, since fresh numbers are handed out row by row as the
    // records are read.
    sql += QStringLiteral(" ORDER BY Ogr_Nufus_Cinsiyet, Ogr_Seviye, Ogr_Sinif, Ogr_Numarasi");

    const QSet<QString> korumali = korumaliKolonlar(istek.surum);
    try {
        db::Recordset rs = kaynak.db().openRecordset(sql, p);
        for (; !rs.eof(); rs.moveNext()) {
            // The plain values appear in the record's edit buffer, so the columns must be read
            // after this call and before cancelUpdate() below.
            const cozucu::CozumSonucu c = cozucu::AlanlariCoz(rs, listeSeti(istek.surum), 1);
            const bool basarisiz = cozumBasarisiz(c);
            // Set by a single such record and not taken back by later ones that could be read.
            if (c == cozucu::CozumSonucu::BilinmeyenYontem) sonuc.bilinmeyenYontem = true;
            // In a record that could not be deciphered the protected columns come out empty
            // instead of showing their stored form; its other columns are read as usual, so the
            // student is still listed.
            const auto oku = [&](const char* kolon) {
                const QString ad = QLatin1String(kolon);
                return basarisiz && korumali.contains(ad.toLower()) ? QString() : metin(rs, ad);
            };
            AdaySatiri s;
            s.sec = QStringLiteral("1");
            s.ogrNo = oku("Ogr_Numarasi");
            // With the school number as boarding number, a number that either file of the year
            // holds leaves the row in the list but unticked. A student brought in before is caught
            // by this too, as long as he kept the number.
            if (istek.ayniNumara) {
                s.konaklikNo = s.ogrNo;
                if (!numaralar.bos(NumaraDegeri(s.ogrNo)))
                    s.sec = QStringLiteral("0");
            } else {
                // n runs on from row to row, because a number just given is not stored anywhere
                // yet and only the count keeps the next row from getting it again. With 120 the
                // largest and 121 held by the other file, the first row gets 122 and the second
                // starts looking after 122.
                n = numaralar.sonrakiBos(n);
                s.konaklikNo = QString::number(n);
            }
            s.adi = oku("Ogr_Adi");
            s.soyadi = oku("Ogr_Soyadi");
            s.sinif = oku("Ogr_Sinif");
            s.bolum = oku("ogr_bolumu");
            s.cinsiyet = oku("Ogr_Nufus_Cinsiyet");
            s.dogumTarihi = core::TarihDuzenle(oku("Ogr_Nufus_Dogum_Tarih"));
            s.alan = oku("Ogr_Dali");
            // Numbered afresh, a student imported by an earlier run would be
            // stored a second time under a new number: he comes unticked.
            if (!istek.ayniNumara && zatenAktarilmis(yil, s)) s.sec = QStringLiteral("0");
            // Taken after the fields are filled, since the name is built from them; parts that are
            // protected may be blank in it.
            if (basarisiz) sonuc.cozulemeyenler << satirAdi(s);
            // Drops the deciphered values before moving on; they were needed only for reading and
            // are not written to the copy.
            if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
            sonuc.satirlar.push_back(s);
        }
    } catch (const db::Error&) {
        // An error halfway clears the rows already read, so that a part of the students is not
        // taken for the whole list. The school found above stays in the result.
        sonuc.durum = ListeSonucu::KaynakAcilamadi;
        sonuc.mesaj = QStringLiteral("%1 dosyasındaki öğrenci bilgileri okunamadı.").arg(QDir::toNativeSeparators(dosya));
        sonuc.satirlar.clear();
    }
    return sonuc;
}

// ---------------------------------------------------------------------------

qint64 NumaraDegeri(const QString& hucre)
{
    // Rounds by the current mode, by default to the even neighbour at a half: 12.5 becomes 12 and
    // 13.5 becomes 14. The grid checks use this value, while OgrencileriAktar reads the cell with
    // core::SayiOku and refuses one that is not valid.
    return static_cast<qint64>(std::nearbyint(core::Val(hucre)));
}

QString AyniNumaraMesaji(db::Database& yil, const QVector<AdaySatiri>& satirlar, int satir)
{
    // satir counts from 1; a row outside the grid gives no message.
    if (satir < 1 || satir > satirlar.size()) return {};
    const qint64 n = NumaraDegeri(satirlar[satir - 1].konaklikNo);
    const QString sonra = QStringLiteral("\nBaşka bir numara kullanınız.");
    students::NumaraKurali numaralar(yil, arsivModu());
    // The files come before the grid: a stored student's number is reported as such even if
    // another row carries it as well.
    if (const QString m = numaraTutulan(numaralar, n); !m.isEmpty())
        return QStringLiteral("%1 : Bu numara ile %2").arg(n).arg(m) + sonra;
    // Every other row counts here, ticked or not, unlike in AktarmaMesaji, which looks at ticked
    // rows alone.
    for (int i = 1; i <= satirlar.size(); ++i)
        if (i != satir && NumaraDegeri(satirlar[i - 1].konaklikNo) == n)
            return QStringLiteral("%1 : Bu numara ile %2. sırada kayıtlı öğrenci vardır.").arg(n).arg(i) + sonra;
    return {};
}

QString AktarmaMesaji(db::Database& yil, const QVector<AdaySatiri>& satirlar)
{
    // The check over the whole grid before a run, in two passes: ticked rows against the files of
    // the year, then against each other. The first conflict ends it, so one message comes back at
    // a time; an empty text means no conflict was found.
    students::NumaraKurali numaralar(yil, arsivModu());
    for (int i = 1; i <= satirlar.size(); ++i) {
        if (!satirlar[i - 1].secili()) continue;
        const qint64 n = NumaraDegeri(satirlar[i - 1].konaklikNo);
        if (numaralar.buDosyada(n))
            return QStringLiteral("%1.sıradaki  %2 ile kayıtlı öğrenci zaten kayıtlıdır.\nBaşka bir numara kullanınız.")
                .arg(i)
                .arg(n);
        if (!numaralar.digerDosyada(n).isEmpty())
            return QStringLiteral("%1.sıradaki %2 numara ile %3 dosyasında kayıtlı öğrenci vardır.\nBaşka bir numara "
                                  "kullanınız.")
                .arg(i)
                .arg(n)
                .arg(numaralar.digerDosyaAdi());
    }
    // Maps each number to the first ticked row that has it. If rows 3 and 7 both carry 150, row 7
    // finds the entry and the message names 3 and then 7.
    QHash<qint64, int> ilk;
    for (int i = 1; i <= satirlar.size(); ++i) {
        if (!satirlar[i - 1].secili()) continue;
        const qint64 n = NumaraDegeri(satirlar[i - 1].konaklikNo);
        if (const auto it = ilk.constFind(n); it != ilk.constEnd())
            return QStringLiteral("%1. satırdaki numara ile %2. satırdaki numara aynıdır.\nBiri için başka bir numara "
                                  "kullanınız.")
                .arg(*it)
                .arg(i);
        ilk.insert(n, i);
    }
    return {};
}

bool AyniYatakVar(const QVector<AdaySatiri>& satirlar, int satir)
{
    if (satir < 1 || satir > satirlar.size()) return false;
    const AdaySatiri& a = satirlar[satir - 1];
    // A placement with an empty cell names no bed and so cannot clash. Without this test two rows
    // with nothing typed would count as sharing one.
    if (a.bina.isEmpty() || a.kat.isEmpty() || a.oda.isEmpty() || a.yatak.isEmpty()) return false;
    for (int i = 1; i <= satirlar.size(); ++i) {
        const AdaySatiri& b = satirlar[i - 1];
        // All four cells must match as texts, and the other row's tick plays no part.
        if (i != satir && b.bina == a.bina && b.kat == a.kat && b.oda == a.oda && b.yatak == a.yatak) return true;
    }
    return false;
}

QString TumuIlkBaslik() { return QStringLiteral("&Öğrenci Tümü İşaretli"); }

TumuAdimi TumuIsaretle(const QString& baslik)
{
    // Trimming removes the two trailing blanks that one of the captions carries, so it is
    // recognised when it comes back in the next step.
    const QString b = baslik.trimmed();
    QString deger;
    if (b == QStringLiteral("Öğrenci Tümü İş&aretli"))
        deger = QStringLiteral("1");
    else if (b == QStringLiteral("Öğrenci Tümü İş&aretsiz"))
        deger = QStringLiteral("0");
    // The caption names what the next step will do: "İş&aretli" yields "1" and turns into
    // "İş&aretsiz", which yields "0" and turns back. A caption that is neither, as the one from
    // TumuIlkBaslik, yields an empty value and leads to "İş&aretli".
    return {deger, deger == QLatin1String("1") ? QStringLiteral("Öğrenci Tümü İş&aretsiz")
                                               : QStringLiteral("Öğrenci Tümü İş&aretli  ")};
}

void YerlesimleriTemizle(QVector<AdaySatiri>& satirlar)
{
    // Clears every row, ticked or not, including beds typed by hand. Ticks are not touched, so a
    // row that OdalaraDagit unticked for want of a bed stays so.
    for (AdaySatiri& s : satirlar) s.bina.clear(), s.kat.clear(), s.oda.clear(), s.yatak.clear();
}

// ---------------------------------------------------------------------------

namespace {

using YerAnahtari = std::tuple<QString, QString, QString, qint64>;

YerAnahtari yerAnahtari(const QString& b, const QString& k, const QString& o, const QString& y)
{
    // Building, floor and room are compared as trimmed texts, the bed as a number, so "05" and "5"
    // are one bed.
    return {b.trimmed(), k.trimmed(), o.trimmed(), core::SayiOku(y.trimmed())};
}

}  // namespace

// Gives each ticked row without a placement a free bed, boys first and then girls, in grid order.
// Only the rows are changed; the year file is just read. The returned texts, at most one for each
// gender, tell of too few beds.
QStringList OdalaraDagit(db::Database& yil, QVector<AdaySatiri>& satirlar)
{
    // Beds held by stored students and by any grid row (typed or given
    // earlier) are taken; the bed is compared as the number it holds.
    std::set<YerAnahtari> dolu;
    for (db::Recordset rs = yil.query(QStringLiteral("SELECT A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                                                     "A_Ogr_Yatak_No FROM OgrenciKonaklik"));
         !rs.eof(); rs.moveNext())
        dolu.insert(yerAnahtari(core::Metin(rs.fields(0).value()), core::Metin(rs.fields(1).value()),
                                core::Metin(rs.fields(2).value()), core::Metin(rs.fields(3).value())));
    // Unticked rows count as well, so a bed typed on a row that is not to be stored is still not
    // given to someone else.
    for (const AdaySatiri& s : satirlar)
        if (!s.yerlesimBos()) dolu.insert(yerAnahtari(s.bina, s.kat, s.oda, s.yatak));

    QStringList mesajlar;
    // The gender letter of the grid paired with the code by which the room table marks the same
    // gender.
    const std::pair<QString, int> gecisler[] = {{QStringLiteral("E"), 1}, {QStringLiteral("K"), 2}};
    for (const auto& [harf, kod] : gecisler) {
        // Rooms in the text order of building, floor and room codes.
        std::map<std::tuple<QString, QString, QString>, qint64> odalar;
        for (db::Recordset rs = yil.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Yatak_Sayisi "
                                                         "FROM Oda WHERE ODA_Turu='Y' AND ODA_CINSIYET=?"),
                                          {kod});
             !rs.eof(); rs.moveNext())
            odalar[{core::Metin(rs.fields(0).value()), core::Metin(rs.fields(1).value()),
                    core::Metin(rs.fields(2).value())}] = rs.fields(3).asInt();

        // Free beds in room order and, within a room, from 1 upwards: a room of four whose bed 2
        // is held adds 1, 3 and 4. A count of 0 adds none.
        QVector<YerAnahtari> bos;
        for (const auto& [oda, sayi] : odalar)
            for (qint64 y = 1; y <= sayi; ++y) {
                const YerAnahtari a{std::get<0>(oda), std::get<1>(oda), std::get<2>(oda), y};
                if (!dolu.count(a)) bos.push_back(a);
            }

        // istenen counts the rows that ask for a bed, including those that get none; verilen is
        // also the index of the next free bed.
        int istenen = 0, verilen = 0;
        for (AdaySatiri& s : satirlar) {
            // A row with any placing cell filled is passed over, so beds typed by hand survive. A
            // gender other than E or K matches neither pass.
            if (!s.secili() || s.cinsiyet.trimmed() != harf || !s.yerlesimBos()) continue;
            ++istenen;
            // When the beds run out the row loses its tick, so that the student is not stored
            // without a place. The loop goes on, because the message needs the full count.
            if (verilen >= bos.size()) {
                s.sec = QStringLiteral("0");
                continue;
            }
            const YerAnahtari& a = bos[verilen++];
            // dolu outlives this pass, and the next pass works out its free beds from it.
            dolu.insert(a);
            s.bina = std::get<0>(a);
            s.kat = std::get<1>(a);
            s.oda = std::get<2>(a);
            s.yatak = QString::number(std::get<3>(a));
        }
        // With 3 free beds and 5 rows asking, three rows are placed, two are unticked, and the
        // message gives 3 as the free beds and 5 as the least needed.
        if (istenen > bos.size())
            mesajlar << QStringLiteral("Bina kapasiteniz %1 için yeterli değil (Boş Yatak Sayısı = %2)\n"
                                       "Bina/Oda tanımlama bölümünden yatak sayılarını arttırabilirsiniz.\n"
                                       "Boş yatak sayısı en az %3 olmalıdır.")
                            .arg(harf == QLatin1String("E") ? QStringLiteral("Erkekler") : QStringLiteral("Kızlar"))
                            .arg(bos.size())
                            .arg(istenen);
    }
    return mesajlar;
}

// ---------------------------------------------------------------------------

namespace {

// The general row's columns taken from the source record, in order.
const QStringList& kopyaKolonlari()
{
    // Built once, on first use. genelSatiriYaz walks it by name, and a column that either table
    // lacks is passed over there.
    static const QStringList k = {
        "Ogr_Adres", "Ogr_Telefon", "Ogr_Semt", "Ogr_Il", "Ogr_YabanciDil", "Ogr_Secmeli_Ders", "Ogr_nakildurumu",
        "Ogr_Kayit_Tarih", "Ogr_Geldigi_Okul", "Ogr_Geldigi_Belge", "ogr_geldigi_okul_no", "Ogr_Geldigi_Tarih",
        "Ogr_Geldigi_Sayi", "Ogr_Gittigi_Okul", "ogr_gittigi_belge", "Ogr_Gittigi_OkuldakiNo", "Ogr_Gittigi_Tarih",
        "Ogr_Gittigi_Sayi", "Ogr_Veli_Adi", "Ogr_Veli_Soyadi", "Ogr_Veli_Yakinlik", "Ogr_Veli_Ev_Adresi",
        "Ogr_Veli_Ev_Telefon", "Ogr_Veli_Is_Adresi", "Ogr_Veli_Is_Telefon", "Ogr_Veli_Email", "Ogr_Veli_Isi",
        "Ogr_Veli_CepTelefon", "Ogr_Veli_Fax", "Ogr_Baba_Adi", "Ogr_Baba_Soyadi", "Ogr_Baba_Is_Adresi",
        "Ogr_Baba_Ev_Adresi", "Ogr_Baba_Ev_Telefon", "Ogr_Baba_Is_Telefon", "Ogr_Baba_Meslek", "Ogr_Baba_Cep_Telefon",
        "Ogr_Baba_Fax", "Ogr_Anne_Adi", "Ogr_Anne_Soyadi", "Ogr_Anne_Is_Adresi", "Ogr_Anne_Ev_Adresi",
        "Ogr_Anne_Ev_Telefon", "Ogr_Anne_Is_Telefon", "Ogr_Anne_Meslek", "Ogr_Anne_Cep_Telefon", "Ogr_Anne_Fax",
        "Ogr_Nufus_Baba_Adi", "Ogr_Nufus_Ana_Adi", "Ogr_Nufus_Dogum_Yeri", "Ogr_Nufus_Dogum_Tarih",
        "Ogr_Nufus_Kan_grubu", "Ogr_Nufus_Uyrugu", "Ogr_Nufus_Ili", "Ogr_Nufus_Ilce", "Ogr_Nufus_Mahalle_Koy",
        "Ogr_Nufus_Cuzdan_Seri_No", "Ogr_Nufus_Sira_No", "Ogr_Nufus_Cilt", "Ogr_Nufus_Aile_Sira_No",
        "Ogr_Nufus_Verildigi_Nufus", "Ogr_Nufus_Kayit_No", "Ogr_Nufus_Verilis_Nedeni", "Ogr_Nufus_Veris_Tarihi",
        "Ogr_Nufus_Dini", "Ogr_Nufus_Medeni_Hali", "ogr_egitsel_kol", "Ogr_Yemek", "Ogr_Servis", "Ogr_Dusunceler",
        "ogr_seviye", "Ogr_MernisNo", "Ogr_Veli_MernisNo", "Ogr_Baba_MernisNo", "Ogr_Anne_MernisNo",
        "Ogr_Adres_PostaKodu", "Ogr_Veli_EvAdres_PostaKodu", "Ogr_Veli_IsAdres_PostaKodu",
        "Ogr_Baba_EvAdres_PostaKodu", "Ogr_Baba_IsAdres_PostaKodu", "Ogr_Anne_EvAdres_PostaKodu",
        "Ogr_Anne_IsAdres_PostaKodu", "Ogr_CepTelefon"};
    return k;
}

// How many of the form's lines of 30 an address column of the general row
// holds: the student's own two, a parent's or the guardian's three; 0 for
// a column that is no address.
int adresSatirlari(const QString& kolon)
{
    if (kolon.compare(u"Ogr_Adres", Qt::CaseInsensitive) == 0) return 2;
    // The ending catches names such as Ogr_Veli_Ev_Adresi; the postal code columns end differently
    // and so give 0.
    return kolon.endsWith(u"_Adresi", Qt::CaseInsensitive) ? 3 : 0;
}

// A text longer than its column: the student is not stored (nothing of him
// is written), and the refusal names the column and what does not fit.
struct SigmayanDeger {
    // Has no base class, so a handler for db::Error does not catch it. It passes through
    // guvenliYaz and reaches OgrencileriAktar, which refuses the student with this reason.
    QString kolon;
    qsizetype uzunluk;
    int sinir;
    QString neden() const
    {
        return QStringLiteral("%1 alanına yazılamadı: değer %2 karakter, alan en çok %3 karakter alır")
            .arg(kolon)
            .arg(uzunluk)
            .arg(sinir);
    }
};

void yaz(db::Recordset& hedef, const QString& kolon, const db::Value& deger)
{
    // Only the error for a value too long is turned into SigmayanDeger; any other goes on
    // unchanged for the caller to judge.
    try {
        hedef.fields(kolon) = deger;
    } catch (const db::Error& e) {
        if (e.number() != db::err::FieldTooSmall) throw;
        // The length is that of the value as text, the limit is the column's own size; together
        // they tell the user how much to shorten.
        throw SigmayanDeger{kolon, deger.asString().size(), hedef.fields(kolon).size()};
    }
}

void guvenliYaz(db::Recordset& hedef, const QString& kolon, const db::Value& deger)
{
    // For columns the student can do without: a missing one is skipped and a value of the wrong
    // kind is dropped. A text too long still refuses the student, since what yaz throws then is no
    // db::Error.
    if (!hedef.hasField(kolon)) return;
    try {
        yaz(hedef, kolon, deger);
    } catch (const db::Error&) {
        // a value the column cannot take as its type leaves its default
    }
}

// Why the school number the row carries cannot be stored: the column holds
// a whole number of at most ten digits, and "" (no number) stores 0 as
// before. "" when it can be.
QString okulNumarasiHatasi(const QString& metin)
{
    bool gecerli = false;
    const qint64 no = core::SayiOku(metin.trimmed(), &gecerli);
    // Having ten digits is not enough: 2147483647 is the largest number accepted, so 4000000000 is
    // refused.
    if (gecerli && no <= std::numeric_limits<qint32>::max()) return {};
    return QStringLiteral("okul numarası \"%1\" geçersiz; okul numarası en çok %2 olan, yalnızca rakamlardan oluşan "
                          "bir tam sayı olmalıdır")
        .arg(metin.trimmed())
        .arg(std::numeric_limits<qint32>::max());
}

// A reference row (department or field) of the school: found by its name
// with the Turkish case rule, or added with the next number.
qint64 referansNo(db::Database& yil, const QString& tablo, const QString& sira, const QString& aciklama,
                  qint64 okulNo, const QString& ad)
{
    // Both names are upper-cased by the Turkish rule before they are compared. An empty name adds
    // no row and gives 0.
    const QString aranan = core::TurkceBuyukHarf(ad.trimmed());
    if (aranan.isEmpty()) return 0;
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // callers pass them as fixed names. The school number is bound.
    for (db::Recordset rs = yil.query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE LNGOKULNO=?").arg(sira, aciklama, tablo),
                                      {okulNo});
         !rs.eof(); rs.moveNext())
        if (core::TurkceBuyukHarf(core::Metin(rs.fields(1).value())) == aranan) return rs.fields(0).asInt();
    // Numbers run within one school: if its largest is 4, the new row gets 5, whatever other
    // schools hold.
    const qint64 no =
        yil.scalar(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE LNGOKULNO=?").arg(sira, tablo), {okulNo}).asInt() + 1;
    // A failed insert throws, which ends the student's turn. As the caller is inside his
    // transaction, a row added here goes again if he is refused later on.
    yil.execute(QStringLiteral("INSERT INTO %1 (LNGOKULNO, %2, %3) VALUES (?,?,?)").arg(tablo, sira, aciklama),
                {okulNo, no, ad}, db::FailOnError);
    return no;
}

qint64 okulNo(db::Database& yil, const KaynakOkul& okul)
{
    // Found by name, or added with the next number, so the first student of a run may add the
    // school and the following ones find it. Without a name the answer is school 1.
    const QString aranan = core::TurkceBuyukHarf(okul.adi.trimmed());
    if (aranan.isEmpty()) return 1;
    for (db::Recordset rs = yil.query(QStringLiteral("SELECT Okul_No, Okul_Adi FROM Okul")); !rs.eof(); rs.moveNext())
        if (core::TurkceBuyukHarf(core::Metin(rs.fields(1).value())) == aranan) return rs.fields(0).asInt();
    const qint64 no = yil.scalar(QStringLiteral("SELECT MAX(Okul_No) FROM Okul")).asInt() + 1;
    yil.execute(QStringLiteral("INSERT INTO Okul (Okul_No, Okul_Adi, Okul_Turu) VALUES (?,?,?)"),
                {no, okul.adi, okul.turu}, db::FailOnError);
    return no;
}

}  // namespace

QString YerlesimHatasi(db::Database& yil, const QString& bina, const QString& kat, const QString& oda,
                       const QString& yatak, const QString& dolap, bool kiz, qint64 no,
                       const students::YerlesimDurumu* durum)
{
    // The placing conditions every path shares; what he holds stored is his.
    const rooms::IstenenYer yer{bina.trimmed(), kat.trimmed(), oda.trimmed(), yatak.trimmed(), dolap.trimmed()};
    // The student's stored place is passed along so that his own bed does not count as taken by
    // another. The text returned is the shared check's own message.
    return rooms::YerlesimiDenetle(yil, no, kiz ? QStringLiteral("K") : QStringLiteral("E"), yer,
                                   students::KayitliYer(yil, no), {students::SerbestDolapAtamasi(), durum, {}})
        .mesaj();
}

namespace {

// "" when the row's placement may be stored: none at all, or a bed of a
// dormitory room, above 0, within its count, free and of the room's gender.
QString yerlesimHatasi(db::Database& yil, const AdaySatiri& s, qint64 no, const students::YerlesimDurumu& durum)
{
    if (s.yerlesimBos()) return {};
    // A placement is all or nothing: with one cell missing the row is refused here, before the
    // room is looked up.
    if (s.bina.trimmed().isEmpty() || s.kat.trimmed().isEmpty() || s.oda.trimmed().isEmpty() ||
        s.yatak.trimmed().isEmpty())
        return QStringLiteral("bina, kat, oda ve yatak numarasının hepsi girilmelidir");
    // The grid has no locker column, so the locker goes in empty. Any gender other than K is
    // checked as E.
    return YerlesimHatasi(yil, s.bina, s.kat, s.oda, s.yatak, QString(), s.cinsiyet.trimmed() == QLatin1String("K"), no,
                          &durum);
}

void konaklikSatiriYaz(db::Database& yil, const AdaySatiri& s, qint64 no, qint64 okul)
{
    // Column names and values are gathered in two lists side by side. Each name needs its value
    // pushed at the same position, or the values land in the wrong columns.
    QStringList kolonlar{QStringLiteral("A_Ogr_Konaklik_No"), QStringLiteral("A_Ogr_Okul_No"),
                         QStringLiteral("A_Ogr_Yardim_Miktari"), QStringLiteral("A_Ogr_Kaldigi_Yil")};
    db::Params p{no, okul, 0, 0};
    for (const char* bos :
         {"A_Ogr_Gittigi_Dershane", "A_Ogr_Dershane", "A_Ogr_Evci", "A_Ogr_Evci_Adres_1", "A_Ogr_Evci_Adres_2",
          "A_Ogr_Evci_Adres_3", "A_Ogr_Yardim", "A_Ogr_Boyu", "A_Ogr_Kilosu", "A_Ogr_Lens", "A_Ogr_Protez",
          "A_Ogr_Gozluk_No", "A_Ogr_Gorme_Durumu", "A_Ogr_Penisilin", "A_Ogr_IsitmeDurumu", "A_Ogr_Bedensel_Ozur",
          "A_Ogr_Hastalik_Aciklama", "A_Ogr_Yasak_Ilaclar", "A_Ogr_Saglik_Aciklama", "A_Ogr_Ilgi_Alanlari",
          "A_Ogr_Aldigi_Yardim"}) {
        // The placeholders are counted from kolonlar, so a name can be added here without touching
        // the statement below.
        kolonlar << QLatin1String(bos);
        p.push_back(QString());
    }
    // Without a placement the four columns are left out of the statement altogether and keep what
    // the table gives a new row.
    if (!s.yerlesimBos()) {
        kolonlar << QStringLiteral("A_Ogr_Bina_No") << QStringLiteral("A_Ogr_Kat_No") << QStringLiteral("A_Ogr_Oda_No")
                 << QStringLiteral("A_Ogr_Yatak_No");
        p.push_back(s.bina.trimmed());
        p.push_back(s.kat.trimmed());
        p.push_back(s.oda.trimmed());
        // Stored as the plain number, so a typed "05" is kept as "5".
        p.push_back(QString::number(core::SayiOku(s.yatak.trimmed())));
    }
    yil.execute(QStringLiteral("INSERT INTO OgrenciKonaklik (%1) VALUES (%2)")
                    .arg(kolonlar.join(u','), QStringList(kolonlar.size(), QStringLiteral("?")).join(u',')),
                p, db::FailOnError);
}

// The general row: the list's values, then the source record's columns.
// Returns false when the source's protected columns could not be read (they
// are then left out).
bool genelSatiriYaz(db::Database& yil, db::Database* kaynak, const AdaySatiri& s, qint64 no, qint64 bolumNo,
                    qint64 alanNo, Surum surum)
{
    db::Recordset g = yil.openRecordset(QStringLiteral("OgrenciGenel"), db::RsType::Table);
    g.addNew();
    g.fields(QStringLiteral("Ogr_Konaklik_No")) = no;
    g.fields(QStringLiteral("Ogr_Numarasi")) = core::SayiOku(s.ogrNo.trimmed());
    // With yaz any error ends the student's turn, because a row without name, class or gender
    // would be of no use. Columns written by guvenliYaz may fall back to their default instead.
    yaz(g, QStringLiteral("Ogr_Adi"), s.adi);
    yaz(g, QStringLiteral("Ogr_Soyadi"), s.soyadi);
    yaz(g, QStringLiteral("Ogr_Sinif"), s.sinif);
    guvenliYaz(g, QStringLiteral("Ogr_Bolumu"), s.bolum);
    guvenliYaz(g, QStringLiteral("Ogr_BolumNo"), bolumNo);
    guvenliYaz(g, QStringLiteral("Ogr_AlanNo"), alanNo);
    yaz(g, QStringLiteral("Ogr_Nufus_Cinsiyet"), s.cinsiyet);
    guvenliYaz(g, QStringLiteral("Ogr_Nufus_Dogum_Tarih"), core::TarihParcala(s.dogumTarihi.trimmed()));

    // Stays true when the source has no record for the student: nothing was left out for being
    // unreadable.
    bool cozuldu = true;
    QString turu = QStringLiteral("0");
    db::Recordset k;
    bool ogrNoGecerli = false;
    const qint64 ogrNo = core::SayiOku(s.ogrNo.trimmed(), &ogrNoGecerli);
    // The row carries only the listed columns, so the record is looked up again by its school
    // number. Without a valid number, or without a match, the student is stored with the row's
    // values alone.
    if (kaynak && ogrNoGecerli)
        k = kaynak->openRecordset(QStringLiteral("SELECT * FROM OgrenciMAin WHERE Ogr_Numarasi=?"), {ogrNo});
    if (k.isOpen() && !k.eof()) {
        const cozucu::CozumSonucu c = cozucu::AlanlariCoz(k, listeSeti(surum), 1);
        cozuldu = !cozumBasarisiz(c);
        // Empty when the record was read. Otherwise it names the columns to leave out, so that
        // their undeciphered content does not get into the year file.
        const QSet<QString> korumali = cozuldu ? QSet<QString>() : korumaliKolonlar(surum);
        for (const QString& kolon : kopyaKolonlari()) {
            if (!k.hasField(kolon) || korumali.contains(kolon.toLower())) continue;
            const db::Value v = k.fields(kolon).value();
            QString deger = v.isNull() ? QString() : v.asString();
            // For Vesma the source's value is not copied; the column is set to "1" after the loop.
            if (kolon == QLatin1String("Ogr_nakildurumu") && surum == Surum::Vesma) continue;
            if (kolon == QLatin1String("Ogr_Gittigi_Tarih") && surum == Surum::Vesma) {
                const QString t = deger.trimmed();
                // Turns day, month, year into year, month, day: "15062005" becomes "2005" + "06" +
                // "15", that is "20050615". An empty date stays empty.
                deger = t.mid(4, 4) + t.mid(2, 2) + t.left(2);
            }
            // An address comes as the school program kept it, often whole:
            // stored in the form's lines, broken at words, it shows in the
            // form's boxes and prints as the clerk's own.
            if (const int satir = adresSatirlari(kolon)) deger = core::AdresKutulari(deger, satir);
            guvenliYaz(g, kolon, deger);
        }
        // The order matters when both marks are set: the second test then overwrites "2" with "1".
        // With neither, the value stays "0".
        if (metin(k, QStringLiteral("ogr_burslu")) == QLatin1String("1")) turu = QStringLiteral("2");
        if (metin(k, QStringLiteral("ogr_parali_yatili")) == QLatin1String("1")) turu = QStringLiteral("1");
        // Gives up the deciphered edit buffer; the copy itself is not changed.
        if (k.editMode() != db::EditMode::None) k.cancelUpdate();
    }
    if (surum == Surum::Vesma) guvenliYaz(g, QStringLiteral("Ogr_nakildurumu"), QStringLiteral("1"));
    guvenliYaz(g, QStringLiteral("Ogr_Turu"), turu);
    // The row reaches the file only here. An error thrown earlier leaves it unwritten, and the
    // caller's transaction undoes the boarding row that was stored before it.
    g.update();
    return cozuldu;
}

// The student's photo from the school program's folder, stored as JPEG
// under his boarding number; "" when there is none or it was written.
QString fotografAktar(const AktarimIstegi& istek, const AdaySatiri& s, qint64 no)
{
    const KaynakKlasoru k = KaynakKlasoruCoz(istek.klasor);
    // The photo folder is found from root, code and year, so a folder that does not yield them
    // means no photo and not an error.
    if (!k.gecerli) return {};
    // Photo files are named by the school number filled up to eight digits: 123 becomes
    // "00000123".
    const QString ad = QStringLiteral("%1").arg(core::SayiOku(s.ogrNo.trimmed()), 8, 10, QLatin1Char('0'));
    const QString klasor = QStringLiteral("%1/%2/fotograf/N/%3/").arg(k.kok, k.okulKodu, k.yil);
    for (const char* uzanti : {".jpg", ".bmp"}) {
        const QString yol = sys::resolvePath(klasor + ad + QLatin1String(uzanti));
        if (!QFileInfo(yol).isFile()) continue;
        QImage resim(yol);
        // A file that does not load as an image is passed over, so a broken .jpg still leaves the
        // .bmp to be tried.
        if (resim.isNull()) continue;
        QString hata;
        // The first image that loads is the one used; if it cannot be written, the reason is
        // returned and the other file is not tried.
        if (!students::FotografYaz(no, resim, &hata)) return hata;
        return {};
    }
    return {};
}

}  // namespace

QString AktarimSonucu::mesaj() const
{
    // The order is a ranking: an error that stopped the run hides everything else, and a run
    // stopped at the bed question says nothing. The lists follow only when the run ended but not
    // everything went through.
    if (!hata.isEmpty()) return hata;
    if (durduruldu) return {};
    // Done says how many: a count of 0 is no success to be taken on trust.
    if (tamam()) return QStringLiteral("Bilgi Aktarımı Tamamlandı.\n%1 öğrenci aktarıldı.").arg(yazilan.size());
    QStringList m{QStringLiteral("%1 öğrenci aktarıldı.").arg(yazilan.size())};
    if (!reddedilen.isEmpty()) m << QStringLiteral("Aşağıdaki öğrenciler aktarılamadı:") << reddedilen;
    if (!korumaliAtlanan.isEmpty())
        m << QStringLiteral("Korumalı bilgileri okunamadığı için bu bilgileri aktarılmayan öğrenciler:")
          << korumaliAtlanan;
    if (!fotografYazilamayan.isEmpty())
        m << QStringLiteral("Fotoğrafı yazılamayan öğrenciler:") << fotografYazilamayan;
    return m.join(u'\n');
}

AktarimSonucu OgrencileriAktar(db::Database& yil, QVector<AdaySatiri>& satirlar, const AktarimIstegi& istek,
                               const YatakSorusu& sor)
{
    // Runs in fixed steps: bed question, opening of the source and the other file, one transaction
    // for the run with one inside it for each student, the commit, then the photos. A return
    // before the commit stores no one.
    AktarimSonucu sonuc;
    // The bed question comes before anything is written. A row dropped there
    // was ticked: the end message names it among the students not stored.
    QSet<int> yatakIleBirakilan;
    for (int i = 1; i <= satirlar.size(); ++i) {
        AdaySatiri& s = satirlar[i - 1];
        if (!s.secili() || s.yerlesimBos()) continue;
        db::Recordset oda = yil.query(QStringLiteral("SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Bina_No=? AND "
                                                     "ODA_Kat_No=? AND ODA_Oda_No=?"),
                                      {s.bina.trimmed(), s.kat.trimmed(), s.oda.trimmed()});
        // Only a bed number above the room's count is asked about. A room that does not exist
        // passes here and is left to the placing check in the loop below.
        if (oda.eof() || core::SayiOku(s.yatak.trimmed()) <= oda.fields(0).asInt()) continue;
        // Without a function to ask, the case is treated like a refusal and the whole run stops.
        if (!sor || !sor(i)) {
            sonuc.durduruldu = true;
            return sonuc;
        }
        // Agreeing drops the row alone. It is remembered because the main loop passes over
        // unticked rows without a word.
        s.sec = QStringLiteral("0");
        yatakIleBirakilan.insert(i);
    }

    const QString dosya = kaynakDosyasi(istek.klasor);
    // Kept in an optional and built in place, so that a missing file and one that cannot be opened
    // end in the same state and need one test.
    std::optional<KaynakKopyasi> kaynak;
    if (!dosya.isEmpty()) {
        kaynak.emplace();
        if (!kaynak->ac(dosya)) kaynak.reset();
    }
    if (!kaynak) {
        sonuc.hata = QStringLiteral("%1 dosyası açılamadı; öğrenciler aktarılmadı.")
                         .arg(QDir::toNativeSeparators(istek.klasor.trimmed() + QStringLiteral("/Ogrenci.mdb")));
        return sonuc;
    }

    // The other file of the year joins the run's write: a number it holds
    // is refused, and no copy can put one there meanwhile.
    std::optional<students::NumaraKurali> numaralar;
    try {
        numaralar.emplace(yil, arsivModu());
    } catch (const db::Error&) {
        // The object could not be built, so the other file's name comes from the static function.
        sonuc.hata = QStringLiteral("%1 dosyası açılamadı; öğrenciler aktarılmadı.")
                         .arg(students::NumaraKurali::DigerDosyaAdi(arsivModu()));
        return sonuc;
    }
    // Each student is all or nothing (a savepoint of his own); the run is
    // committed once, so the file is written once and not once a student.
    QVector<std::pair<int, qint64>> fotograflar;
    db::Transaction calisma(yil);
    // Nothing reads this pointer; its life is what counts. It has to last until after the commit,
    // or the other file would be let go while numbers are still being given.
    std::shared_ptr<void> digerDosya;
    try {
        digerDosya = numaralar->tut();
    } catch (const db::Error& e) {
        // A file in use is told apart from one that cannot be opened, because trying again later
        // helps only with the first.
        sonuc.hata = (core::MesgulMu(e) ? QStringLiteral("%1 dosyası şu anda başka bir yerden kullanılıyor; hiçbir öğrenci "
                                                         "aktarılmadı, biraz sonra yeniden aktarın.")
                                        : QStringLiteral("%1 dosyası açılamadı; öğrenciler aktarılmadı."))
                         .arg(students::NumaraKurali::DigerDosyaAdi(arsivModu()));
        return sonuc;
    }
    // The beds the stored students hold, read once; each student written
    // is added.
    students::YerlesimDurumu durum(yil);
    for (int i = 1; i <= satirlar.size(); ++i) {
        const AdaySatiri& s = satirlar[i - 1];
        const auto reddet = [&](const QString& neden) {
            sonuc.reddedilen << QStringLiteral("%1. satır (%2): %3").arg(i).arg(satirAdi(s), neden);
        };
        // Has to come before the test of the tick: these rows were unticked above and would
        // otherwise vanish from the report.
        if (yatakIleBirakilan.contains(i)) {
            reddet(QStringLiteral("%1 numaralı yatak %2-%3-%4 odasının yatak sayısını aşıyor; kaydı iptal edildi")
                       .arg(s.yatak.trimmed(), s.bina.trimmed(), s.kat.trimmed(), s.oda.trimmed()));
            continue;
        }
        if (!s.secili()) continue;
        bool gecerli = false;
        // Read strictly, so a cell that is not a valid number above 0 refuses the student instead
        // of being rounded to some number.
        const qint64 no = core::SayiOku(s.konaklikNo.trimmed(), &gecerli);
        if (!gecerli || no <= 0) {
            reddet(QStringLiteral("Konaklık numarası geçersiz"));
            continue;
        }
        // Checked before the student's transaction, as it needs nothing from the file.
        if (const QString m = okulNumarasiHatasi(s.ogrNo); !m.isEmpty()) {
            reddet(m);
            continue;
        }
        try {
            // Every continue or exception below leaves this transaction without its commit, so
            // what was written for the student is undone while the other students stay.
            db::Transaction tx(yil);
            // A boarding or general row already under the number belongs to
            // someone else: it is never taken over.
            if (numaralar->buDosyada(no)) {
                reddet(QStringLiteral("%1 numarası ile kayıtlı bir öğrenci var").arg(no));
                continue;
            }
            // A leaver's number: the student would be in both files.
            if (QString m = numaralar->digerDosyada(no); !m.isEmpty()) {
                reddet(m);
                continue;
            }
            if (QString m = yerlesimHatasi(yil, s, no, durum); !m.isEmpty()) {
                reddet(m);
                continue;
            }
            // The school comes first because department and field numbers are counted within it;
            // all three are needed by the rows written next.
            const qint64 okul = okulNo(yil, istek.okul);
            const qint64 bolum = referansNo(yil, QStringLiteral("BOLUMLER"), QStringLiteral("LNGBOLUMSIRA"),
                                            QStringLiteral("TXTBOLUMACIKLAMA"), okul, s.bolum);
            const qint64 alan = referansNo(yil, QStringLiteral("ALANLAR"), QStringLiteral("LNGALANSIRA"),
                                           QStringLiteral("TXTALANACIKLAMA"), okul, s.alan);
            konaklikSatiriYaz(yil, s, no, okul);
            const bool cozuldu = genelSatiriYaz(yil, &kaynak->db(), s, no, bolum, alan, istek.surum);
            students::DevamsizlikSatiriEkle(yil, no);
            tx.commit();
            // Done only after the commit, so a refused student holds no bed. The rows that follow
            // are checked against this state and cannot be given the same bed.
            durum.yerlestir({no, QString::number(core::SayiOku(s.yatak.trimmed())), {}, false, s.adi, s.soyadi},
                            s.bina.trimmed(), s.kat.trimmed(), s.oda.trimmed());
            sonuc.yazilan << i;
            if (!cozuldu) sonuc.korumaliAtlanan << satirAdi(s);
        } catch (const SigmayanDeger& e) {
            // Has its own handler since it is no db::Error; this way the user learns which column
            // was too short, where the handler below can only say that the row was not written.
            reddet(e.neden());
            continue;
        } catch (const db::Error&) {
            reddet(QStringLiteral("kayıt yazılamadı"));
            continue;
        }
        fotograflar.push_back({i, no});
    }
    try {
        calisma.commit();
    } catch (const db::Error&) {
        // The whole result is replaced: the students counted so far were not stored after all and
        // must not be reported as such.
        sonuc = AktarimSonucu();
        sonuc.hata = QStringLiteral("%1 dosyasına yazılamadı; hiçbir öğrenci aktarılmadı.")
                         .arg(QDir::toNativeSeparators(yil.path()));
        return sonuc;
    }
    // Photos only for students whose rows are stored.
    for (const auto& [i, no] : fotograflar)
        if (!fotografAktar(istek, satirlar[i - 1], no).isEmpty()) sonuc.fotografYazilamayan << satirAdi(satirlar[i - 1]);
    // A photo that could not be written only puts the student on a list; his rows are already
    // committed and stay.
    return sonuc;
}

}  // namespace aktarim
