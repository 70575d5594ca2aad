/*
 * Carries settings, students, attendance and photos from an older program's folder into the
 * databases and photo folder of one school year. EskiBilgileriAktar sets the session's year and
 * runs the four steps in a fixed order, all writing counts and error texts into one
 * EskiAktarimSonucu. The student step also fills a map from school number to boarding number,
 * which the photo step needs to name its files; the attendance step looks students up in the new
 * database instead. A database error caught inside a step becomes a line in hatalar, and the
 * following steps still run.
 */
#include "maintenance/EskisindenAktar.h"

#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace maintenance {

namespace {

// How a boarding column takes its old value.
enum class Tur { Kirpik, Aynen, Yardim };

// One copy rule: hedef is a column of OgrenciKonaklik, kaynak one of OGRENCILER. Kirpik stores
// trimmed text, Aynen the value as it is, Yardim the result of yardimMiktari. A rule is passed
// over when either column does not exist.
struct KonaklikKolonu {
    const char16_t* hedef;
    const char16_t* kaynak;
    Tur tur;
};

// The boarding row's columns, in the order they are written.
constexpr KonaklikKolonu kKonaklikKolonlari[] = {
    {u"A_Ogr_Yatak_No", u"Ogr_Yatak_No", Tur::Kirpik},
    {u"A_Ogr_Dolap_No", u"Ogr_Yatak_No", Tur::Kirpik},  // the locker takes the bed's number
    {u"A_Ogr_Gittigi_DersHane", u"Ogr_Gittigi_Dersane", Tur::Kirpik},
    {u"A_Ogr_Dershane", u"Ogr_Dersane", Tur::Aynen},
    {u"A_Ogr_Evci", u"Ogr_Evci", Tur::Aynen},
    {u"A_Ogr_Evci_Adres_1", u"Ogr_Evci_Adresi1", Tur::Aynen},
    {u"A_Ogr_Evci_Adres_2", u"Ogr_Evci_Adresi2", Tur::Aynen},
    {u"A_Ogr_Evci_Adres_3", u"Ogr_Evci_Adresi3", Tur::Aynen},
    {u"A_Ogr_Yardim", u"Ogr_Yardim", Tur::Aynen},
    {u"A_Ogr_Yardim_Miktari", u"Ogr_Yardim_Miktari", Tur::Yardim},
    {u"A_Ogr_Aldigi_Yardim", u"Ogr_Yardim_Aciklama", Tur::Aynen},
    {u"A_Ogr_Boyu", u"Ogr_Boyu", Tur::Aynen},
    {u"A_Ogr_Kilosu", u"Ogr_Kilosu", Tur::Aynen},
    {u"A_Ogr_Lens", u"Ogr_Lens", Tur::Aynen},
    {u"A_Ogr_Protez", u"Ogr_Protez", Tur::Aynen},
    {u"A_Ogr_Gozluk_No", u"Ogr_Gozluk_Numarasi", Tur::Aynen},
    {u"A_Ogr_Gorme_Durumu", u"Ogr_Gorme_Durumu", Tur::Aynen},
    {u"A_Ogr_Penisilin", u"Ogr_Penicilin", Tur::Aynen},
    {u"A_Ogr_IsitmeDurumu", u"Ogr_Isitme_Durumu", Tur::Aynen},
    {u"A_Ogr_Bedensel_Ozur", u"Ogr_Bedensel_Ozur", Tur::Aynen},
    {u"A_Ogr_Hastalik_Aciklama", u"Ogr_Hastalik_Aciklama", Tur::Aynen},
    {u"A_Ogr_Yasak_Ilaclar", u"Ogr_Yasak_Ilaclar", Tur::Aynen},
    {u"A_Ogr_Saglik_Aciklama", u"Ogr_Saglik_Aciklama", Tur::Aynen},
    {u"A_Ogr_Ilgi_Alanlari", u"Ogr_Ilgi_Alanlari", Tur::Aynen},
};

// Only the first columns of the old student table reach the general row.
constexpr int kGenelKolonSiniri = 117;

// Column names of a table, folded, to their real spelling.
QHash<QString, QString> kolonlari(const db::Database& v, const QString& tablo)
{
    QHash<QString, QString> h;
    for (const db::FieldInfo& f : v.schema().table(tablo).fields) h.insert(f.name.toLower(), f.name);
    return h;
}

// Folds like the keys of kolonlari, so old and new column names can be compared; the trim is
// extra, for names that carry blanks.
QString kolonAdi(const QString& s) { return s.trimmed().toLower(); }

// The aid amount: "0" followed by the old value, read as a number; Null and
// what does not read as a number give 0.
double yardimMiktari(const db::Value& v)
{
    if (v.isNull()) return 0;
    // The leading zero lets an empty text read as 0 and does not change a plain number: "12,5"
    // becomes "012.5" and gives 12.5. A text such as "-5" becomes "0-5", is no number and gives 0.
    QString t = QStringLiteral("0") + v.asString().trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : 0;
}

QString adSoyad(const EskiOgrenci& o) { return (o.adi + u' ' + o.soyadi).trimmed(); }

// Settings step: the row of the year from Tomra.ini.
void SabitBilgileriAktar(const QString& klasor, const QString& yil, EskiAktarimSonucu& s)
{
    try {
        db::Database a = core::SabitVeritabaniAc();
        db::Recordset rs = a.query(QStringLiteral("SELECT Sb_Max_Kal_Yil FROM SabitBilgiler WHERE Sb_Yil=?"), {yil});
        // Whether the row exists and which stay it holds are taken out here, so the recordset can
        // be closed before the question waits for an answer.
        const bool var = !rs.eof();
        const db::Value eskiMax = var ? rs.fields(0).value() : db::Value();
        rs.close();
        // The question comes up only when a row would be overwritten, with No as the default
        // button. Declining leaves the row alone and adds no error, so the import can still end as
        // complete.
        if (var && sys::msgBox(EskiSabitSorusu(), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2) != sys::vbYes) return;
        const QString ini = sys::resolvePath(klasor + QStringLiteral("/Tomra.ini"));
        // A missing file gives an empty text for each key, not an error. The cut to 254 characters
        // comes before the trim, so the result may be shorter still.
        auto oku = [&](const char16_t* anahtar) {
            return QFileInfo(ini).isFile()
                       ? ini::readValue(ini, u"SabitBilgiler", QStringView(anahtar)).left(254).trimmed()
                       : QString();
        };
        // A maximum stay the year already holds stays; a new row gets 3.
        const qint64 max = var && eskiMax.asInt() > 0 ? eskiMax.asInt() : 3;
        // One list serves both statements because each ends with the year: the WHERE value of the
        // UPDATE, the Sb_Yil column of the INSERT. A change in the column order has to be made in
        // both statements and here.
        const db::Params p{oku(u"SEHIR"),      oku(u"Okulismi"), oku(u"ILCE"), oku(u"OkulMuduru"),
                           oku(u"Muavin"),     max,              yil};
        db::Transaction tx(a);
        if (var)
            a.execute(QStringLiteral("UPDATE SabitBilgiler SET Sb_Sehir=?, Sb_OkulIsim=?, Sb_Ilce=?, Sb_OkulMuduru=?, "
                                     "Sb_MudurYardimcisi=?, Sb_Max_Kal_Yil=? WHERE Sb_Yil=?"),
                      p, db::FailOnError);
        else
            a.execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Sehir, Sb_OkulIsim, Sb_Ilce, Sb_OkulMuduru, "
                                     "Sb_MudurYardimcisi, Sb_Max_Kal_Yil, Sb_Yil) VALUES (?,?,?,?,?,?,?)"),
                      p, db::FailOnError);
        tx.commit();
        s.sabitYazildi = true;
    } catch (const std::exception&) {
        s.hatalar << QStringLiteral("Sabit bilgiler (Tomra.ini) Startup.mdb dosyasına yazılamadı.");
    }
}

