#include "app/DbStartupStore.h"

#include "core/KayitPlani.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/YuklenenAnahtarlar.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"
#include "platform/text/TurkishText.h"

#include <QSet>

#include <algorithm>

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

const QStringList& kullaniciAnahtari()
{
    static const QStringList anahtar{QStringLiteral("Usr_KullaniciAdi"), QStringLiteral("Usr_ProgramID")};
    return anahtar;
}

// A new user's rows, inside the caller's write transaction.
void yeniKullaniciYaz(db::Database& d, const QString& ad, const QList<KullaniciSatiri>& satirlar)
{
    for (const KullaniciSatiri& s : satirlar)
        core::AnahtarlaYaz(d, QStringLiteral("Kullanicilar"), kullaniciAnahtari(),
                           {QStringLiteral("Usr_Program"), QStringLiteral("Usr_Okuma"), QStringLiteral("Usr_Yazma"),
                            QStringLiteral("Usr_KullaniciSifre")},
                           {{ad, s.Usr_ProgramID},
                            {s.Usr_Program, s.Usr_Okuma, s.Usr_Yazma, s.Usr_KullaniciSifre}});
}

// Thrown inside the write's transaction to take it back whole: the name
// the save would give the user was taken by another program meanwhile, or
// a delete found the user changed.
struct AdAlinmis {};
struct KullaniciDegisti {};

// How the question shows a user's field: a password is never shown, only
// whether it is the one given on this screen.
core::DegerGorunumu kullaniciGorunumu(const QString& yeniOzet)
{
    return [yeniOzet](const QString& sutun, const db::Value& v) {
        if (sutun.compare(QLatin1String("Usr_KullaniciSifre"), Qt::CaseInsensitive) == 0)
            return !yeniOzet.isEmpty() && v.asString() == yeniOzet ? QStringLiteral("bu ekranda verilen şifre")
                                                                   : QStringLiteral("başka bir şifre");
        if (sutun.compare(QLatin1String("Usr_Okuma"), Qt::CaseInsensitive) == 0
            || sutun.compare(QLatin1String("Usr_Yazma"), Qt::CaseInsensitive) == 0)
            return v.asBool() ? QStringLiteral("var") : QStringLiteral("yok");
        return v.asString().trimmed();
    };
}

// The question names a field once, however many of the user's rows carry
// it (one password on every row).
core::DegisiklikSorucu tekSoru(const core::DegisiklikSorucu& sor)
{
    return [sor](const QList<core::DegisenAlan>& alanlar) {
        QList<core::DegisenAlan> tek;
        for (const core::DegisenAlan& a : alanlar) {
            const bool var = std::any_of(tek.cbegin(), tek.cend(), [&](const core::DegisenAlan& t) {
                return t.ad == a.ad && t.kayitli == a.kayitli && t.ekrandaki == a.ekrandaki;
            });
            if (!var)
                tek << a;
        }
        return sor && sor(tek);
    };
}

// The rows a user is stored with, by the name as stored (letter case as
// the table compares it).
qint64 kullaniciSatirSayisi(db::Database& v, const QString& ad)
{
    return v.scalar(u"SELECT Count(*) FROM Kullanicilar WHERE Usr_KullaniciAdi = ?", {ad}).asInt();
}

QString kullaniciAdi(const QString& ad)
{
    return QStringLiteral("'%1' kullanıcısı").arg(ad.trimmed());
}

// A name another user holds: nothing written.
core::KayitBildirimi adKayitli(const QString& metin)
{
    return core::KayitBildirimi::Kaydedilmedi(metin, sys::vbExclamation, {}, core::KayitTuru::Eklenmis);
}

