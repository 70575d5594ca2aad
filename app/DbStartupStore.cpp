#include "app/DbStartupStore.h"

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/YuklenenAnahtarlar.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"
#include "platform/text/TurkishText.h"

namespace app {

namespace {

bool kullaniciVar(db::Database& d)
{
    db::Recordset rs = d.query(u"SELECT Usr_KullaniciAdi FROM Kullanicilar");
    for (; !rs.eof(); rs.moveNext())
        if (!rs.fields(u"Usr_KullaniciAdi").asString().trimmed().isEmpty())
            return true;
    return false;
}

// The body of a user's save, inside the caller's write transaction.
bool kullaniciYaz(db::Database& d, const QString& eskiAd, const QString& ad, const QList<KullaniciSatiri>& satirlar,
                  const QList<KullaniciSatiri>* yuklenen = nullptr)
{
    const bool ayniKullanici = !eskiAd.trimmed().isEmpty() && text::turkishEquals(eskiAd.trimmed(), ad.trimmed());
    if (!ayniKullanici
        && d.scalar(u"SELECT Count(*) FROM Kullanicilar WHERE Usr_KullaniciAdi = ?", {ad}).asInt() > 0)
        return false;
    const QString sifre = QStringLiteral("Usr_KullaniciSifre");
    const QString yeniOzet = satirlar.isEmpty() ? QString() : satirlar.first().Usr_KullaniciSifre;
    const QStringList anahtar{QStringLiteral("Usr_KullaniciAdi"), QStringLiteral("Usr_ProgramID")};
    // Each node's rights as the screen writes them, and the password (one
    // for all the user's rows). With the rows the screen read: only what the
    // user changed, and a value another program stored since only after one
    // question ("Hayır" keeps it).
    QList<QList<core::YazilacakAlan>> alanlar;
    for (const KullaniciSatiri& s : satirlar)
        alanlar.append({{QStringLiteral("Usr_Program"), s.Usr_Program, QString()},
                        {QStringLiteral("Usr_Okuma"), s.Usr_Okuma, s.Usr_Program.trimmed() + QStringLiteral(" okuma")},
                        {QStringLiteral("Usr_Yazma"), s.Usr_Yazma, s.Usr_Program.trimmed() + QStringLiteral(" yazma")}});
    QList<core::YazilacakAlan> sifreAlani{{sifre, yeniOzet, QStringLiteral("Şifre")}};
    core::YuklenenDegerler okunan(QStringLiteral("Kullanicilar"), anahtar);
    if (yuklenen && !eskiAd.trimmed().isEmpty()) {
        for (const KullaniciSatiri& y : *yuklenen)
            okunan.hatirla({eskiAd, y.Usr_ProgramID},
                           {{sifre, y.Usr_KullaniciSifre}, {QStringLiteral("Usr_Program"), y.Usr_Program},
                            {QStringLiteral("Usr_Okuma"), y.Usr_Okuma}, {QStringLiteral("Usr_Yazma"), y.Usr_Yazma}});
        // A password is never shown: the question only says whose it is.
        const core::DegerGorunumu gorunum = [&](const QString& sutun, const db::Value& v) {
            if (sutun == sifre)
                return v.asString() == yeniOzet ? QStringLiteral("bu ekranda verilen şifre")
                                                : QStringLiteral("başka bir şifre");
            return v.asBool() ? QStringLiteral("var") : QStringLiteral("yok");
        };
        core::DegisiklikSorusu soru;
        if (!yuklenen->isEmpty())
            soru.ekle(okunan, d, {eskiAd, yuklenen->first().Usr_ProgramID}, sifreAlani, gorunum);
        for (int i = 0; i < satirlar.size(); ++i)
            soru.ekle(okunan, d, {eskiAd, satirlar.at(i).Usr_ProgramID}, alanlar[i], gorunum);
        soru.sor();
    }
    // The password unchanged or kept: rows read keep theirs, rows added get
    // the stored one.
    const bool sifreYazilir = !sifreAlani.isEmpty() && !satirlar.isEmpty();
    const db::Value sifreDegeri =
        sifreYazilir ? db::Value(yeniOzet)
                     : d.scalar(u"SELECT Usr_KullaniciSifre FROM Kullanicilar WHERE Usr_KullaniciAdi = ?", {eskiAd});
    for (int i = 0; i < satirlar.size(); ++i)
        if (sifreYazilir || !okunan.iceriyor({eskiAd, satirlar.at(i).Usr_ProgramID}))
            alanlar[i].append({sifre, sifreDegeri, QString()});
    // The whole user moves: a row left under the old name would let that
    // name still sign in.
    if (!eskiAd.trimmed().isEmpty() && eskiAd != ad)
        d.execute(u"UPDATE Kullanicilar SET Usr_KullaniciAdi = ? WHERE Usr_KullaniciAdi = ?", {ad, eskiAd},
                  db::FailOnError);
    if (sifreYazilir)
        d.execute(u"UPDATE Kullanicilar SET Usr_KullaniciSifre = ? WHERE Usr_KullaniciAdi = ?", {yeniOzet, ad},
                  db::FailOnError);
    for (int i = 0; i < satirlar.size(); ++i) {
        const KullaniciSatiri& s = satirlar.at(i);
        core::KayitSatiri satir{{s.Usr_KullaniciAdi, s.Usr_ProgramID}, {}};
        QStringList sutunlar;
        for (const core::YazilacakAlan& a : alanlar.at(i)) {
            sutunlar << a.sutun;
            satir.degerler.push_back(a.deger);
        }
        core::AnahtarlaYaz(d, QStringLiteral("Kullanicilar"), anahtar, sutunlar, satir);
    }
    return true;
}

}  // namespace

DbStartupStore::DbStartupStore(std::function<db::Database()> open) : open_(std::move(open)) {}

QStringList DbStartupStore::yillar(bool newestFirst)
{
    db::Database d = open_();
    db::Recordset rs = d.query(newestFirst ? u"SELECT DISTINCT Sb_Yil FROM SabitBilgiler ORDER BY Sb_Yil DESC"
                                           : u"SELECT Sb_Yil FROM SabitBilgiler ORDER BY Sb_Yil");
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << rs.fields(u"Sb_Yil").asString().trimmed();
    return out;
}

void DbStartupStore::yilEkle(const QString& yil)
{
    db::Database d = open_();
    try {
        d.execute(u"INSERT INTO SabitBilgiler (Sb_Yil, Tamgunmu) VALUES (?, ?)", {yil, false}, db::FailOnError);
    } catch (const db::Error& e) {
        // Another copy of the program starting at the same moment added it.
        if (e.number() != db::err::DuplicateKey)
            throw;
    }
}

bool DbStartupStore::kullaniciVarmi()
{
    db::Database d = open_();
    return kullaniciVar(d);
}

QList<KullaniciSatiri> DbStartupStore::kullaniciSatirlari(const QString& ad)
{
    db::Database d = open_();
    db::Recordset rs = d.query(u"SELECT * FROM Kullanicilar WHERE Usr_KullaniciAdi = ?", {ad});
    QList<KullaniciSatiri> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.fields(u"Usr_KullaniciAdi").asString(), rs.fields(u"Usr_KullaniciSifre").asString(),
                    rs.fields(u"Usr_Program").asString(), rs.fields(u"Usr_ProgramID").asString(),
                    rs.fields(u"Usr_Okuma").asBool(), rs.fields(u"Usr_Yazma").asBool()});
    return out;
}