// The old program keys a student by his school number (its attendance and
// photo files too); the new data keys him by his boarding number. School
// number → boarding number of every student of the run, new or found
// present; a school number two students share maps to 0.
using NumaraEslesmesi = QHash<qint64, qint64>;

// Entering the same pair again changes nothing, a different boarding number marks the school
// number as ambiguous. With 120 to 501 stored, 501 again keeps 501, 502 turns it into 0, and a
// later 503 leaves it at 0.
void NumaraEsle(NumaraEslesmesi& e, qint64 okulNo, qint64 konaklikNo)
{
    const auto it = e.constFind(okulNo);
    e.insert(okulNo, it == e.cend() || *it == konaklikNo ? konaklikNo : 0);
}

// Student step.
void OgrencileriAktar(const QString& klasor, EskiAktarimSonucu& s, NumaraEslesmesi& numaralar)
{
    const QString eskiYol = sys::resolvePath(klasor + QStringLiteral("/OKUL01.MDB"));
    db::Database eski;
    db::Database v;
    try {
        eski = db::Database::open(eskiYol, {false, true, {}});
        // Thrown only to reach the catch below, so that a missing table and a file that does not
        // open end in the same message.
        if (!eski.tableExists(QStringLiteral("OGRENCILER"))) throw db::Error(3078, QStringLiteral("OGRENCILER"));
    } catch (const std::exception&) {
        s.hatalar << QStringLiteral("%1 dosyası açılamadı ya da OGRENCILER tablosu yok; öğrenci aktarılmadı.")
                         .arg(QDir::toNativeSeparators(eskiYol));
        return;
    }
    try {
        v = core::YilVeritabaniAc(QString());
        // Each imported boarding row points to school 1, so an empty Okul table gets that row
        // first. The name comes from the session, cut to 50 characters, which is why the settings
        // are read again before this step.
        if (v.scalar(QStringLiteral("SELECT COUNT(*) FROM Okul")).asInt() == 0)
            v.execute(QStringLiteral("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, ?)"),
                      {core::oturum().OkulIsmi.left(50)}, db::FailOnError);
    } catch (const std::exception&) {
        s.hatalar << QStringLiteral("%1 dosyası açılamadı ya da yazılamadı; öğrenci aktarılmadı.")
                         .arg(QDir::toNativeSeparators(core::YilDbYolu(QString())));
        return;
    }

    const QHash<QString, QString> konaklik = kolonlari(v, QStringLiteral("OgrenciKonaklik"));
    const QHash<QString, QString> genel = kolonlari(v, QStringLiteral("OgrenciGenel"));
    qint64 son = 0;
    try {
        // Both tables are asked, since a number may stand in only one of them. With 340 and 352 as
        // the highest values the first old row gets 353.
        son = std::max(v.scalar(QStringLiteral("SELECT MAX(A_Ogr_Konaklik_No) FROM OgrenciKonaklik")).asInt(),
                       v.scalar(QStringLiteral("SELECT MAX(Ogr_Konaklik_No) FROM OgrenciGenel")).asInt());
    } catch (const std::exception&) {
        s.hatalar << QStringLiteral("Son konaklik numarası okunamadı; öğrenci aktarılmadı.");
        return;
    }

    db::Recordset rs = eski.query(QStringLiteral("SELECT * FROM OGRENCILER"));
    // The old table's columns by folded name, and those the general row takes.
    QHash<QString, int> eskiKolon;
    struct GenelEsi {
        int sira;
        QString hedef;
    };
    std::vector<GenelEsi> genelEsleri;
    // Pairs the columns by name, not by position. The position only decides who may take part:
    // indexes 0 to 116 can reach the general row, later ones stay available to the boarding rules
    // through eskiKolon. The old boarding number is left out because the new one is supplied
    // separately.
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const QString ad = kolonAdi(rs.fields(i).name());
        eskiKolon.insert(ad, i);
        if (i < kGenelKolonSiniri && genel.contains(ad) && ad != QLatin1String("ogr_konaklik_no"))
            genelEsleri.push_back({i, genel.value(ad)});
    }
    // Reads from the row rs stands on at the time of the call. An empty optional means the old
    // table lacks the column, which is different from a column holding Null: the first is skipped
    // when storing, the second is stored.
    auto eskiDeger = [&](const char16_t* ad) -> std::optional<db::Value> {
        const auto it = eskiKolon.constFind(QString::fromUtf16(ad).toLower());
        if (it == eskiKolon.cend()) return std::nullopt;
        return rs.fields(*it).value();
    };

    // The step to the next row sits in the loop head, so each continue below advances the row and
    // k together. With son at 352, a third row that is skipped leaves 355 unused and the fourth
    // still gets 356.
    for (qint64 k = 1; !rs.eof(); rs.moveNext(), ++k) {
        EskiOgrenci o;
        o.konaklikNo = son + k;  // every old row uses up its number
        const std::optional<db::Value> numara = eskiDeger(u"Ogr_Numarasi");
        o.okulNo = numara ? numara->asInt() : 0;
        o.adi = eskiDeger(u"Ogr_Adi").value_or(db::Value()).asString().trimmed();
        o.soyadi = eskiDeger(u"Ogr_Soyadi").value_or(db::Value()).asString().trimmed();
        if (!numara || numara->isNull()) {
            s.hatalar << QStringLiteral("%1 öğrencisinin okul numarası yok; aktarılmadı.").arg(adSoyad(o));
            continue;
        }
        try {
            db::Transaction tx(v);
            // Looks up the names untrimmed, the form in which the general row receives them, so a
            // repeated import finds the students of the first run. MIN settles on the lowest
            // number when several rows match.
            const db::Value mevcut =
                v.scalar(QStringLiteral("SELECT MIN(Ogr_Konaklik_No) FROM OgrenciGenel WHERE Ogr_Numarasi=? AND "
                                        "Ogr_Soyadi=? AND Ogr_Adi=?"),
                         {o.okulNo, eskiDeger(u"Ogr_Soyadi").value_or(db::Value()),
                          eskiDeger(u"Ogr_Adi").value_or(db::Value())});
            if (!mevcut.isNull()) {
                ++s.mevcut;
                // A student already present is entered in the map too; otherwise his photos would
                // be refused as belonging to nobody in this run. Leaving here ends the transaction
                // with nothing written.
                NumaraEsle(numaralar, o.okulNo, mevcut.asInt());
                continue;
            }
            // Names and values must grow in step from here on, because ekle pairs them by position
            // alone.
            QStringList kolonlar{konaklik.value(QStringLiteral("a_ogr_konaklik_no"))};
            db::Params degerler{o.konaklikNo};
            for (const KonaklikKolonu& kk : kKonaklikKolonlari) {
                const QString hedef = QString::fromUtf16(kk.hedef).toLower();
                const std::optional<db::Value> d = eskiDeger(kk.kaynak);
                if (!konaklik.contains(hedef) || !d) continue;
                kolonlar << konaklik.value(hedef);
                switch (kk.tur) {
                case Tur::Kirpik: degerler.push_back(d->asString().trimmed()); break;
                case Tur::Aynen: degerler.push_back(*d); break;
                case Tur::Yardim: degerler.push_back(yardimMiktari(*d)); break;
                }
            }
            kolonlar << konaklik.value(QStringLiteral("a_ogr_okul_no"));
            degerler.push_back(qint64(1));
            // Builds one placeholder per column: two columns A and B give "(A, B) VALUES (?,?)".
            // The names come from the new tables' own schema and the old data is only bound, so
            // quotes in a name or address cannot break the statement. Inside the lambda k is the
            // column list, not the row counter.
            auto ekle = [&](const QString& tablo, const QStringList& k, const db::Params& d) {
                QStringList soru;
                for (qsizetype i = 0; i < k.size(); ++i) soru << QStringLiteral("?");
                v.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(tablo, k.join(QStringLiteral(", ")), soru.join(u',')),
                          d, db::FailOnError);
            };
            ekle(QStringLiteral("OgrenciKonaklik"), kolonlar, degerler);

            QStringList gk{genel.value(QStringLiteral("ogr_konaklik_no"))};
            db::Params gd{o.konaklikNo};
            for (const GenelEsi& e : genelEsleri) {
                gk << e.hedef;
                gd.push_back(rs.fields(e.sira).value());
            }
            ekle(QStringLiteral("OgrenciGenel"), gk, gd);
            // List and map are filled only after the commit, so a student whose rows were dropped
            // is neither shown as added nor given a photo.
            tx.commit();
            s.eklenenler.push_back(o);
            NumaraEsle(numaralar, o.okulNo, o.konaklikNo);
        } catch (const std::exception&) {
            // The exception has already left the transaction's scope without a commit, so a
            // boarding row does not stay behind without its general row. The try block lies inside
            // the loop, so the next student is still attempted.
            s.hatalar << QStringLiteral("%1 okul numaralı %2 öğrencisi kaydedilemedi (bir bilgisi yeni dosyaya "
                                        "sığmıyor ya da uymuyor).")
                             .arg(QString::number(o.okulNo), adSoyad(o));
        }
    }
}

