/*
 * Reads single students from the current year's database and carries one of them into the file of
 * the following school year. Both lookups run the same base query and turn its rows into
 * TekOgrenci through one reader. The transfer is a chain of checks that stops at the first one not
 * met: the typed number and year, the student in the current year, then beds, schools and existing
 * records in the target file. Only after these is the target file updated and
 * students::OgrenciAktar called to do the copying. The outcome goes back as a status with a
 * message for the screen.
 */
#include "maintenance/TekOgrenciAktarimi.h"

#include "core/Guncelleme.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "students/UstYilaAktarma.h"

#include <QFileInfo>

namespace maintenance {

namespace {

// NULL and a text of blanks both come back as an empty string, so callers cannot tell them apart.
QString metin(const db::Value& v) { return v.isNull() ? QString() : v.asString().trimmed(); }

// oku() reads these columns by position, so a change of their order must be made there too. The
// text ends inside the WHERE clause: callers append either a further AND condition or an ORDER BY.
const QString kOgrenciSorgusu = QStringLiteral(
    "SELECT A_Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
    "A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik, OgrenciGenel WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No");

// Reads the row the recordset stands on and does not move it; the caller checks eof() first.
TekOgrenci oku(const db::Recordset& rs)
{
    TekOgrenci o;
    o.konaklikNo = rs.fields(0).asInt();
    o.adi = metin(rs.fields(1).value());
    o.soyadi = metin(rs.fields(2).value());
    o.okulNo = metin(rs.fields(3).value());
    o.bina = metin(rs.fields(4).value());
    o.kat = metin(rs.fields(5).value());
    o.oda = metin(rs.fields(6).value());
    bool ok = false;
    const int y = metin(rs.fields(7).value()).toInt(&ok);
    // The years stayed are parsed from text: "3" gives 3, while an empty, non-numeric or negative
    // value gives 0.
    o.kaldigiYil = ok && y > 0 ? y : 0;
    return o;
}

}  // namespace

std::optional<TekOgrenci> TekOgrenciGetir(qint64 konaklikNo)
{
    db::Database v = core::YilVeritabaniAc(QString());
    db::Recordset rs = v.query(kOgrenciSorgusu + QStringLiteral(" AND A_Ogr_Konaklik_No=?"), {konaklikNo});
    if (rs.eof()) return std::nullopt;
    return oku(rs);
}

// Built on the same join as TekOgrenciGetir, so a student lacking either row is left out here too.
// A read error passes to the caller as an exception.
std::vector<TekOgrenci> TekOgrenciListesi()
{
    std::vector<TekOgrenci> l;
    db::Database v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v, db::Transaction::Read);
    for (db::Recordset rs = v.query(kOgrenciSorgusu + QStringLiteral(" ORDER BY A_Ogr_Konaklik_No")); !rs.eof();
         rs.moveNext())
        l.push_back(oku(rs));
    return l;
}

QString OdaYokMesaji()
{
    return QStringLiteral(" Öğrenci bir sonraki yıla aktarılamaz.  \r\n Bina ve oda bilgileriniz tanımlı değil.");
}

QString OkulYokMesaji()
{
    return QStringLiteral(" Öğrenci bir sonraki yıla aktarılamaz.  \r\n Okul bilgileriniz tanımlı değil.");
}

QString HedefteVarSorusu(qint64 konaklikNo, const QString& hedefYil, const QString& adSoyad)
{
    // The three values are filled in by one arg() call, so a percent sign in a name is not taken
    // for a placeholder. A blank name makes %3 empty, brackets included.
    return QStringLiteral("%1 yılında %2 konaklik numaralı öğrenci%3 kayıtlı. Bu öğrencinin %1 yılındaki konaklama, "
                          "genel ve zimmet kayıtları bu yılın kayıtlarıyla değiştirilsin mi?")
        .arg(hedefYil, QString::number(konaklikNo),
             adSoyad.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(adSoyad.trimmed()));
}