// The save of a user's rows: compared and asked about with no transaction
// open, then written in one short transaction.
core::KayitBildirimi kullaniciYaz(db::Database& d, const QString& eskiAd, const QString& ad,
                                  const QList<KullaniciSatiri>& satirlar, const QList<KullaniciSatiri>* yuklenen,
                                  const core::DegisiklikSorucu& sor)
{
    const bool eskiVar = !eskiAd.trimmed().isEmpty();
    const bool ayniKullanici = eskiVar && text::turkishEquals(eskiAd.trimmed(), ad.trimmed());
    // A name taken already is refused before anything is asked; the check
    // that decides runs again inside the write (below).
    if (!ayniKullanici && kullaniciSatirSayisi(d, ad) > 0)
        return adKayitli(userExistsText());
    const QString sifre = QStringLiteral("Usr_KullaniciSifre");
    const QString yeniOzet = satirlar.isEmpty() ? QString() : satirlar.first().Usr_KullaniciSifre;
    // The rows stay under the name they were read by until the rename at
    // the end of the write.
    const QString kimin = eskiVar ? eskiAd : ad;
    core::YuklenenDegerler okunan(QStringLiteral("Kullanicilar"), kullaniciAnahtari());
    if (yuklenen && eskiVar) {
        for (const KullaniciSatiri& y : *yuklenen)
            okunan.hatirla({eskiAd, y.Usr_ProgramID},
                           {{sifre, y.Usr_KullaniciSifre}, {QStringLiteral("Usr_Program"), y.Usr_Program},
                            {QStringLiteral("Usr_Okuma"), y.Usr_Okuma}, {QStringLiteral("Usr_Yazma"), y.Usr_Yazma}},
                           y.kimlik);
    } else if (eskiVar) {
        // Without the rows read, the stored rows are the user's.
        db::Recordset rs = d.query(QStringLiteral("SELECT %1, * FROM Kullanicilar WHERE Usr_KullaniciAdi = ?")
                                       .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Kullanicilar"))),
                                   {eskiAd});
        for (; !rs.eof(); rs.moveNext())
            okunan.hatirla({eskiAd, rs.fields(u"Usr_ProgramID").value()}, rs);
    }
    // A password is never shown: the question only says whose it is.
    const core::DegerGorunumu gorunum = kullaniciGorunumu(yeniOzet);
    // Each node's rights as the screen writes them, and the password (one
    // for all the user's rows). A row read is edited (only what the user
    // changed); a node the user had no row for gets one.
    core::KayitPlani plan;
    db::Params ornek;   // a row read: every row of the user gets its password at the end
    QSet<QString> yeniDugumler;   // a new user's rows, one per node
    for (const KullaniciSatiri& s : satirlar) {
        yeniDugumler.insert(s.Usr_ProgramID.trimmed());
        const db::Params anahtar{kimin, s.Usr_ProgramID};
        const bool duzenle = okunan.iceriyor(anahtar);
        if (duzenle && ornek.empty())
            ornek = anahtar;
        plan.ekle({&okunan, anahtar,
                   {{QStringLiteral("Usr_Program"), s.Usr_Program, QString()},
                    {QStringLiteral("Usr_Okuma"), s.Usr_Okuma, s.Usr_Program.trimmed() + QStringLiteral(" okuma")},
                    {QStringLiteral("Usr_Yazma"), s.Usr_Yazma, s.Usr_Program.trimmed() + QStringLiteral(" yazma")},
                    {sifre, yeniOzet, QStringLiteral("Şifre")}},
                   duzenle ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, gorunum,
                   kullaniciAdi(kimin)});
    }
    const bool adDegisir = eskiVar && eskiAd != ad;
    plan.ekYazim([&](db::Database& v) {
        // The name is still free, under the write lock: another program may
        // have stored a user of it while this save compared and asked. A
        // new user's name holds no rows but the ones just written; a new
        // name none at all. Otherwise the whole write is taken back.
        if (!ayniKullanici) {
            const qint64 kendi = eskiVar ? 0 : qint64(yeniDugumler.size());
            if (kullaniciSatirSayisi(v, ad) > kendi)
                throw AdAlinmis{};
        }
        // One password for all the user's rows: the one the save left on
        // the rows read (the screen's, or the stored one kept on "Hayır").
        if (!ornek.empty())
            v.execute(u"UPDATE Kullanicilar SET Usr_KullaniciSifre = (SELECT Usr_KullaniciSifre FROM Kullanicilar "
                      u"WHERE Usr_KullaniciAdi = ? AND Usr_ProgramID = ?) WHERE Usr_KullaniciAdi = ?",
                      {ornek.at(0), ornek.at(1), kimin}, db::FailOnError);
        // The whole user moves: a row left under the old name would let
        // that name still sign in.
        if (adDegisir)
            v.execute(u"UPDATE Kullanicilar SET Usr_KullaniciAdi = ? WHERE Usr_KullaniciAdi = ?", {ad, eskiAd},
                      db::FailOnError);
    }, adDegisir ? core::KayitPlani::EkYazimZamani::HerZaman : core::KayitPlani::EkYazimZamani::Degisiklikle);
    try {
        return plan.kaydet(d, tekSoru(sor)).bildirim(plan);
    } catch (const AdAlinmis&) {
        // Nothing written: another program stored a user of the name while
        // this save compared and asked.
        return adKayitli(core::EklenmisKayitMesaji(kullaniciAdi(ad)));
    }
}