// Attendance step.
void DevamsizliklariAktar(const QString& klasor, const QString& yil, EskiAktarimSonucu& s)
{
    const QString yol = sys::resolvePath(klasor + u'/' + EskiDevamDosyaAdi(yil));
    // A year without an attendance file is no error; the count just stays 0.
    if (!QFileInfo(yol).isFile()) return;
    try {
        db::Database eski = db::Database::open(yol, {false, true, {}});
        db::Database v = core::YilVeritabaniAc(QString());
        // One transaction spans the whole file, unlike the student step: a single row that fails
        // takes back the rows before it, as the error text says.
        db::Transaction tx(v);
        int eklenen = 0;
        for (db::Recordset rs = eski.query(QStringLiteral("SELECT Ogr_Numarasi, Devamsizlik FROM DEVAM")); !rs.eof();
             rs.moveNext()) {
            // The join accepts only a student who has both a general and a boarding row.
            const db::Value no = v.scalar(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel, OgrenciKonaklik "
                                                         "WHERE Ogr_Numarasi=? AND Ogr_Konaklik_No=A_Ogr_Konaklik_No "
                                                         "ORDER BY Ogr_Konaklik_No"),
                                          {rs.fields(0).asInt()});
            if (no.isNull()) continue;
            // A student who already has an attendance row keeps it. This makes a repeated import
            // harmless and lets the first of two old rows for one student win.
            if (v.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?"), {no})
                    .asInt() > 0)
                continue;
            v.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (?,?)"),
                      {no, GunDizisiUzunlugunda(rs.fields(1).asString())}, db::FailOnError);
            ++eklenen;
        }
        tx.commit();
        // Copied from the local counter only after the commit, so a rolled-back step reports 0.
        s.devam = eklenen;
    } catch (const std::exception&) {
        s.hatalar << QStringLiteral("%1 dosyasındaki devamsızlık bilgileri aktarılamadı; hiçbiri kaydedilmedi.")
                         .arg(QDir::toNativeSeparators(yol));
    }
}