// After a HedefteVar answer the screen calls this again with `uzerineYaz` true; every check but
// the one for existing records then runs a second time.
TekAktarimSonucu TekOgrenciAktar(const QString& konaklikNo, const QString& hedefYilKutusu, bool uzerineYaz)
{
    TekAktarimSonucu s;
    auto bitir = [&](TekAktarimDurumu d, const QString& m = QString()) {
        s.durum = d;
        s.mesaj = m;
        return s;
    };
    const QString noMetni = konaklikNo.trimmed();
    if (noMetni.isEmpty()) return bitir(TekAktarimDurumu::Bekliyor);
    const QString hedefYil = hedefYilKutusu.trimmed();
    // The year box cannot choose another target: with 2026-2027 open, only the year
    // SonrakiOgretimYili gives for it is accepted.
    if (hedefYil.isEmpty() || hedefYil != students::SonrakiOgretimYili(core::oturum().OgretimYili))
        return bitir(TekAktarimDurumu::YilYanlis);
    bool ok = false;
    const qint64 no = noMetni.toLongLong(&ok);
    if (!ok || no < 1) return bitir(TekAktarimDurumu::Bulunamadi);
    try {
        if (!TekOgrenciGetir(no)) return bitir(TekAktarimDurumu::Bulunamadi);
    } catch (const std::exception&) {
        return bitir(TekAktarimDurumu::Hata,
                     QStringLiteral("%1 yılının dosyası okunamadı; öğrenci aktarılmadı.").arg(core::oturum().OgretimYili));
    }

    // The next year's file must exist with beds and schools; it is only read here.
    const QString yol = core::YilDbYolu(QString(), hedefYil);
    if (!QFileInfo(yol).isFile()) return bitir(TekAktarimDurumu::OdaYok, OdaYokMesaji());
    try {
        db::Database h = db::Database::open(yol, {false, true, {}});
        const db::Value toplam = h.scalar(QStringLiteral("SELECT SUM(ODA_Yatak_Sayisi) AS Toplam FROM Oda"));
        // SUM over an empty Oda table is NULL, not 0, so both cases are tested.
        if (toplam.isNull() || toplam.asDouble() == 0) return bitir(TekAktarimDurumu::OdaYok, OdaYokMesaji());
        if (h.scalar(QStringLiteral("SELECT COUNT(*) FROM Okul")).asInt() == 0)
            return bitir(TekAktarimDurumu::OkulYok, OkulYokMesaji());
        if (!uzerineYaz) {
            qint64 var = 0;
            // Records in one table are enough to ask: counts of 0, 0 and 2 give 2, and the
            // question then appears without a name because there is no general row.
            for (const char* sql : {"SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?",
                                    "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?",
                                    "SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=?"})
                var += h.scalar(QString::fromLatin1(sql), {no}).asInt();
            if (var > 0) {
                db::Recordset g =
                    h.query(QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no});
                if (!g.eof()) s.hedefteki = metin(g.fields(0).value()) + u' ' + metin(g.fields(1).value());
                return bitir(TekAktarimDurumu::HedefteVar, HedefteVarSorusu(no, hedefYil, s.hedefteki));
            }
        }
    } catch (const std::exception&) {
        return bitir(TekAktarimDurumu::OdaYok, OdaYokMesaji());
    }

    // Brought up to date, then copied by column name.
    try {
        // Placed after the checks and the replace question, so a call refused by them has not
        // changed the next year's file.
        core::YilMdb_YeniAlanEkle(yol);
    } catch (const core::IslemIptal&) {
        return bitir(TekAktarimDurumu::Hata,
                     QStringLiteral("%1 yılının dosyası güncellenmedi; öğrenci aktarılmadı.").arg(hedefYil));
    } catch (const std::exception&) {
        return bitir(TekAktarimDurumu::Hata,
                     QStringLiteral("%1 yılının dosyası güncellenemedi; öğrenci aktarılmadı.").arg(hedefYil));
    }
    QString fotografNotu;
    // Two separate results: a returned text means the copy failed, while `fotografNotu` reports
    // only the photo and the student still counts as transferred.
    const QString hata = students::OgrenciAktar(no, hedefYil, &fotografNotu);
    if (!hata.isEmpty())
        return bitir(TekAktarimDurumu::Hata,
                     QStringLiteral("Öğrenci %1 yılına aktarılamadı: %2. %1 yılındaki kayıtlar değiştirilmedi.")
                         .arg(hedefYil, hata));
    if (!fotografNotu.isEmpty())
        return bitir(TekAktarimDurumu::Aktarildi,
                     QStringLiteral("Öğrenci %1 yılına aktarıldı, ancak fotoğrafı kopyalanamadı: %2")
                         .arg(hedefYil, fotografNotu));
    return bitir(TekAktarimDurumu::Aktarildi, QStringLiteral("Öğrenci %1 yılına aktarıldı.").arg(hedefYil));
}

}  // namespace maintenance