// The delete of a user: every row read goes, in one short transaction,
// only while it is as read; a user another program changed is asked about
// first, with no transaction open.
core::KayitBildirimi kullaniciSilYaz(db::Database& d, const QString& ad, const QList<KullaniciSatiri>* yuklenen,
                                     const core::DegisiklikSorucu& sor)
{
    const QString adSutunu = QStringLiteral("Usr_KullaniciAdi");
    const QString sifre = QStringLiteral("Usr_KullaniciSifre");
    core::YuklenenDegerler okunan(QStringLiteral("Kullanicilar"), kullaniciAnahtari());
    QList<db::Params> anahtarlar;
    QHash<QString, QString> programlar;     // node → its caption, for the question
    const auto hatirla = [&](const KullaniciSatiri& y) {
        const db::Params anahtar{ad, y.Usr_ProgramID};
        okunan.hatirla(anahtar, {{adSutunu, y.Usr_KullaniciAdi}, {sifre, y.Usr_KullaniciSifre},
                                 {QStringLiteral("Usr_Program"), y.Usr_Program},
                                 {QStringLiteral("Usr_Okuma"), y.Usr_Okuma}, {QStringLiteral("Usr_Yazma"), y.Usr_Yazma}},
                       y.kimlik);
        anahtarlar << anahtar;
        programlar.insert(y.Usr_ProgramID, y.Usr_Program.trimmed());
    };
    if (yuklenen) {
        for (const KullaniciSatiri& y : *yuklenen)
            hatirla(y);
    } else {
        db::Recordset rs = d.query(QStringLiteral("SELECT %1, * FROM Kullanicilar WHERE Usr_KullaniciAdi = ?")
                                       .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Kullanicilar"))),
                                   {ad});
        for (; !rs.eof(); rs.moveNext())
            hatirla({rs.fields(u"Usr_KullaniciAdi").asString(), rs.fields(u"Usr_KullaniciSifre").asString(),
                     rs.fields(u"Usr_Program").asString(), rs.fields(u"Usr_ProgramID").asString(),
                     rs.fields(u"Usr_Okuma").asBool(), rs.fields(u"Usr_Yazma").asBool(), rs.fields(0).asInt()});
    }
    // No row left to read: the plan, holding none, tells the user as
    // deleted already, as it tells one whose rows all went meanwhile.
    const QString kim = kullaniciAdi(ad);
    core::KayitPlani plan;
    for (const db::Params& anahtar : anahtarlar) {
        const QString program = programlar.value(anahtar.at(1).asString());
        plan.ekle({&okunan, anahtar,
                   {{adSutunu, {}, QStringLiteral("Kullanıcı Adı")},
                    {QStringLiteral("Usr_Program"), {}, program},
                    {QStringLiteral("Usr_Okuma"), {}, program + QStringLiteral(" okuma")},
                    {QStringLiteral("Usr_Yazma"), {}, program + QStringLiteral(" yazma")},
                    {sifre, {}, QStringLiteral("Şifre")}},
                   core::PlanKaydi::Sil, kullaniciGorunumu(QString()), kim});
    }
    // "Hayır" keeps the whole user: a user left with some of his rows
    // would still sign in, with rights nobody gave him.
    bool hayir = false;
    const core::DegisiklikSorucu tek = tekSoru(sor);
    const core::DegisiklikSorucu soru = [&](const QList<core::DegisenAlan>& alanlar) {
        const bool evet = tek(alanlar);
        hayir = hayir || !evet;
        return evet;
    };
    plan.ekYazim([&](db::Database& v) {
        if (hayir)
            throw KullaniciDegisti{};
        // A row the user got meanwhile (a right another program gave him)
        // is not the clerk's to delete: the user stays whole.
        if (kullaniciSatirSayisi(v, ad) > 0)
            throw KullaniciDegisti{};
    });
    try {
        return plan.kaydet(d, soru).silmeBildirimi(plan, kim);
    } catch (const KullaniciDegisti&) {
        // Nothing deleted. Kept on "Hayır": nothing to tell.
        if (hayir) {
            core::KayitBildirimi b = core::KayitBildirimi::Kaydedilmedi({});
            b.tur = core::KayitTuru::Degismedi;
            return b;
        }
        return core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral("%1, silinirken başka bir yerden yeni yetkiler almış; silinmedi.\n"
                           "Ekranda şimdi kayıtlı olan yetkileri duruyor.")
                .arg(kim),
            sys::vbExclamation, {}, core::KayitTuru::KosulBozuk);
    }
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
    db::Recordset rs = d.query(u"SELECT rowid AS kimlik, * FROM Kullanicilar WHERE Usr_KullaniciAdi = ?", {ad});
    QList<KullaniciSatiri> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.fields(u"Usr_KullaniciAdi").asString(), rs.fields(u"Usr_KullaniciSifre").asString(),
                    rs.fields(u"Usr_Program").asString(), rs.fields(u"Usr_ProgramID").asString(),
                    rs.fields(u"Usr_Okuma").asBool(), rs.fields(u"Usr_Yazma").asBool(),
                    rs.fields(0).asInt()});
    return out;
}