// Photo step: an old photo is named by the student's school number (its
// name's leading number); it is stored as NNNNNNNN.JPG under the boarding
// number he has in the new data. A photo of no student of the run is not
// stored: under its old number it would show as another student's.
void FotograflariAktar(const QString& klasor, EskiAktarimSonucu& s, const NumaraEslesmesi& numaralar)
{
    const QString foto = sys::resolvePath(klasor + QStringLiteral("/Foto"));
    if (!QFileInfo(foto).isDir()) return;
    core::FotografKlasorleriniHazirla();
    // The order by name decides which of two files with the same leading number is stored; the
    // later one finds the target taken.
    const QFileInfoList dosyalar = QDir(foto).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& fi : dosyalar) {
        const QString ad = fi.fileName();
        // Only the digits 0 to 9 count, hence the test below 128 beside isDigit, which also
        // accepts digits of other scripts. "00120_a.jpg" gives 120; a name without leading digits,
        // or with a number too large for 64 bits, gives 0 and is passed over without a message.
        qsizetype i = 0;
        while (i < ad.size() && ad[i].isDigit() && ad[i].unicode() < 128) ++i;
        const qint64 okulNo = ad.left(i).toLongLong();
        if (okulNo < 1) continue;  // no number in the name
        // Two failures are kept apart: -1 for a school number unknown to this run, 0 for one that
        // several students share. Each has its own text below.
        const qint64 no = numaralar.value(okulNo, -1);
        if (no <= 0) {
            s.hatalar << (no == 0 ? QStringLiteral("%1 fotoğrafı aktarılmadı: %2 okul numarası birden çok öğrencide var.")
                                  : QStringLiteral("%1 fotoğrafı aktarılmadı: %2 okul numaralı öğrenci aktarılanlar "
                                                   "arasında yok."))
                             .arg(QDir::toNativeSeparators(fi.filePath()))
                             .arg(okulNo);
            continue;
        }
        const QString hedef = core::OgrenciFotografYolu(no, false, QString());
        // A photo already there is neither counted nor listed as an error.
        if (QFileInfo::exists(hedef)) continue;
        // The content goes into a temporary file first and gets the final name only when complete,
        // so a broken copy never appears as a student's photo. The rename refuses to replace,
        // which covers a target created since the check above.
        const QString gecici = sys::createOwnerOnlyTempFile(hedef);
        if (!gecici.isEmpty() && sys::copyFileContent(fi.filePath(), gecici) && sys::renameNoReplace(gecici, hedef)) {
            ++s.fotograf;
            continue;
        }
        // Reached when the copy or the rename failed; the half-done temporary file must not stay
        // in the photo folder.
        if (!gecici.isEmpty()) QFile::remove(gecici);
        s.hatalar << QStringLiteral("%1 fotoğrafı kopyalanamadı.").arg(QDir::toNativeSeparators(fi.filePath()));
    }
}

}  // namespace