QList<KullaniciOzeti> DbStartupStore::kullanicilar()
{
    db::Database d = open_();
    db::Recordset rs = d.query(u"SELECT DISTINCT Usr_KullaniciAdi, Usr_KullaniciSifre FROM Kullanicilar");
    QList<KullaniciOzeti> out;
    for (; !rs.eof(); rs.moveNext()) {
        const QString ad = rs.fields(u"Usr_KullaniciAdi").asString().trimmed();
        if (ad.isEmpty())
            continue;
        bool seen = false;
        for (const KullaniciOzeti& o : out)
            seen = seen || text::turkishEquals(o.ad, ad);
        if (!seen)
            out.append({ad, rs.fields(u"Usr_KullaniciSifre").asString().trimmed()});
    }
    return out;
}

bool DbStartupStore::kullaniciKaydet(const QString& eskiAd, const QString& ad,
                                     const QList<KullaniciSatiri>& satirlar, const QList<KullaniciSatiri>* yuklenen)
{
    db::Database d = open_();
    db::Transaction tx(d);
    if (!kullaniciYaz(d, eskiAd, ad, satirlar, yuklenen))
        return false;
    tx.commit();
    return true;
}

bool DbStartupStore::ilkKullaniciKaydet(const QString& ad, const QList<KullaniciSatiri>& satirlar)
{
    db::Database d = open_();
    // A write transaction from its start: a second program's test waits
    // until this one's user is stored, and then sees it.
    db::Transaction tx(d);
    if (kullaniciVar(d) || !kullaniciYaz(d, QString(), ad, satirlar))
        return false;
    tx.commit();
    return true;
}

