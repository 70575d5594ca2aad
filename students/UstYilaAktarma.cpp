#include "students/UstYilaAktarma.h"

#include "core/MetinIslemleri.h"
#include "core/Degerler.h"
#include "core/Guncelleme.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/OrtakAramalar.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"
#include "students/ArsivTasima.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace students {

namespace {

const QString kHedef = QStringLiteral("ustyil");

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

QString YilDosyasiYedekle(const QString& yol)
{
    const QString klasor = sys::makeFolder(QFileInfo(yol).absolutePath() + QStringLiteral("/UstYilAktarma/D_") +
                                           sys::clock().now().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    if (klasor.isEmpty())
        throw db::Error(db::err::InvalidPath, db::errorText(db::err::InvalidPath) + QStringLiteral(" (UstYilAktarma)"));
    QString hedef = klasor + u'/' + QFileInfo(yol).fileName();
    for (int i = 2; QFileInfo::exists(hedef); ++i)
        hedef = klasor + u'/' + QFileInfo(yol).completeBaseName() + u'_' + QString::number(i) + u'.' +
                QFileInfo(yol).suffix();
    db::Database k = db::Database::open(yol);
    k.backupTo(hedef);
    k.close();
    sys::applyOwnerOnly(hedef);
    return hedef;
}

QString OgrenciAktar(qint64 konaklikNo, const QString& hedefYil, QString* fotografNotu)
{
    const QString buYil = core::oturum().OgretimYili.trimmed();
    const QString hedefYolu = core::YilDbYolu(QString(), hedefYil);
    QString tablo;
    try {
        db::Database k = core::YilVeritabaniAc(QString());
        db::Database h = db::Database::open(hedefYolu);
        const db::Schema hs = h.schema();
        h.close();
        const db::Schema ks = k.schema();

        // Column by name: every column of the source must be in the target.
        struct Kopya {
            QString sil, ekle;
        };
        std::vector<Kopya> kopyalar;
        for (const AktarilanTablo& t : kAktarilanlar) {
            tablo = QString::fromUtf16(t.tablo);
            const QString kolon = QString::fromUtf16(t.kolon);
            if (!hs.tableExists(tablo)) return QStringLiteral("%1 yılının dosyasında %2 tablosu yok").arg(hedefYil, tablo);
            const db::TableDef hedef = hs.table(tablo);
            QStringList kolonlar;
            for (const db::FieldInfo& f : ks.table(tablo).fields) {
                if (!hedef.field(f.name))
                    return QStringLiteral("%1 yılının dosyasının %2 tablosunda %3 alanı yok").arg(hedefYil, tablo, f.name);
                kolonlar << f.name;
            }
            const QString liste = kolonlar.join(QStringLiteral(", "));
            kopyalar.push_back({QStringLiteral("DELETE FROM %1.%2 WHERE %3=?").arg(kHedef, tablo, kolon),
                                QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %2 WHERE %4=?")
                                    .arg(kHedef, tablo, liste, kolon)});
        }
        tablo.clear();

        k.attach(hedefYolu, kHedef);
        struct Ayir {
            db::Database& v;
            ~Ayir()
            {
                try {
                    v.detach(kHedef);
                } catch (const db::Error&) {
                }
            }
        } ayir{k};
        db::Transaction tx(k);
        // A number the next year gave to another student is not overwritten.
        db::Recordset g = k.query(QStringLiteral("SELECT h.Ogr_Numarasi, h.Ogr_Adi, h.Ogr_Soyadi, k.Ogr_Numarasi, "
                                                 "k.Ogr_Adi, k.Ogr_Soyadi FROM %1.OgrenciGenel AS h, OgrenciGenel AS k "
                                                 "WHERE h.Ogr_Konaklik_No=? AND k.Ogr_Konaklik_No=?")
                                      .arg(kHedef),
                                  {konaklikNo, konaklikNo});
        if (!g.eof() && (g.fields(0).asInt() != g.fields(3).asInt() ||
                         metin(g.fields(1).value()).compare(metin(g.fields(4).value()), Qt::CaseInsensitive) != 0 ||
                         metin(g.fields(2).value()).compare(metin(g.fields(5).value()), Qt::CaseInsensitive) != 0))
            return QStringLiteral("%1 yılında %2 konaklik numarası başka bir öğrencide (%3 %4) bulunuyor")
                .arg(hedefYil, QString::number(konaklikNo), metin(g.fields(1).value()), metin(g.fields(2).value()));
        g.close();
        // Nor is a bed the next year gave to another student since: the copy
        // would put two students in it.
        db::Recordset y = k.query(
            QStringLiteral("SELECT k.A_Ogr_Bina_No, k.A_Ogr_Kat_No, k.A_Ogr_Oda_No, k.A_Ogr_Yatak_No, h.A_Ogr_Yatak_No, "
                           "g.Ogr_Adi, g.Ogr_Soyadi FROM OgrenciKonaklik AS k, %1.OgrenciKonaklik AS h LEFT JOIN "
                           "%1.OgrenciGenel AS g ON g.Ogr_Konaklik_No=h.A_Ogr_Konaklik_No WHERE k.A_Ogr_Konaklik_No=? "
                           "AND h.A_Ogr_Konaklik_No<>? AND TRIM(h.A_Ogr_Bina_No)=TRIM(k.A_Ogr_Bina_No) AND "
                           "TRIM(h.A_Ogr_Kat_No)=TRIM(k.A_Ogr_Kat_No) AND TRIM(h.A_Ogr_Oda_No)=TRIM(k.A_Ogr_Oda_No)")
                .arg(kHedef),
            {konaklikNo, konaklikNo});
        for (; !y.eof(); y.moveNext()) {
            const QString yatak = metin(y.fields(3).value());
            bool okA = false, okB = false;
            const qint64 a = core::SayiOku(yatak, &okA);
            const qint64 b = core::SayiOku(metin(y.fields(4).value()), &okB);
            if (yatak.isEmpty() || !(okA && okB ? a == b : yatak == metin(y.fields(4).value()))) continue;
            return QStringLiteral("%1 yılında %2-%3-%4 odasının %5 numaralı yatağında başka bir öğrenci (%6 %7) kalıyor")
                .arg(hedefYil, metin(y.fields(0).value()), metin(y.fields(1).value()), metin(y.fields(2).value()), yatak,
                     metin(y.fields(5).value()), metin(y.fields(6).value()));
        }
        y.close();
        for (size_t i = 0; i < kopyalar.size(); ++i) {
            tablo = QString::fromUtf16(kAktarilanlar[i].tablo);
            k.execute(kopyalar[i].sil, {konaklikNo}, db::FailOnError);
            k.execute(kopyalar[i].ekle, {konaklikNo}, db::FailOnError);
        }
        tx.commit();
    } catch (const db::Error& e) {
        qWarning("Üst yıla aktarma: %s %s: (%d) %s", qUtf8Printable(hedefYil), qUtf8Printable(tablo), e.number(),
                 qUtf8Printable(e.description()));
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

UstYilSonucu UstYilaAktar(const KomutBaglami& b, const QString& konaklikNo, const QString& hedefYil)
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
        } catch (const std::exception&) {
            QString m = QStringLiteral("%1 bilgileri %2 yılına aktarılamadı; öğrenci aktarılmadı.").arg(ne, sonraki);
            if (!s.yedek.isEmpty())
                m += QStringLiteral(" %1 yılının dosyasının önceki hâli %2 olarak saklandı.")
                         .arg(sonraki, QDir::toNativeSeparators(s.yedek));
            else
                m += QStringLiteral(" %1 yılının dosyasının kopyası alınamadığından dosya değiştirilmedi.").arg(sonraki);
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
    const QString h = OgrenciAktar(no, sonraki, &not_);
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