QStringList EskiAktarimYillari(int takvimYili)
{
    QStringList l;
    // For 2026 the list runs from "2016-2017" to "2036-2037".
    for (int y = takvimYili - 10; y <= takvimYili + 10; ++y) l << QStringLiteral("%1-%2").arg(y).arg(y + 1);
    return l;
}

int EskiAktarimYilSecimi(const QStringList& yillar, const QString& ogretimYili)
{
    const int i = int(yillar.indexOf(ogretimYili.trimmed()));
    return i < 0 ? 0 : i;
}

QString EskiDevamDosyaAdi(const QString& ogretimYili)
{
    // "2026-2027" gives "26" and so "Odevam26.MDB": the file is named by the year in which the
    // school year begins.
    return QStringLiteral("Odevam") + ogretimYili.trimmed().mid(2, 2) + QStringLiteral(".MDB");
}

QString GunDizisiUzunlugunda(const QString& metin)
{
    // At most one of the two calls changes the text: a longer one loses its tail, a shorter one
    // gets blanks, one of exact length passes through.
    return metin.left(core::kGunSayisi).leftJustified(core::kGunSayisi, u' ');
}

QString EskiSabitSorusu()
{
    return QStringLiteral(" ÇALIŞILAN YIL İÇERİSİNDE SABİT BİLGİLERİNİZ BULUNMAKTADIR. SABİT BİLGİLERİ AKTARMAYA "
                          "DEVAM ETMEK İSTİYORMUSUNUZ.");
}

