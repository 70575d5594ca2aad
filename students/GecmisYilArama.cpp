/*
 * Searches the data files of past years for students matching typed numbers and names.
 * GecmisAramaKriteriOku turns the texts into criteria, GecmisYillardaAra lists the files and
 * DosyadaAra runs the same parameterized query on each. Students found are handed to the
 * observer's callbacks one by one; the result keeps only their count, whether the search was
 * stopped and which files couldn't be searched, and AramaSonucMesaji words it. A number out of
 * range becomes 0, which means no criterion, so `hata` has to be looked at before searching.
 */
#include "students/GecmisYilArama.h"

#include "core/Degerler.h"
#include "core/Klasorler.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/FileOps.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace students {

namespace {

// A number box: numeric text counts, rounded to a whole number.
qint64 NumaraOku(const QString& metin, const QString& alan, QString& hata)
{
    // Halves round away from zero: 12.5 becomes 13.
    const double d = core::N_TVAL(metin);
    const double r = std::round(d);
    // The limit is 2147483647 in both directions; a larger number is refused before it is
    // converted.
    if (std::fabs(r) > double(std::numeric_limits<qint32>::max())) {
        // The first message wins, so a second bad box doesn't overwrite it.
        if (hata.isEmpty())
            hata = QStringLiteral("%1 alanındaki sayı geçerli bir numara değildir.").arg(alan);
        return 0;
    }
    return qint64(r);
}

// The typed text as a literal inside an engine pattern: its wildcard
// characters stand for themselves.
QString DesenKacir(const QString& metin)
{
    // Each wildcard is put in brackets, so "A*B" becomes "A[*]B" and finds a real asterisk.
    QString s;
    s.reserve(metin.size() + 4);
    for (const QChar c : metin) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            s += QLatin1Char('[') + c + QLatin1Char(']');
        else
            s += c;
    }
    return s;
}

// A column the file doesn't have reads as empty text, so a year file with fewer columns can still
// be searched.
QString Metin(const db::Recordset& rs, const char* alan)
{
    return rs.hasField(QLatin1String(alan)) ? core::NZ(rs.fields(QLatin1String(alan)).toVariant()) : QString();
}

// The number counterpart of Metin: a missing column gives 0, and a fraction is cut off, not
// rounded.
qint64 Sayi(const db::Recordset& rs, const char* alan)
{
    return rs.hasField(QLatin1String(alan)) ? qint64(core::N_TVAL(rs.fields(QLatin1String(alan)).toVariant())) : 0;
}

}  // namespace

// The school number is read before the boarding number, so when both are out of range the message
// names "Okul No".
GecmisAramaKriteri GecmisAramaKriteriOku(const QString& konaklikNo, const QString& okulNo, const QString& adi,
                                         const QString& soyadi, bool tamAd)
{
    GecmisAramaKriteri k;
    k.okulNo = NumaraOku(okulNo, QStringLiteral("Okul No"), k.hata);
    k.adi = core::NZ(adi);
    k.soyadi = core::NZ(soyadi);
    k.konaklikNo = NumaraOku(konaklikNo, QStringLiteral("Konaklık No"), k.hata);
    k.tamAd = tamAd;
    return k;
}

// Conditions and parameters are appended in pairs, since the placeholders are matched by order.
// School number 15 and name "AL" without tamAd give "Ogr_Numarasi=? AND Ogr_Adi LIKE ?" with 15
// and "*AL*". WHERE is written in any case, so at least one criterion must be set.
GecmisAramaSorgusu GecmisAramaSorgusuYap(const GecmisAramaKriteri& k)
{
    GecmisAramaSorgusu q;
    QStringList sartlar;
    if (k.okulNo != 0) {
        sartlar << QStringLiteral("Ogr_Numarasi=?");
        q.params.push_back(k.okulNo);
    }
    if (k.konaklikNo != 0) {
        sartlar << QStringLiteral("Ogr_Konaklik_No=?");
        q.params.push_back(k.konaklikNo);
    }
    // Adds a name condition, exact with tamAd and otherwise a match anywhere in the column. The
    // typed text travels as a parameter; only the constant column name enters the SQL.
    const auto ad = [&](const char* kolon, const QString& metin) {
        if (metin.isEmpty())
            return;
        if (k.tamAd) {
            sartlar << QLatin1String(kolon) + QStringLiteral("=?");
            q.params.push_back(metin);
        } else {
            sartlar << QLatin1String(kolon) + QStringLiteral(" LIKE ?");
            q.params.push_back(QLatin1Char('*') + DesenKacir(metin) + QLatin1Char('*'));
        }
    };
    ad("Ogr_Adi", k.adi);
    ad("Ogr_Soyadi", k.soyadi);
    // All columns are asked for, because naming one that a file lacks would fail the query; Metin
    // and Sayi check for each column instead.
    q.sql = QStringLiteral("SELECT * FROM OgrenciGenel WHERE ") + sartlar.join(QStringLiteral(" AND "))
            + QStringLiteral(" ORDER BY Ogr_Numarasi");
    return q;
}