void DbStartupStore::kullaniciSil(const QString& ad)
{
    db::Database d = open_();
    d.execute(u"DELETE FROM Kullanicilar WHERE Usr_KullaniciAdi = ?", {ad}, db::FailOnError);
}

QStringList DbStartupStore::yazmaYetkilileri(const QString& key)
{
    db::Database d = open_();
    db::Recordset rs = d.query(
        u"SELECT DISTINCT Usr_KullaniciAdi FROM Kullanicilar WHERE Usr_ProgramID = ? AND Usr_Yazma <> 0", {key});
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << rs.fields(u"Usr_KullaniciAdi").asString().trimmed();
    return out;
}

void DbStartupStore::kurumlarTablosunuOlustur()
{
    db::Database d = open_();
    if (d.tableExists(u"Kurumlar"))
        return;
    try {
        core::sema::TabloOlustur(d, core::sema::KurumlarTablosu());
    } catch (const db::Error& e) {
        // Made by another copy of the program in the meantime: that is the table wanted.
        if (e.number() != db::err::TableExists || !d.tableExists(u"Kurumlar"))
            throw;
    }
}

QList<Kurum> DbStartupStore::kurumlar()
{
    db::Database d = open_();
    db::Recordset rs = d.query(u"SELECT Kurum_Kodu, Kurum_Adi FROM Kurumlar ORDER BY Kurum_Kodu");
    QList<Kurum> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({int(rs.fields(u"Kurum_Kodu").asInt()), rs.fields(u"Kurum_Adi").asString()});
    return out;
}

QList<Kurum> DbStartupStore::kurumlariKaydet(const QList<Kurum>& kurumlar)
{
    db::Database d = open_();
    db::Transaction tx(d);
    QList<Kurum> kaydedilen;
    for (Kurum k : kurumlar) {
        if (k.yeni) {
            db::Recordset rs = d.query(u"SELECT Kurum_Adi FROM Kurumlar WHERE Kurum_Kodu = ?", {k.Kurum_Kodu});
            const bool alinmis = !rs.eof();
            const bool ayni = alinmis && rs.fields(u"Kurum_Adi").asString().trimmed() == k.Kurum_Adi.trimmed();
            rs.close();
            if (alinmis && !ayni)
                k.Kurum_Kodu = int(d.scalar(u"SELECT MAX(Kurum_Kodu) FROM Kurumlar").asInt()) + 1;
            if (!ayni)
                d.execute(u"INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (?, ?)",
                          {k.Kurum_Kodu, k.Kurum_Adi}, db::FailOnError);
            k.yeni = false;
            kaydedilen << k;
            continue;
        }
        const qint64 n = d.execute(u"UPDATE Kurumlar SET Kurum_Adi = ? WHERE Kurum_Kodu = ?",
                                   {k.Kurum_Adi, k.Kurum_Kodu}, db::FailOnError);
        if (n == 0)
            d.execute(u"INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (?, ?)", {k.Kurum_Kodu, k.Kurum_Adi},
                      db::FailOnError);
        kaydedilen << k;
    }
    tx.commit();
    return kaydedilen;
}

}  // namespace app
