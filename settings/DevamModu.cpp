/*
 * Rewrites the stored roll-call strings of a school year when its attendance mode changes, and
 * words the list of noon codes dropped on the way. YilinDevamModunuDegistir opens the year file,
 * attaches the settings file and the archive, and looks at the stored mode;
 * DevamsizliklariDonustur then reads each table into memory and passes its rows through one of the
 * two slot-by-slot conversions. TamGuneCevir can change its own result if run again, so the new
 * mode is written in the same transaction as the rows.
 */
#include "settings/DevamModu.h"

#include "core/Degerler.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "settings/SabitBilgiler.h"

#include <QFileInfo>

namespace settings {

namespace {

// A blank slot and a slot past the end of a short string both come back as "", so callers can test
// for "no code" with isEmpty alone.
QString Karakter(const QString& s, int i)
{
    return i < s.size() ? QString(s.at(i)).trimmed() : QString();
}

void Yaz(QString& s, int i, const QString& c)
{
    // Pads up to and including slot i: with 3 characters and i = 5, three blanks make 6, so that
    // s[5] exists.
    if (i >= s.size())
        s += QString(i - s.size() + 1, u' ');
    // An empty code is stored as a blank, not removed, which keeps the later days in their slots.
    s[i] = c.isEmpty() ? QChar(u' ') : c.at(0);
}

QString BosDizi()
{
    return QString(core::kGunSayisi, u' ');
}

}  // namespace

// Leaves noon blank in each slot it handles. "d" on both halves becomes "D", a code on one half
// becomes a lower-case morning code, and "r" with "d" keeps "r" and reports the pair.
void TamGuneCevir(QString& sabah, QString& oglen, bool buyukHarf, QList<DusenOgleKodu>* dusenler)
{
    for (int i = 0; i < core::kGunSayisi; ++i) {
        QString s = Karakter(sabah, i);
        const QString o = Karakter(oglen, i);
        if (s.isEmpty() && o.isEmpty())
            continue;
        // The absence is kept but not the half it fell in: a noon "d" becomes a morning "d", and
        // SabahOgleyeCevir will not move it back to noon.
        if (s.isEmpty()) {
            Yaz(sabah, i, core::TurkceKucukHarf(o));
            Yaz(oglen, i, QString());
            continue;
        }
        // This lowers a whole-day code as well: "D" with a blank noon gives "d". Strings already
        // in whole-day form must therefore not come through here again.
        if (o.isEmpty()) {
            Yaz(sabah, i, core::TurkceKucukHarf(s));
            continue;
        }
        // The comparison is exact, case included, so "D" against "d" also counts as two different
        // codes.
        if (s != o && dusenler) {
            DusenOgleKodu d;
            d.sira = i + 1;
            d.sabah = s;
            d.oglen = o;
            dusenler->append(d);
        }
        Yaz(sabah, i, s == o ? core::TurkceBuyukHarf(s) : core::TurkceKucukHarf(s));
        Yaz(oglen, i, QString());
    }
    if (!buyukHarf)
        return;
    // The two strings pair up by position: "i" and "İ" both stand at index 4. A code outside the
    // list, or a blank, is not found and stays as it is.
    static const QString kucuk = QStringLiteral("dsnrigfmc");
    static const QString buyuk = QStringLiteral("DSNRİGFMC");
    for (QString* dizi : {&sabah, &oglen})
        for (int i = 0; i < core::kGunSayisi && i < dizi->size(); ++i) {
            const int k = kucuk.indexOf((*dizi)[i]);
            if (k >= 0)
                (*dizi)[i] = buyuk.at(k);
        }
}

void SabahOgleyeCevir(QString& sabah, QString& oglen)
{
    for (int i = 0; i < core::kGunSayisi; ++i) {
        const QString s = Karakter(sabah, i);
        if (s.isEmpty())
            continue;
        // A code that upper-casing leaves unchanged stands for the whole day: "D" becomes "d" in
        // both halves. A lower-case code is already a half day, so it stays in the morning and
        // noon is not touched.
        if (core::TurkceBuyukHarf(s) == s) {
            const QString k = core::TurkceKucukHarf(s);
            Yaz(sabah, i, k);
            Yaz(oglen, i, k);
        }
    }
}

int DevamsizliklariDonustur(db::Database& yil, bool tamGundenMi, bool buyukHarf, const QString& arsivAdi,
                            const std::function<void(int, int)>& ilerleme, const std::function<void()>& ayniIslemde,
                            QList<DusenOgleKodu>* dusenler)
{
    QStringList tablolar{QStringLiteral("OgrenciDevamsizlik")};
    if (!arsivAdi.isEmpty())
        tablolar << arsivAdi + QStringLiteral(".OgrenciDevamsizlik");
    db::Transaction tx(yil);
    int toplam = 0;
    // Counted over both tables before the first row is converted, so that the total given to the
    // progress callback stays the same throughout.
    for (const QString& t : tablolar)
        toplam += static_cast<int>(yil.scalar(QStringLiteral("SELECT Count(*) FROM ") + t).asInt());
    int yapilan = 0;
    for (const QString& t : tablolar) {
        struct Satir { qint64 no; QString sabah, oglen; };
        QList<Satir> satirlar;
        {
            // All rows are copied out first, and the enclosing block ends the recordset before the
            // updates of the same table begin.
            db::Recordset rs = yil.query(QStringLiteral("SELECT D_Ogr_Konaklik_No, D_Sabah, D_Oglen FROM ") + t);
            for (; !rs.eof(); rs.moveNext())
                satirlar.append({rs.fields(0).asInt(),
                                 rs.fields(1).isNull() ? BosDizi() : rs.fields(1).asString(),
                                 rs.fields(2).isNull() ? BosDizi() : rs.fields(2).asString()});
        }
        const QString guncelle =
            QStringLiteral("UPDATE ") + t + QStringLiteral(" SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?");
        // The file of an attached table is named by its alias here; the
        // caller that attached it knows its name.
        const QString dosyaAdi = t.contains(u'.') ? t.section(u'.', 0, 0) : QFileInfo(yil.path()).fileName();
        // Names are looked up in the file that holds the row: "arsiv.OgrenciDevamsizlik" leads to
        // "arsiv.OgrenciGenel", the open file's own table to plain "OgrenciGenel".
        const QString adSorgusu = (t.contains(u'.') ? t.section(u'.', 0, 0) + QStringLiteral(".") : QString())
            + QStringLiteral("OgrenciGenel");
        for (Satir& s : satirlar) {
            if (tamGundenMi) {
                SabahOgleyeCevir(s.sabah, s.oglen);
            } else {
                // TamGuneCevir fills in only slot and codes. Entries from index `once` onward
                // belong to this row and get its number, names and file below.
                const qsizetype once = dusenler ? dusenler->size() : 0;
                TamGuneCevir(s.sabah, s.oglen, buyukHarf, dusenler);
                if (dusenler && dusenler->size() > once) {
                    db::Recordset ad = yil.query(
                        QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi FROM ") + adSorgusu
                            + QStringLiteral(" WHERE Ogr_Konaklik_No=?"),
                        {s.no});
                    for (qsizetype i = once; i < dusenler->size(); ++i) {
                        DusenOgleKodu& d = (*dusenler)[i];
                        d.dosya = dosyaAdi;
                        d.no = s.no;
                        if (!ad.eof()) {
                            d.adi = ad.fields(0).asString().trimmed();
                            d.soyadi = ad.fields(1).asString().trimmed();
                        }
                    }
                }
            }
            // Rows are written and counted whether or not a code changed, so the result is the
            // number of rows gone through.
            yil.execute(guncelle, {s.sabah, s.oglen, s.no}, db::FailOnError);
            ++yapilan;
            if (ilerleme)
                ilerleme(yapilan, toplam);
        }
    }
    // Runs before the commit, so that what the caller writes here is committed together with the
    // converted rows.
    if (ayniIslemde)
        ayniIslemde();
    tx.commit();
    return yapilan;
}

int YilinDevamModunuDegistir(const QString& ogretimYili, bool tamGundenMi, bool buyukHarf,
                             const std::function<void(int, int)>& ilerleme, DonusumRaporu* rapor)
{
    const QString yilMetni = ogretimYili.trimmed();
    // The settings file is opened (made and upgraded when missing) before it
    // is attached, so that its row can be written in the same transaction.
    core::SabitVeritabaniAc().close();
    db::Database yil = core::YilVeritabaniAc(QString(), yilMetni);
    QStringList ekli;
    // Used on each way out, once the transaction has ended: `tx` lives inside the try block, so it
    // is already destroyed when the handler or the code after the block runs.
    auto ayir = [&] {
        for (const QString& ad : ekli)
            yil.detach(ad);
        ekli.clear();
    };
    int sayi = 0;
    try {
        yil.attach(core::SabitDbYolu(), QStringLiteral("sabit"));
        ekli << QStringLiteral("sabit");
        const QString arsivYolu = core::YilDbYolu(QStringLiteral("A"), yilMetni);
        QString arsivAdi;
        // Canonical paths are compared because the archive path may lead to the file that is
        // already open; attached a second time, its rows would be converted twice.
        if (QFileInfo::exists(arsivYolu)
            && QFileInfo(arsivYolu).canonicalFilePath() != QFileInfo(yil.path()).canonicalFilePath()) {
            yil.attach(arsivYolu, QStringLiteral("arsiv"));
            ekli << QStringLiteral("arsiv");
            arsivAdi = QStringLiteral("arsiv");
        }
        const bool yeniMod = !tamGundenMi;
        // The stored mode is what the strings were converted to last: when it
        // already is the target, a second run would convert converted rows.
        // The look and the conversion share one write transaction, so that
        // two programs cannot both convert.
        db::Transaction tx(yil);
        const db::Value sakli =
            yil.scalar(QStringLiteral("SELECT Tamgunmu FROM sabit.SabitBilgiler WHERE Sb_Yil=?"), {yilMetni});
        // A null mode says nothing about the state of the rows, so the conversion goes ahead then.
        if (!sakli.isNull() && sakli.asBool() == yeniMod) {
            tx.rollback();
            if (rapor)
                rapor->zatenDonusmus = true;
            ayir();
            return 0;
        }
        sayi = DevamsizliklariDonustur(yil, tamGundenMi, buyukHarf, arsivAdi, ilerleme, [&] {
            const qint64 n = yil.execute(QStringLiteral("UPDATE sabit.SabitBilgiler SET Tamgunmu=? WHERE Sb_Yil=?"),
                                         {yeniMod, yilMetni}, db::FailOnError);
            // No row updated means that the year has no settings row yet, so one is added with
            // just the year and the mode.
            if (n == 0)
                yil.execute(QStringLiteral("INSERT INTO sabit.SabitBilgiler (Sb_Yil, Tamgunmu) VALUES (?, ?)"),
                            {yilMetni, yeniMod}, db::FailOnError);
        }, rapor ? &rapor->dusenler : nullptr);
        tx.commit();
        // The conversion knew the archive only by its alias; "arsiv" is replaced by the real file
        // name before the user sees the list.
        if (rapor)
            for (DusenOgleKodu& d : rapor->dusenler)
                if (d.dosya == arsivAdi && !arsivAdi.isEmpty())
                    d.dosya = QFileInfo(arsivYolu).fileName();
    } catch (...) {
        ayir();
        throw;
    }
    ayir();
    return sayi;
}

QString DusenKodlarMetni(const QList<DusenOgleKodu>& dusenler, const QString& ogretimYili)
{
    if (dusenler.isEmpty())
        return QString();
    QStringList satirlar;
    satirlar << QStringLiteral("Sabah kodu farklı olduğu için öğle devamsızlığı tam güne aktarılmayan öğrenciler:");
    // The inner loop moves `i` past neighbouring entries with the same number and file. It takes
    // at least the first one, so the outer loop advances. A student's entries must be adjacent,
    // which is how DevamsizliklariDonustur appends them.
    for (qsizetype i = 0; i < dusenler.size();) {
        const DusenOgleKodu& ilk = dusenler.at(i);
        QStringList gunler;
        for (; i < dusenler.size() && dusenler.at(i).no == ilk.no && dusenler.at(i).dosya == ilk.dosya; ++i) {
            const DusenOgleKodu& d = dusenler.at(i);
            gunler << QStringLiteral("%1 sabah %2, öğle %3").arg(core::SiradanTarih(d.sira, ogretimYili), d.sabah, d.oglen);
        }
        // The four texts go in through one arg call, so that a "%2" inside a name is not taken for
        // a place marker.
        satirlar << QStringLiteral("%1 %2 %3 (%4): %5")
                        .arg(ilk.no)
                        .arg(ilk.adi, ilk.soyadi, ilk.dosya, gunler.join(QStringLiteral("; ")));
    }
    return satirlar.join(QStringLiteral("\r\n"));
}

// Empties whole tables, with no filter by student or day; with both flags false nothing is
// deleted.
void DevamsizliklariSil(db::Database& yil, bool etut, bool konaklik)
{
    db::Transaction tx(yil);
    if (etut)
        yil.execute(QStringLiteral("DELETE FROM ETUTDEVAM"), {}, db::FailOnError);
    if (konaklik)
        yil.execute(QStringLiteral("DELETE FROM OgrenciDevamsizlik"), {}, db::FailOnError);
    tx.commit();
}

}  // namespace settings