// Goes from the last year down to index 1 and leaves out the entry at index 0. Three years give
// four files: both of the last year, then both of the middle one.
QList<AranacakDosya> AranacakDosyalar(const QStringList& yillar)
{
    QList<AranacakDosya> d;
    for (qsizetype i = yillar.size() - 1; i >= 1; --i) {
        const QString& yil = yillar[i];
        d.append({yil, QStringLiteral("KONAKLIK.MDB"), u'K', core::YilDbYolu(QString(), yil)});
        d.append({yil, QStringLiteral("ARSIV.MDB"), u'A', core::YilDbYolu(QStringLiteral("A"), yil)});
    }
    return d;
}

// Searches one file and tells how that went. A missing file is Yok, which the caller doesn't list
// as unsearched; dosyaBasliyor is called only for a file that passed both checks.
DosyaDurumu DosyadaAra(const AranacakDosya& dosya, const GecmisAramaKriteri& k, const AramaGozlemcisi& g)
{
    if (!QFileInfo::exists(dosya.yol))
        return DosyaDurumu::Yok;
    if (!sys::DosyaVarmi(dosya.yol))
        return DosyaDurumu::Acilamadi;   // there, but not readable: said in the result
    if (g.dosyaBasliyor)
        g.dosyaBasliyor(dosya);
    const GecmisAramaSorgusu q = GecmisAramaSorgusuYap(k);
    try {
        db::OpenOptions salt;
        // A search must not change a past year's file.
        salt.readOnly = true;
        db::Database v = db::Database::open(dosya.yol, salt);
        db::Recordset rs = v.query(q.sql, q.params);
        for (; !rs.eof(); rs.moveNext()) {
            BulunanOgrenci b;
            b.yil = dosya.yil;
            b.harf = dosya.harf;
            b.konaklikNo = Sayi(rs, "Ogr_Konaklik_No");
            b.okulNo = Sayi(rs, "Ogr_Numarasi");
            b.adi = Metin(rs, "Ogr_Adi");
            b.soyadi = Metin(rs, "Ogr_Soyadi");
            b.anaAdi = Metin(rs, "Ogr_Nufus_Ana_Adi");
            b.babaAdi = Metin(rs, "Ogr_Nufus_Baba_Adi");
            if (g.bulundu)
                g.bulundu(b);
            // Asked after each student, so a long result can be stopped midway. The file still
            // counts as Arandi; the caller asks `suruyor` again to learn of the stop, so it must
            // keep answering false.
            if (g.suruyor && !g.suruyor())
                break;
        }
        rs.close();
        // Closed inside the try, so a db::Error raised while closing is also turned into a state.
        v.close();
    } catch (const db::Error& e) {
        // Only an unrecognized format is reported as damage; other database errors give Acilamadi.
        // Students reported before the error stay reported and counted.
        if (e.number() == db::err::UnrecognizedFormat) {
            if (g.bozukDosya)
                g.bozukDosya(dosya);
            return DosyaDurumu::Bozuk;
        }
        return DosyaDurumu::Acilamadi;
    }
    return DosyaDurumu::Arandi;
}