QString DbStartupStore::simdikiAdi(const QList<KullaniciSatiri>& okunan)
{
    QList<db::Value> kimlikler;
    for (const KullaniciSatiri& s : okunan)
        if (s.kimlik != 0)
            kimlikler << s.kimlik;
    if (kimlikler.isEmpty())
        return {};
    // A rename moves every row of the user in one write: the rows read
    // still stored carry one name.
    db::Database d = open_();
    return d.scalar(u"SELECT Min(Usr_KullaniciAdi) FROM Kullanicilar WHERE rowid IN (?)", {db::Value(kimlikler)})
        .asString()
        .trimmed();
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
    return kullaniciyiKaydet(eskiAd, ad, satirlar, yuklenen, {}).kaydedildi;
}

core::KayitBildirimi DbStartupStore::kullaniciyiKaydet(const QString& eskiAd, const QString& ad,
                                                       const QList<KullaniciSatiri>& satirlar,
                                                       const QList<KullaniciSatiri>* yuklenen,
                                                       const core::DegisiklikSorucu& sor)
{
    db::Database d = open_();
    return kullaniciYaz(d, eskiAd, ad, satirlar, yuklenen, sor);
}

bool DbStartupStore::ilkKullaniciKaydet(const QString& ad, const QList<KullaniciSatiri>& satirlar)
{
    db::Database d = open_();
    // A write transaction from its start: a second program's test waits
    // until this one's user is stored, and then sees it.
    db::Transaction tx(d);
    if (kullaniciVar(d))
        return false;
    yeniKullaniciYaz(d, ad, satirlar);
    tx.commit();
    return true;
}