QString EskiAktarimTamamMesaji() { return QStringLiteral("AKTARIM TAMAMLANDI. BİLGİLERİNİZİ KONTROL EDİNİZ"); }

QString EskiAktarimSonucu::mesaj() const
{
    // Only hatalar decides. An import that found every student already present counts as
    // completed, though it added none.
    if (tamam()) return EskiAktarimTamamMesaji();
    return QStringLiteral("AKTARIM TAMAMLANAMADI. %1 öğrenci, %2 devamsızlık, %3 fotoğraf aktarıldı; şunlar "
                          "yapılamadı:\r\n")
               .arg(eklenenler.size())
               .arg(devam)
               .arg(fotograf) +
           hatalar.join(QStringLiteral("\r\n"));
}

EskiAktarimSonucu EskiBilgileriAktar(const QString& eskiKlasor, const QString& ogretimYili,
                                     const std::function<void(const QString&)>& adimBasladi)
{
    EskiAktarimSonucu s;
    const QString klasor = eskiKlasor.trimmed();
    const QString yil = ogretimYili.trimmed();
    auto adim = [&](const char16_t* t) {
        if (adimBasladi) adimBasladi(QString::fromUtf16(t));
    };
    // Has to come before the first step: the calls that open the year database are not handed yil,
    // so the year must already stand in the session.
    core::oturum().OgretimYili = yil;

    adim(u" SABİT BİLGİLER AKTARILIYOR.......");
    SabitBilgileriAktar(klasor, yil, s);
    core::SabitBilgileriOku();  // the school name of the chosen year for a new school row
    adim(u"ÖĞRENCİ BİLGİLERİ AKTARILIYOR.........");
    // Lives for one run only; a photo is therefore matched against the students of this import,
    // not against everyone stored.
    NumaraEslesmesi numaralar;
    OgrencileriAktar(klasor, s, numaralar);
    adim(u"DEVAMSIZLIK BİLGİLERİ AKTARILIYOR......");
    DevamsizliklariAktar(klasor, yil, s);
    adim(u"FOTOĞRAFLAR AKTARILIYOR...........");
    FotograflariAktar(klasor, s, numaralar);
    // A last call with an empty text, so a caller that shows the label is not left with the photo
    // step's text.
    adim(u"");
    return s;
}

}  // namespace maintenance