GecmisAramaSonucu GecmisYillardaAra(const GecmisAramaKriteri& k, const AramaGozlemcisi& g)
{
    GecmisAramaSonucu s;
    QStringList yillar;
    // With one year or none there is no past year to search, and no callback is called.
    if (core::YilKlasorleriListele(yillar) <= 1) {
        s.tekYil = true;
        return s;
    }
    // A copy of the observer whose `bulundu` counts first and then passes the student on, so the
    // count is right even when the caller gave no such callback.
    AramaGozlemcisi say = g;
    say.bulundu = [&](const BulunanOgrenci& b) {
        ++s.bulunan;
        if (g.bulundu)
            g.bulundu(b);
    };
    const QList<AranacakDosya> dosyalar = AranacakDosyalar(yillar);
    if (g.basliyor)
        g.basliyor(int(dosyalar.size()));
    for (const AranacakDosya& d : dosyalar) {
        const DosyaDurumu durum = DosyadaAra(d, k, say);
        if (durum == DosyaDurumu::Bozuk || durum == DosyaDurumu::Acilamadi)
            s.aranamayanlar << d.etiket();
        // Called for missing and unreadable files too, so a search that runs to its end makes as
        // many calls as `basliyor` announced.
        if (g.dosyaBitti)
            g.dosyaBitti();
        // This check also catches a stop made inside DosyadaAra, and sets the flag even when it
        // came during the last file.
        if (g.suruyor && !g.suruyor()) {
            s.durduruldu = true;
            break;
        }
    }
    return s;
}

QString TekYilMesaji() { return QStringLiteral("GEÇMİŞ YILLARA AİT ÖĞRENCİ BİLGİSİ BULUNAMADI !"); }

QString BozukDosyaMesaji(const AranacakDosya& dosya)
{
    return dosya.yil + QLatin1Char(' ') + dosya.dosyaAdi
           + QStringLiteral("\r\n DOSYASINDA BOZULMA TESBİT EDİLMİŞTİR. BU YÜZDEN BU DOSYADA ÖĞRENCİ ARANAMAYACAKTIR.");
}

// The additions are independent: a search can have found students, been stopped and left files
// unsearched at once. When nothing was found and some files couldn't be read, the text claims only
// the searchable records.
QString AramaSonucMesaji(const GecmisAramaSonucu& s)
{
    QString m = s.bulunan > 0 ? QString::number(s.bulunan) + QStringLiteral(" ADET ÖĞRENCİ BULUNMUŞTUR.")
                : s.aranamayanlar.isEmpty()
                    ? QStringLiteral("ARANILAN ÖĞRENCİ GEÇMİŞ YIL KAYITLARINDA BULUNAMAMIŞTIR.")
                    : QStringLiteral("ARANILAN ÖĞRENCİ ARANABİLEN GEÇMİŞ YIL KAYITLARINDA BULUNAMAMIŞTIR.");
    if (s.durduruldu)
        m += QStringLiteral("\r\nARAMA TAMAMLANMADAN DURDURULMUŞTUR.");
    if (!s.aranamayanlar.isEmpty())
        m += QStringLiteral("\r\nAŞAĞIDAKİ DOSYALARDA ARAMA YAPILAMAMIŞTIR:\r\n") + s.aranamayanlar.join(QStringLiteral("\r\n"));
    return m;
}

// The letters match those AranacakDosyalar gives its files: K for KONAKLIK.MDB, A for ARSIV.MDB.
// Another letter is shown as it is.
QString KayitYeriMesaji(const QString& konaklikNo, const QString& okulNo, const QString& adi, const QString& soyadi,
                        const QString& yil, const QString& harf)
{
    const QString tur = harf == QLatin1String("K")   ? QStringLiteral("NORMAL")
                        : harf == QLatin1String("A") ? QStringLiteral("AYRILMA")
                                                     : harf;
    // Without a surname the joining space is left out too, so no double space appears before the
    // year.
    const QString adSoyad = soyadi.isEmpty() ? adi : adi + QLatin1Char(' ') + soyadi;
    return konaklikNo + QStringLiteral(" NOLU ") + okulNo + QLatin1Char(' ') + adSoyad + QLatin1Char(' ') + yil
           + QStringLiteral(" YILI ") + tur + QStringLiteral(" ARŞİVİNDE KAYITLIDIR.");
}

}  // namespace students
