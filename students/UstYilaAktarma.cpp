#include "students/UstYilaAktarma.h"

#include "core/MetinIslemleri.h"
#include "core/Degerler.h"
#include "core/Guncelleme.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"
#include "core/Oturum.h"
#include "core/OrtakAramalar.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"
#include "rooms/YerlesimKurali.h"
#include "students/ArsivTasima.h"
#include "students/NumaraKurali.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <optional>

namespace students {

namespace {

// The rows carried, with the column holding the number.
struct AktarilanTablo {
    const char16_t* tablo;
    const char16_t* kolon;
};
constexpr AktarilanTablo kAktarilanlar[] = {
    {u"OgrenciKonaklik", u"A_Ogr_Konaklik_No"},
    {u"OgrenciGenel", u"Ogr_Konaklik_No"},
    {u"OgrenciZimmet", u"Z_Ogr_Konaklik_No"},
};

QString metin(const db::Value& v) { return v.isNull() ? QString() : v.asString().trimmed(); }

void goster(const QString& m, int simge, QObject* sahip)
{
    sys::msgBox(m, sys::vbOKOnly | simge, sys::programTitle(), sahip);
}

// The next year defines the room with beds.
bool HedefYilOdaVarmi(db::Database& h, const QString& bina, const QString& kat, const QString& oda)
{
    try {
        const db::Value t = h.scalar(QStringLiteral("SELECT SUM(ODA_Yatak_Sayisi) AS Toplam FROM Oda WHERE ODA_Bina_No=? "
                                                    "AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                                     {bina, kat, oda});
        return !t.isNull() && t.asDouble() != 0;
    } catch (const db::Error&) {
        return false;
    }
}

// The next year holds any school.
bool HedefYilOkulVarmi(db::Database& h)
{
    try {
        return h.scalar(QStringLiteral("SELECT COUNT(*) FROM Okul")).asInt() > 0;
    } catch (const db::Error&) {
        return false;
    }
}

}  // namespace

QString SonrakiOgretimYili(const QString& ogretimYili)
{
    const QString y = ogretimYili.trimmed();
    if (y.size() != 9 || y[4] != u'-') return {};
    bool a = false, b = false;
    const int bas = y.left(4).toInt(&a), son = y.right(4).toInt(&b);
    if (!a || !b) return {};
    return QStringLiteral("%1-%2").arg(bas + 1).arg(son + 1);
}

QString OdaAktarmaSorusu()
{
    return QStringLiteral(" Öğrenci bir sonraki yıla aktarılamaz. Bina ve oda bilgileriniz tanımlı değil. Üzerinde "
                          "çalıştığınız yılın bina ve oda bilgilerini aktarmak istiyormusunuz?");
}

QString OkulAktarmaSorusu()
{
    return QStringLiteral(" Öğrenci bir sonraki yıla aktarılamaz.  \r\n Okul bilgileriniz tanımlı değil.\r\n Üzerinde "
                          "çalıştığınız yılın tanımlamalarını aktarmak istiyormusunuz?");
}

namespace {

// The refusal of a folder on the copy's way that is a link, or no folder.
db::Error BaglantiReddi(const QString& klasor)
{
    return db::Error(db::err::InvalidPath,
                     QStringLiteral("'%1' bir bağlantı ya da klasör değil (ya da üstündeki bir klasör öyle); olduğu gibi "
                                    "bırakıldı.")
                         .arg(QDir::toNativeSeparators(klasor)));
}

}  // namespace

QString YilDosyasiYedekle(const QString& yol)
{
    // Made from the data root down without following a link (FileOps.h):
    // an "UstYilAktarma" that is a link puts no copy where it points.
    const QString ust = QFileInfo(yol).absolutePath() + QStringLiteral("/UstYilAktarma");
    const QString klasor = sys::makeFolder(ust + QStringLiteral("/D_") +
                                           sys::clock().now().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    if (klasor.isEmpty()) {
        const sys::Fd bak(sys::openFolder(sys::resolvePath(ust)));
        if (!bak.valid() && (errno == ELOOP || errno == ENOTDIR)) throw BaglantiReddi(sys::resolvePath(ust));
        throw db::Error(db::err::InvalidPath, db::errorText(db::err::InvalidPath) + QStringLiteral(" (UstYilAktarma)"));
    }
    // SQLite writes a file through its path: a folder on that path swapped
    // for a link after the check would take the copy out of the data root.
    // So SQLite writes it into a folder of this process's own, outside the
    // data root, and the copy takes its place in the year's folder through
    // folders walked from the data root, never through a link, under a name
    // no file has yet.
    QTemporaryDir calisma(QDir(QDir::tempPath()).filePath(QStringLiteral("konaklik-kopya-XXXXXX")));
    if (!calisma.isValid())
        throw db::Error(db::err::Generic, QStringLiteral("%1 dosyasının kopyası için %2 klasöründe çalışma klasörü "
                                                         "oluşturulamadı.")
                                              .arg(QDir::toNativeSeparators(yol), QDir::toNativeSeparators(QDir::tempPath())));
    const QString kopya = calisma.filePath(QFileInfo(yol).fileName());
    // Every failure is told in a sentence of its own, naming the file.
    try {
        db::Database k = db::Database::open(yol);
        k.backupTo(kopya);
        k.close();
    } catch (const db::Error& e) {
        throw db::Error(e.number(), core::MesgulMu(e) ? core::MesgulMesaji(QFileInfo(yol).fileName())
                                                      : QStringLiteral("%1 dosyasının kopyası alınamadı.")
                                                            .arg(QDir::toNativeSeparators(yol)));
    }
    const auto yerlesmedi = [&](const QString& hedef, int e) {
        if (e == ELOOP || e == ENOTDIR) return BaglantiReddi(klasor);
        return db::Error(db::err::Generic, QStringLiteral("'%1' yazılamadı: %2.")
                                               .arg(QDir::toNativeSeparators(hedef), sys::hataNedeni(e)));
    };
    // A copy kept in that second before keeps its name: the next free one
    // is taken (the look beside the name only skips ahead; the rename
    // itself never replaces an entry).
    const QFileInfo ad(yol);
    QString hedef;
    for (int i = 1; i <= 1000; ++i) {
        hedef = klasor + u'/' +
                (i == 1 ? ad.fileName() : ad.completeBaseName() + u'_' + QString::number(i) + u'.' + ad.suffix());
        struct stat st {};
        if (::lstat(QFile::encodeName(hedef).constData(), &st) == 0) continue;
        const QString gecici = sys::createOwnerOnlyTempFile(hedef);
        if (gecici.isEmpty()) throw yerlesmedi(hedef, errno);
        if (sys::copyFileContent(kopya, gecici) && sys::renameNoReplace(gecici, hedef)) return hedef;
        const int e = errno;
        sys::removePlainFile(gecici);
        if (e != EEXIST) throw yerlesmedi(hedef, e);
    }
    throw yerlesmedi(hedef, EEXIST);
}

namespace {

// A promotion refused from inside its write: nothing is written.
struct AktarmaReddi {
    QString mesaj;
};

// The student's rows of one table: lower-case column -> value, each row.
QList<QHash<QString, db::Value>> Satirlar(db::Database& v, const QString& tablo, const QString& kolon, qint64 no)
{
    QList<QHash<QString, db::Value>> l;
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(tablo, kolon), {no});
    for (; !rs.eof(); rs.moveNext())
        l << core::KucukAdlaSatir(rs);
    return l;
}

// Why the next year cannot take the student: its number given to another
// student there, or his place there breaking a placing condition (his bed
// or locker taken by another, his room not a dormitory of his gender with
// that bed); "" when it can.
QString HedefYilEngeli(db::Database& h, const QString& hedefYil, qint64 no, const QHash<QString, db::Value>& genel,
                       const QHash<QString, db::Value>& konaklik)
{
    db::Recordset g = h.query(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel "
                                             "WHERE Ogr_Konaklik_No=?"),
                              {no});
    if (!g.eof() && (g.fields(0).asInt() != genel.value(QStringLiteral("ogr_numarasi")).asInt() ||
                     metin(g.fields(1).value()).compare(metin(genel.value(QStringLiteral("ogr_adi"))), Qt::CaseInsensitive) != 0 ||
                     metin(g.fields(2).value()).compare(metin(genel.value(QStringLiteral("ogr_soyadi"))), Qt::CaseInsensitive) != 0))
        return QStringLiteral("%1 yılında %2 konaklik numarası başka bir öğrencide (%3 %4) bulunuyor")
            .arg(hedefYil, QString::number(no), metin(g.fields(1).value()), metin(g.fields(2).value()));
    g.close();
    const QString bina = metin(konaklik.value(QStringLiteral("a_ogr_bina_no")));
    const QString kat = metin(konaklik.value(QStringLiteral("a_ogr_kat_no")));
    const QString oda = metin(konaklik.value(QStringLiteral("a_ogr_oda_no")));
    const QString yatak = metin(konaklik.value(QStringLiteral("a_ogr_yatak_no")));
    const QString dolap = metin(konaklik.value(QStringLiteral("a_ogr_dolap_no")));
    // The placing conditions in the next year's file, where nothing of his
    // place is his yet: the room there, its kind, gender and beds, and the
    // bed and locker nobody else holds there.
    const rooms::YerlesimDenetimi d =
        rooms::YerlesimiDenetle(h, no, metin(genel.value(QStringLiteral("ogr_nufus_cinsiyet"))),
                                {bina, kat, oda, yatak, dolap}, {}, {rooms::SerbestDolapAtamasi(), nullptr, {}});
    if (!d.tutuyor()) return QStringLiteral("%1 yılında: %2").arg(hedefYil, d.mesaj());
    return {};
}

}  // namespace

QString OgrenciAktar(qint64 konaklikNo, const QString& hedefYil, QString* fotografNotu, const core::DegisiklikSorucu& sor)
{
    const QString buYil = core::oturum().OgretimYili.trimmed();
    const QString hedefYolu = core::YilDbYolu(QString(), hedefYil);
    QString tablo;
    try {
        db::Database k = core::YilVeritabaniAc(QString());
        db::Database h = db::Database::open(hedefYolu);
        const db::Schema hs = h.schema();
        const db::Schema ks = k.schema();

        // Column by name: every column of the source must be in the target.
        QHash<QString, QStringList> kolonlar;    // table -> the source's columns
        for (const AktarilanTablo& t : kAktarilanlar) {
            tablo = QString::fromUtf16(t.tablo);
            if (!hs.tableExists(tablo)) return QStringLiteral("%1 yılının dosyasında %2 tablosu yok").arg(hedefYil, tablo);
            const db::TableDef hedef = hs.table(tablo);
            for (const db::FieldInfo& f : ks.table(tablo).fields) {
                if (!hedef.field(f.name))
                    return QStringLiteral("%1 yılının dosyasının %2 tablosunda %3 alanı yok").arg(hedefYil, tablo, f.name);
                kolonlar[tablo] << f.name;
            }
        }
        tablo.clear();

        // The student as this year holds him.
        QList<QHash<QString, db::Value>> kaynak[3];
        {
            db::Transaction okuma(k, db::Transaction::Read);
            for (int i = 0; i < 3; ++i)
                kaynak[i] = Satirlar(k, QString::fromUtf16(kAktarilanlar[i].tablo),
                                     QString::fromUtf16(kAktarilanlar[i].kolon), konaklikNo);
            okuma.commit();
        }
        k.close();
        const QHash<QString, db::Value> konaklik = kaynak[0].value(0);
        const QHash<QString, db::Value> genel = kaynak[1].value(0);
        if (konaklik.isEmpty() || genel.isEmpty())
            return QStringLiteral("öğrencinin %1 yılındaki kaydı bulunamadı").arg(buYil);
        if (const QString m = HedefYilEngeli(h, hedefYil, konaklikNo, genel, konaklik); !m.isEmpty())
            return m;
        // Nor may the next year's archive hold the number: he would be in
        // both files of that year. It is held by the write too.
        NumaraKurali numaralar(h, false, hedefYil);
        const auto arsivde = [&] {
            return numaralar.digerDosyada(konaklikNo).isEmpty()
                       ? QString()
                       : QStringLiteral("%1 yılının arşivinde (ARSIV.MDB) %2 konaklik numaralı bir öğrenci bulunuyor")
                             .arg(hedefYil, QString::number(konaklikNo));
        };
        if (const QString m = arsivde(); !m.isEmpty()) return m;

        // What the next year holds under his number, as read now: only what
        // differs from this year is written, each field while it is still
        // as read (one another copy changed meanwhile is asked about); a row
        // another copy added meanwhile is not written over, and no row of
        // the next year is deleted.
        core::YuklenenDegerler yk(QStringLiteral("OgrenciKonaklik"), {QStringLiteral("A_Ogr_Konaklik_No")});
        core::YuklenenDegerler yg(QStringLiteral("OgrenciGenel"), {QStringLiteral("Ogr_Konaklik_No")});
        core::KayitPlani plan;
        const auto kayit = [&](core::YuklenenDegerler& y, const QString& t, const db::Params& anahtar,
                               const QHash<QString, db::Value>& satir, const QString& ad) {
            QList<core::YazilacakAlan> alanlar;
            for (const QString& kolon : kolonlar.value(t)) {
                bool anahtarMi = false;
                for (const QString& a : y.anahtarKolonlari())
                    anahtarMi = anahtarMi || a.compare(kolon, Qt::CaseInsensitive) == 0;
                if (!anahtarMi)
                    alanlar.append({kolon, satir.value(core::KucukAd(kolon)), QStringLiteral("%1, %2").arg(ad, kolon)});
            }
            const bool var = y.oku(h, anahtar);
            plan.ekle({&y, anahtar, alanlar, var ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, {}, ad});
        };
        const QString ad = QStringLiteral("%1 yılındaki %2 numaralı öğrenci").arg(hedefYil).arg(konaklikNo);
        kayit(yk, QStringLiteral("OgrenciKonaklik"), {konaklikNo}, konaklik, ad);
        kayit(yg, QStringLiteral("OgrenciGenel"), {konaklikNo}, genel, ad);
        // Items have no key of their own: they are told apart by their
        // values. A kind of item (rows holding the same values) the next
        // year still holds as many times as it did when read is brought to
        // this year's count; one another copy added, removed or changed
        // there meanwhile is left as it is.
        const QStringList& zKolonlari = kolonlar[QStringLiteral("OgrenciZimmet")];
        const auto ayniZimmet = [&](const QHash<QString, db::Value>& a, const QHash<QString, db::Value>& b) {
            for (const QString& kolon : zKolonlari)
                if (!core::AyniKayitliDeger(a.value(core::KucukAd(kolon)), b.value(core::KucukAd(kolon))))
                    return false;
            return true;
        };
        const auto say = [&](const QList<QHash<QString, db::Value>>& l, const QHash<QString, db::Value>& z) {
            return int(std::count_if(l.cbegin(), l.cend(), [&](const auto& x) { return ayniZimmet(x, z); }));
        };
        const QList<QHash<QString, db::Value>> okunanZimmet =
            Satirlar(h, QStringLiteral("OgrenciZimmet"), QStringLiteral("Z_Ogr_Konaklik_No"), konaklikNo);
        plan.ekYazim([&](db::Database& v) {
            // The checks hold for what is stored at the write.
            if (const QString m = HedefYilEngeli(v, hedefYil, konaklikNo, genel, konaklik); !m.isEmpty())
                throw AktarmaReddi{m};
            if (const QString m = arsivde(); !m.isEmpty()) throw AktarmaReddi{m};
            const QList<QHash<QString, db::Value>> simdi =
                Satirlar(v, QStringLiteral("OgrenciZimmet"), QStringLiteral("Z_Ogr_Konaklik_No"), konaklikNo);
            QList<QHash<QString, db::Value>> turler;
            for (const QList<QHash<QString, db::Value>>* l : {&okunanZimmet, &std::as_const(kaynak[2])})
                for (const QHash<QString, db::Value>& z : *l)
                    if (say(turler, z) == 0)
                        turler << z;
            for (const QHash<QString, db::Value>& z : std::as_const(turler)) {
                const int okunan = say(okunanZimmet, z);
                const int kayitli = say(simdi, z);
                const int istenen = say(kaynak[2], z);
                if (kayitli != okunan || kayitli == istenen)
                    continue;
                QStringList kosul;
                QStringList adlar;
                db::Params kosulDegerleri;
                db::Params degerler;
                for (const QString& kolon : zKolonlari) {
                    const db::Value d = z.value(core::KucukAd(kolon));
                    adlar << QStringLiteral("[%1]").arg(kolon);
                    degerler.push_back(d);
                    if (d.isNull()) {
                        kosul << QStringLiteral("[%1] IS NULL").arg(kolon);
                    } else {
                        kosul << QStringLiteral("[%1]=?").arg(kolon);
                        kosulDegerleri.push_back(d);
                    }
                }
                int eklenecek = istenen - kayitli;
                if (eklenecek < 0) {
                    v.execute(QStringLiteral("DELETE FROM OgrenciZimmet WHERE ") + kosul.join(QStringLiteral(" AND ")),
                              kosulDegerleri, db::FailOnError);
                    eklenecek = istenen;
                }
                const QStringList yerler(zKolonlari.size(), QStringLiteral("?"));
                for (int i = 0; i < eklenecek; ++i)
                    v.execute(QStringLiteral("INSERT INTO OgrenciZimmet (%1) VALUES (%2)")
                                  .arg(adlar.join(u','), yerler.join(u',')),
                              degerler, db::FailOnError);
            }
        }, core::KayitPlani::EkYazimZamani::HerZaman);
        plan.yazimlaTut([&numaralar] { return numaralar.tut(); });
        core::KayitSonucu r;
        try {
            r = plan.kaydet(h, sor);
        } catch (const AktarmaReddi& red) {
            return red.mesaj;
        }
        if (!r.kaydedildi())
            return r.mesaj(plan);
    } catch (const db::Error& e) {
        qWarning("Üst yıla aktarma: %s %s: (%d) %s", qUtf8Printable(hedefYil), qUtf8Printable(tablo), e.number(),
                 qUtf8Printable(e.description()));
        if (core::MesgulMu(e))
            return core::MesgulMesaji(e, QFileInfo(hedefYolu).fileName());
        return tablo.isEmpty() ? QStringLiteral("%1 yılının dosyası açılamadı ya da yazılamadı").arg(hedefYil)
                               : QStringLiteral("%1 yılının %2 tablosuna yazılamadı").arg(hedefYil, tablo);
    } catch (const sys::SysError&) {
        return QStringLiteral("%1 yılının dosyası açılamadı").arg(hedefYil);
    }

    QString h;
    if (!FotografAktar(konaklikNo, konaklikNo, buYil, hedefYil, QString(), QString(), false, &h) && fotografNotu)
        *fotografNotu = h;
    return {};
}

UstYilSonucu UstYilaAktar(const KomutBaglami& b, const QString& konaklikNo, const QString& hedefYil,
                          const core::DegisiklikSorucu& sor)
{
    UstYilSonucu s;
    if (konaklikNo.trimmed().isEmpty()) return s;
    auto reddet = [&](const QString& m, UstYilDurumu d = UstYilDurumu::Reddedildi) {
        s.durum = d;
        s.mesaj = m;
        goster(m, d == UstYilDurumu::Hata ? sys::vbCritical : sys::vbExclamation, b.sahip);
        return s;
    };
    if (core::oturum().ArsivTuru == QStringLiteral("A"))
        return reddet(QStringLiteral("Arşivdeki öğrenciler üst yıla aktarılamaz."));
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return s;
    qint64 no = 0;
    if (!GecerliOgrenciDenetle(b).isEmpty() || !TamSayiOku(konaklikNo, no) || no != b.yukluNo)
        return reddet(GecerliOgrenciYokMesaji());

    const QString buYil = core::oturum().OgretimYili.trimmed();
    const QString sonraki = SonrakiOgretimYili(buYil);
    if (sonraki.isEmpty() || hedefYil.trimmed() != sonraki)
        return reddet(QStringLiteral("Öğrenci yalnız bir sonraki öğretim yılına (%1) aktarılabilir. \"Aktarılacak Yıl\" "
                                     "kutusunda %2 yazdığından öğrenci aktarılmadı.")
                          .arg(sonraki, hedefYil.trimmed()));

    // The student's room, as the year file holds it.
    QString bina, kat, oda;
    try {
        db::Database k = core::YilVeritabaniAc(QString());
        db::Recordset rs = k.query(QStringLiteral("SELECT A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No FROM OgrenciKonaklik "
                                                  "WHERE A_Ogr_Konaklik_No=?"),
                                   {no});
        if (!rs.eof()) {
            bina = metin(rs.fields(0).value());
            kat = metin(rs.fields(1).value());
            oda = metin(rs.fields(2).value());
        }
    } catch (const std::exception&) {
        return reddet(QStringLiteral("%1 yılının dosyası açılamadı; öğrenci aktarılmadı.").arg(buYil), UstYilDurumu::Hata);
    }

    // The next year's file, made from the template or brought up to date.
    QString yol;
    try {
        const QString var = core::YilDbYolu(QString(), sonraki);
        if (QFileInfo(var).isFile()) core::YilMdb_YeniAlanEkle(var);
        db::Database h = core::YilVeritabaniAc(QString(), sonraki);
        yol = h.path();
    } catch (const core::IslemIptal&) {
        return reddet(QStringLiteral("%1 yılının dosyası güncellenmedi; öğrenci aktarılmadı.").arg(sonraki));
    } catch (const std::exception&) {
        return reddet(QStringLiteral("%1 yılının klasörü ya da dosyası hazırlanamadı; öğrenci aktarılmadı.").arg(sonraki),
                      UstYilDurumu::Hata);
    }

    // Rooms, then schools; a copy of the file is kept before the first
    // table of it is replaced.
    auto degistir = [&](const QString& soru, bool (*var)(db::Database&, const QString&, const QString&, const QString&),
                        void (*aktar)(const QString&, const QString&), const QString& ne) -> std::optional<UstYilSonucu> {
        bool tanimli = false;
        try {
            db::Database h = db::Database::open(yol);
            tanimli = var(h, bina, kat, oda);
        } catch (const std::exception&) {
            tanimli = false;
        }
        if (tanimli) return std::nullopt;
        if (sys::msgBox(soru, sys::vbOKCancel | sys::vbQuestion, sys::programTitle(), b.sahip) != sys::vbOK) return s;
        try {
            if (s.yedek.isEmpty()) s.yedek = YilDosyasiYedekle(yol);
            aktar(buYil, sonraki);
        } catch (const std::exception& e) {
            QString m = QStringLiteral("%1 bilgileri %2 yılına aktarılamadı; öğrenci aktarılmadı.").arg(ne, sonraki);
            if (!s.yedek.isEmpty())
                m += QStringLiteral(" %1 yılının dosyasının önceki hâli %2 olarak saklandı.")
                         .arg(sonraki, QDir::toNativeSeparators(s.yedek));
            else
                m += QStringLiteral(" %1 yılının dosyasının kopyası alınamadığından dosya değiştirilmedi.").arg(sonraki);
            // Why the copy could not be made: a link where its folder goes
            // is named, as is a copy that could not be written.
            if (const auto* d = dynamic_cast<const db::Error*>(&e); d && s.yedek.isEmpty())
                m += QStringLiteral("\r\n") + d->description();
            return reddet(m, UstYilDurumu::Hata);
        }
        return std::nullopt;
    };
    if (auto r = degistir(OdaAktarmaSorusu(), &HedefYilOdaVarmi, &core::OdalariAktar, QStringLiteral("Bina ve oda")))
        return *r;
    if (auto r = degistir(
            OkulAktarmaSorusu(),
            [](db::Database& h, const QString&, const QString&, const QString&) { return HedefYilOkulVarmi(h); },
            &core::OkuluAktar, QStringLiteral("Okul")))
        return *r;

    core::BeklemeBasla();
    QString not_;
    const QString h = OgrenciAktar(no, sonraki, &not_, sor);
    core::BeklemeBitir();
    if (!h.isEmpty())
        return reddet(QStringLiteral("Öğrenci %1 yılına aktarılamadı: %2. %1 yılındaki öğrenci kayıtları "
                                     "değiştirilmedi.")
                          .arg(sonraki, h),
                      UstYilDurumu::Hata);
    s.durum = UstYilDurumu::Aktarildi;
    if (!not_.isEmpty()) {
        s.mesaj = QStringLiteral("Öğrenci %1 yılına aktarıldı, ancak fotoğrafı kopyalanamadı: %2").arg(sonraki, not_);
        goster(s.mesaj, sys::vbExclamation, b.sahip);
    }
    return s;
}

}  // namespace students