core::KayitBildirimi DbStartupStore::kullaniciSil(const QString& ad, const QList<KullaniciSatiri>* yuklenen,
                                                  const core::DegisiklikSorucu& sor)
{
    db::Database d = open_();
    return kullaniciSilYaz(d, ad, yuklenen, sor);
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
    // Each institution with its identity: one another program deletes and
    // makes again under the same code is another institution.
    db::Recordset rs = d.query(QStringLiteral("SELECT %1, Kurum_Kodu, Kurum_Adi FROM Kurumlar ORDER BY Kurum_Kodu")
                                   .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Kurumlar"))));
    QList<Kurum> out;
    for (; !rs.eof(); rs.moveNext()) {
        const QString ad = rs.fields(u"Kurum_Adi").asString();
        out.append({int(rs.fields(u"Kurum_Kodu").asInt()), ad, false, true, ad, rs.fields(0).asInt()});
    }
    return out;
}

KurumKaydi DbStartupStore::kurumlariKaydet(const QList<Kurum>& kurumlar, const core::DegisiklikSorucu& sor)
{
    db::Database d = open_();
    const QString adSutunu = QStringLiteral("Kurum_Adi");
    // The names as the list read them: a row read is an edit of only the
    // name the clerk changed; every other row is new.
    core::YuklenenDegerler okunan(QStringLiteral("Kurumlar"), {QStringLiteral("Kurum_Kodu")});
    for (const Kurum& k : kurumlar)
        if (k.okunan && !k.yeni)
            okunan.hatirla({k.Kurum_Kodu}, {{adSutunu, k.okunanAd}}, k.kimlik);
    core::KayitPlani plan;
    // A row read that another program deleted meanwhile is passed over and
    // never added back; the others are saved.
    core::ListePlani liste(plan, okunan, core::Politika::Atla());
    QList<int> yeniler;         // the new rows, by their place in `kurumlar`
    QSet<int> yeniKayitlar;     // ... and by their record in the plan
    for (int i = 0; i < kurumlar.size(); ++i) {
        const Kurum& k = kurumlar.at(i);
        const db::Params kod{k.Kurum_Kodu};
        const bool yeni = !okunan.iceriyor(kod);
        const int kayit = liste.satir(
            kod, {{adSutunu, k.Kurum_Adi, QStringLiteral("%1 kodlu kurumun adı").arg(k.Kurum_Kodu)}},
            QStringLiteral("%1 kodlu kurum").arg(k.Kurum_Kodu));
        if (yeni) {
            yeniler << i;
            if (kayit >= 0)
                yeniKayitlar.insert(kayit);
        }
    }
    // A new row whose code another program stored meanwhile under another
    // name is passed over by the plan (the stored one is not written over);
    // it goes in the same short transaction under the next free code, so
    // that two institutions never share a code (and a data folder). Each
    // attempt starts from the codes proposed.
    QList<int> yeniKodlar;
    int yeniYazilan = 0;        // new rows the last attempt inserted under another code
    plan.ekYazim([&](db::Database& v) {
        yeniKodlar.clear();
        yeniYazilan = 0;
        for (int i : yeniler) {
            const Kurum& k = kurumlar.at(i);
            int kod = k.Kurum_Kodu;
            db::Recordset rs = v.query(u"SELECT Kurum_Adi FROM Kurumlar WHERE Kurum_Kodu = ?", {kod});
            const bool alinmis = !rs.eof();
            const bool ayni = alinmis && rs.fields(u"Kurum_Adi").asString().trimmed() == k.Kurum_Adi.trimmed();
            rs.close();
            if (alinmis && !ayni)
                kod = int(v.scalar(u"SELECT MAX(Kurum_Kodu) FROM Kurumlar").asInt()) + 1;
            if (!ayni) {
                v.execute(u"INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (?, ?)", {kod, k.Kurum_Adi},
                          db::FailOnError);
                ++yeniYazilan;
            }
            yeniKodlar << kod;
        }
    }, yeniler.isEmpty() ? core::KayitPlani::EkYazimZamani::Degisiklikle : core::KayitPlani::EkYazimZamani::HerZaman);
    core::KayitSonucu sonuc = plan.kaydet(d, sor);
    // A new row is stored in the end, under its code or the next free one
    // (which the screen names): the sentence is only about the rows read.
    sonuc.atlananlar.removeIf([&](int r) { return yeniKayitlar.contains(r); });
    sonuc.eklenmisler.removeIf([&](int r) { return yeniKayitlar.contains(r); });
    // A new row stored under the next free code is a change of the clerk's
    // that went through, though the plan passed its record over.
    if (sonuc.tur == core::KayitSonucu::Degismedi && yeniYazilan > 0)
        sonuc.tur = core::KayitSonucu::Kaydedildi;
    KurumKaydi kayit{sonuc.bildirim(plan), {}};
    if (!kayit.bildirim.kaydedildi)
        return kayit;
    // What is stored now, in the order handed in, each row with the
    // identity of the row stored under its code: a row read that is no
    // longer stored is left out, whether the clerk changed it or not.
    QHash<int, std::pair<QString, qint64>> kayitli;
    for (db::Recordset rs = d.query(QStringLiteral("SELECT %1, Kurum_Kodu, Kurum_Adi FROM Kurumlar ORDER BY Kurum_Kodu")
                                        .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Kurumlar"))));
         !rs.eof(); rs.moveNext()) {
        const int kod = int(rs.fields(1).asInt());
        if (!kayitli.contains(kod))
            kayitli.insert(kod, {rs.fields(2).asString(), rs.fields(0).asInt()});
    }
    QList<Kurum>& kaydedilen = kayit.kurumlar;
    for (int i = 0, y = 0; i < kurumlar.size(); ++i) {
        Kurum k = kurumlar.at(i);
        if (!yeniler.contains(i)) {
            const auto s = kayitli.constFind(k.Kurum_Kodu);
            if (s == kayitli.constEnd())
                continue;
            // The clerk's name, or the one kept on "Hayır".
            k.Kurum_Adi = s->first;
            k.kimlik = s->second;
        } else {
            k.Kurum_Kodu = yeniKodlar.value(y++, k.Kurum_Kodu);
            k.kimlik = kayitli.value(k.Kurum_Kodu).second;
        }
        k.yeni = false;
        k.okunan = true;
        k.okunanAd = k.Kurum_Adi;
        kaydedilen << k;
    }
    return kayit;
}

}  // namespace app
